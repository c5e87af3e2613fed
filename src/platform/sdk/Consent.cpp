/*
 * Runs a local consent flow: Update decides whether consent is required, the form asks through the
 * overlay's dialog, and CanRequestAds reads the result. The status is not held in memory but read
 * back from the native preferences each time, so that record is what links the steps. Update has
 * to come before the form, which finishes without a dialog unless the stored status is Required.
 */
#include "platform/sdk/Consent.h"

#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/sdk/AdOverlay.h"
#include "platform/sdk/NativePreferences.h"
#include "platform/sdk/SdkRuntime.h"

namespace platform::sdk {

namespace {

constexpr const char* kStatusKey = "consent.status";  // the service's own record
// Additional-consent strings: version, consented provider ids, disclosed ids.
constexpr const char* kAccepted = "2~2878.3234.4086~dv.";
constexpr const char* kRejected = "1~";

// A missing, negative or too large number, such as -1, reads as Unknown, so the cast never gets a
// value outside that range.
ConsentStatus Stored() {
    auto v = NativePreferences::GetInt(kStatusKey);
    if (!v || *v < 0 || *v > static_cast<int>(ConsentStatus::Obtained)) return ConsentStatus::Unknown;
    return static_cast<ConsentStatus>(*v);
}

void Store(ConsentStatus s) { NativePreferences::Set(kStatusKey, static_cast<int>(s)); }

// On Android the string goes to the native preferences, elsewhere to PlayerPrefs, which is saved
// at once. The status itself goes to the native preferences on every platform.
void WriteConsentString(const std::string& value) {
    if (Application::GetPlatform() == RuntimePlatform::Android) {
        NativePreferences::Set(kAdditionalConsentKey, value);
    } else {
        PlayerPrefs::SetString(kAdditionalConsentKey, value);
        PlayerPrefs::Save();
    }
}

// Clears both stores whatever the platform, so no string stays behind in either.
void ForgetConsentString() {
    NativePreferences::Remove(kAdditionalConsentKey);
    if (PlayerPrefs::HasKey(kAdditionalConsentKey)) {
        PlayerPrefs::DeleteKey(kAdditionalConsentKey);
        PlayerPrefs::Save();
    }
}

}  // namespace

void ConsentInformation::Reset() {
    Store(ConsentStatus::Unknown);
    ForgetConsentString();
}

void ConsentInformation::Update(const ConsentRequestParameters& params,
                                std::function<void(std::optional<AdError>)> done) {
    auto& rt = SdkRuntime::Current();
    const float latency = rt.Float("consent.latency", 0.3f, 0, 60);
    // Failure and requirement are drawn at the call, while the stored status is read only after
    // the latency, so an answer given in between is respected.
    const bool fails = rt.Chance(rt.Float("consent.updateFailure", 0, 0, 1));
    // The under-age tag wins over the setting: with it, consent is not required even if the
    // setting says so.
    const bool required = rt.Bool("consent.required", true) && !params.TagForUnderAgeOfConsent;
    rt.After(latency, [fails, required, done = std::move(done)] {
        if (fails) {
            if (done) done(AdError{2, "Consent information update failed: network error."});
            return;
        }
        const ConsentStatus s = Stored();
        // Obtained is never overwritten, so a user who answered is not asked again until Reset.
        // NotRequired can turn into Required and back as the settings change. A failed update
        // returns earlier and leaves the status as it was.
        if (s == ConsentStatus::Unknown || s == ConsentStatus::NotRequired || (s == ConsentStatus::Required && !required))
            Store(required ? ConsentStatus::Required : ConsentStatus::NotRequired);
        if (done) done(std::nullopt);
    });
}

// Obtained means that the user answered, not that they accepted: a rejection also allows requests,
// and only the consent string tells the two apart.
bool ConsentInformation::CanRequestAds() {
    const ConsentStatus s = Stored();
    return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

ConsentStatus ConsentInformation::Status() { return Stored(); }

const char* ConsentInformation::StatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown: return "Unknown";
        case ConsentStatus::NotRequired: return "NotRequired";
        case ConsentStatus::Required: return "Required";
        case ConsentStatus::Obtained: return "Obtained";
    }
    return "Unknown";
}

// Every outcome hands done to Post instead of calling it from here, so callers get the result in
// the same way whether or not a dialog was shown.
void ConsentForm::LoadAndShowConsentFormIfRequired(std::function<void(std::optional<AdError>)> done) {
    auto& rt = SdkRuntime::Current();
    auto& engine = rt.GetEngine();
    if (Stored() != ConsentStatus::Required) {
        engine.Post([done = std::move(done)] {
            if (done) done(std::nullopt);
        });
        return;
    }
    if (rt.Chance(rt.Float("consent.formFailure", 0, 0, 1))) {
        engine.Post([done = std::move(done)] {
            if (done) done(AdError{7, "The consent form could not be loaded."});
        });
        return;
    }
    // Copies done because the refusal path below needs it too. The string and the status are
    // stored before done is posted, so the handler already sees the new state.
    auto answer = [done](bool accepted) {
        WriteConsentString(accepted ? kAccepted : kRejected);
        Store(ConsentStatus::Obtained);
        Engine::Current().Post([done] {
            if (done) done(std::nullopt);
        });
    };
    // When the overlay is busy the status stays Required, so a later call can ask again.
    if (!AdOverlay::Current().ShowConsentDialog(answer)) {
        engine.Post([done] {
            if (done) done(AdError{8, "The consent form cannot be shown over another ad."});
        });
        return;
    }
    const std::string autoAnswer = rt.String("consent.autoAnswer", "");
    // Comes after the dialog is up because Answer has nothing to press before that. An automatic
    // answer thus takes the same path as a button; any other non-empty text only warns and leaves
    // the dialog open.
    if (autoAnswer == "accept" || autoAnswer == "reject") Answer(autoAnswer == "accept");
    else if (!autoAnswer.empty())
        Log::Warning("Consent: services.consent.autoAnswer \"" + autoAnswer + "\" is neither accept nor reject; asking");
}

bool ConsentForm::Showing() { return AdOverlay::Current().ConsentDialogShowing(); }
bool ConsentForm::Answer(bool accept) { return AdOverlay::Current().AnswerConsent(accept); }
std::string ConsentForm::AcceptString() { return kAccepted; }
std::string ConsentForm::RejectString() { return kRejected; }

}  // namespace platform::sdk
