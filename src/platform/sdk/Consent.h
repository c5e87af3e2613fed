#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/sdk/AdTypes.h"

namespace platform::sdk {

/// Parameters of a consent information update.
struct ConsentRequestParameters {
    bool TagForUnderAgeOfConsent = false;  ///< the user is under the age of consent
};

/// What the consent service knows.
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

/// The key the consent form writes the additional-consent string under.
inline constexpr const char* kAdditionalConsentKey = "IABTCF_AddtlConsent";

/// The local consent service. Its state lives in the native preferences; the form writes the
/// additional-consent string under "IABTCF_AddtlConsent": into the native preferences when the
/// game runs as Android, into the game's preferences store otherwise. Settings
/// "services.consent.*": required (true), latency (0.3 s), updateFailure and formFailure
/// (probabilities, 0), autoAnswer ("accept" / "reject" answers the form at once; "" asks).
/// Completions arrive on the main thread.
class ConsentInformation {
  public:
    /// Forgets the stored consent and its string.
    static void Reset();
    /// Refreshes what is required; done(error or none).
    static void Update(const ConsentRequestParameters& params,
                       std::function<void(std::optional<AdError>)> done);
    /// True when ads may be requested: consent obtained or not required.
    static bool CanRequestAds();
    static ConsentStatus Status();
    /// "Unknown", "NotRequired", "Required", "Obtained".
    static const char* StatusName(ConsentStatus status);
};

/// The consent form, drawn by AdOverlay with an accept and a reject button.
class ConsentForm {
  public:
    /// Shows the form when consent is required; done(error or none) when it is dismissed, or
    /// at once when no form is needed.
    static void LoadAndShowConsentFormIfRequired(std::function<void(std::optional<AdError>)> done);
    /// True while the form is up.
    static bool Showing();
    /// Presses the form's accept (true) or reject (false) button; false when it is not up.
    static bool Answer(bool accept);
    /// The string written on accept and on reject.
    static std::string AcceptString();
    static std::string RejectString();
};

}  // namespace platform::sdk
