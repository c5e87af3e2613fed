/*
 * Puts up the full-screen ad card, the bottom banner and the consent dialog on one canvas, and
 * stops game time while a card or dialog is up. Build makes the whole tree once, hidden; later
 * calls fill and toggle it. Present starts a card, EarlyUpdate counts it down in real time and
 * calls onFinished, and FinishCard takes it down and calls onClosed. Card and dialog exclude each
 * other, while the banner is independent and does not pause. Each Pause needs its Resume, because
 * the two count holds on the clock.
 */
#include "platform/sdk/AdOverlay.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/Settings.h"
#include "platform/input/Input.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRelease.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace platform::sdk {

namespace {

constexpr int kOverlaySortingOrder = 30000;  // above every game canvas

// Adds the RectTransform itself, so the entity must not have one yet.
RectTransform& Place(Entity& e, Vector2 anchorMin, Vector2 anchorMax, Vector2 pos, Vector2 size) {
    RectTransform& rt = e.AddComponent<RectTransform>();
    rt.anchorMin = anchorMin;
    rt.anchorMax = anchorMax;
    rt.anchoredPosition = pos;
    rt.sizeDelta = size;
    return rt;
}

Image& AddImage(Entity& e, Color c, bool raycast) {
    Image& image = e.AddComponent<Image>();
    image.color = c;
    image.raycastTarget = raycast;
    return image;
}

Text& AddText(Entity& e, const std::string& s, float size) {
    Text& t = e.AddComponent<Text>();
    t.text = s;
    t.fontSize = size;
    t.alignment = TextAlignment::Center;
    // Lets a click on a caption reach the button image under it.
    t.raycastTarget = false;
    return t;
}

// A child of parent with its text, placed by anchor, centre offset and size.
Text& AddLabel(Entity& parent, const std::string& name, const std::string& text, Vector2 anchor,
               Vector2 pos, Vector2 size, float fontSize, Color color) {
    Entity& e = parent.CreateChild(name);
    Place(e, anchor, anchor, pos, size);
    Text& t = AddText(e, text, fontSize);
    t.color = color;
    return t;
}

// The backdrop is the part to activate or hide, since the panel is its child and goes with it.
struct Modal {
    Entity& backdrop;
    Entity& panel;
};

// A full-screen backdrop of colour dim that takes every pointer, with a panel of the given
// size and colour in its middle.
Modal AddModal(Entity& root, const std::string& name, Color dim, const std::string& panelName,
               Vector2 panelSize, Color panelColor) {
    Entity& backdrop = root.CreateChild(name);
    backdrop.AddComponent<RectTransform>().Stretch();
    AddImage(backdrop, dim, true);
    backdrop.AddComponent<PointerRelease>();  // worked with the pointer, not mouse look
    Entity& panel = backdrop.CreateChild(panelName);
    Place(panel, Vector2(0.5f), Vector2(0.5f), Vector2(0), panelSize);
    AddImage(panel, panelColor, true);
    return {backdrop, panel};
}

// labelOut, when given, receives the caption's Text, so the caller can change it later as the card
// does with its close button.
Button& AddButton(Entity& parent, const std::string& name, const std::string& label, Vector2 pos,
                  Color c, Text** labelOut = nullptr) {
    Entity& e = parent.CreateChild(name);
    Place(e, Vector2(0.5f), Vector2(0.5f), pos, Vector2(220, 70));
    Image& img = AddImage(e, c, true);
    Button& b = e.AddComponent<Button>();
    b.targetGraphic = Ref<Graphic>(img);
    Entity& l = e.CreateChild("Label");
    l.AddComponent<RectTransform>().Stretch();
    Text& t = AddText(l, label, 30);
    if (labelOut) *labelOut = &t;
    return b;
}

}  // namespace

AdOverlay::AdOverlay(Engine& engine) : engine_(engine) {
    // Read once here, so a later change of the setting does not affect this overlay.
    autoClose_ = engine.System<Settings>().GetBool("services.ads.autoClose", false);
}

AdOverlay& AdOverlay::Current() {
    return Engine::Current().System<AdOverlay>();
}

void AdOverlay::Build() {
    // Built on first need, so an engine that shows no ad or dialog gets no overlay entities.
    if (root_) return;
    Entity& root = engine_.PersistentScene().CreateEntity("Ad Overlay");
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = Vector2(1280, 720);
    canvas.matchWidthOrHeight = 0.5f;
    canvas.sortingOrder = kOverlaySortingOrder;
    root.AddComponent<RectTransform>().Stretch();
    root_ = Ref<Entity>(root);

    // Full-screen card: a dim backdrop that takes every pointer, the card, the countdown.
    auto [card, panel] = AddModal(root, "Full Screen Ad", Color(0, 0, 0, 0.85f), "Card",
                                  Vector2(760, 460), Color(0.96f, 0.93f, 0.82f));
    cardTitle_ =
        Ref<Text>(AddLabel(panel, "Title", "Advertisement", Vector2(0.5f, 1), Vector2(0, -60),
                           Vector2(700, 70), 48, Color(0.15f, 0.12f, 0.1f)));
    // A stand-in for the advertiser's artwork.
    Entity& art = panel.CreateChild("Creative");
    Place(art, Vector2(0.5f), Vector2(0.5f), Vector2(0, 40), Vector2(640, 150));
    AddImage(art, Color(0.95f, 0.55f, 0.2f), false);
    countdown_ = Ref<Text>(AddLabel(panel, "Countdown", "", Vector2(0.5f), Vector2(0, -70),
                                    Vector2(700, 50), 32, Color(0.2f, 0.2f, 0.2f)));
    Text* closeLabel = nullptr;
    Button& close =
        AddButton(panel, "Close", "Close", Vector2(0, -150), Color(0.3f, 0.3f, 0.35f), &closeLabel);
    // Goes through Close and not FinishCard, so the closableAfter rule holds for clicks too.
    close.onClick.AddListener([this] { Close(); });
    close_ = Ref<Button>(close);
    closeLabel_ = Ref<Text>(*closeLabel);
    // Starts inactive because a banner or the dialog also triggers Build and must not bring up the
    // card.
    card.SetActive(false);
    card_ = Ref<Entity>(card);

    // Bottom banner.
    Entity& banner = root.CreateChild("Banner");
    // The anchors span the full width, so a size of 0 in x adds nothing to it; the offset 30 is
    // half the height 60, which rests the lower edge on the bottom.
    Place(banner, Vector2(0, 0), Vector2(1, 0), Vector2(0, 30), Vector2(0, 60));
    AddImage(banner, Color(0.1f, 0.1f, 0.12f, 0.95f), true);
    Entity& bl = banner.CreateChild("Label");
    bl.AddComponent<RectTransform>().Stretch();
    bannerLabel_ = Ref<Text>(AddText(bl, "Advertisement", 26));
    banner.SetActive(false);
    banner_ = Ref<Entity>(banner);

    // Consent dialog.
    auto [dialog, box] = AddModal(root, "Consent Dialog", Color(0, 0, 0, 0.7f), "Box",
                                  Vector2(820, 420), Color(1, 1, 1));
    AddLabel(box, "Heading", "Your privacy choices", Vector2(0.5f, 1), Vector2(0, -55),
             Vector2(760, 60), 40, Color(0.1f, 0.1f, 0.1f));
    AddLabel(box, "Body",
             "We and our partners use data to show ads that suit you and to measure them.\n"
             "You can change your choice later.",
             Vector2(0.5f), Vector2(0, 30), Vector2(760, 140), 26, Color(0.2f, 0.2f, 0.2f));
    AddButton(box, "Reject", "Do not consent", Vector2(-150, -130), Color(0.55f, 0.55f, 0.6f))
        .onClick.AddListener([this] { AnswerConsent(false); });
    AddButton(box, "Accept", "Consent", Vector2(150, -130), Color(0.2f, 0.45f, 0.9f))
        .onClick.AddListener([this] { AnswerConsent(true); });
    dialog.SetActive(false);
    dialog_ = Ref<Entity>(dialog);
}

void AdOverlay::Pause() {
    // Only the first hold saves the time scale; a nested one would save the 0 set here and leave
    // the game stopped for good.
    if (pauses_++ == 0) {
        savedTimeScale_ = engine_.Clock().timeScale;
        engine_.Clock().timeScale = 0;
    }
}

void AdOverlay::Resume() {
    // The first test keeps an unmatched Resume from taking the count below zero, where the next
    // Pause would no longer see 0 and would not stop the clock.
    if (pauses_ > 0 && --pauses_ == 0) engine_.Clock().timeScale = savedTimeScale_;
}

bool AdOverlay::Present(FullScreenAdSpec spec) {
    // A refused spec is dropped without calling its callbacks, so the caller must report the
    // failure, as AppOpenAd::Show does.
    if (showing_ || dialogShowing_) return false;
    Build();
    spec_ = std::move(spec);
    // Length is fixed first because std::clamp needs an upper bound no lower than 0. A
    // closableAfter of 5 with length 3 then becomes 3, so the card can be closed by its end at the
    // latest.
    spec_.length = std::max(0.f, spec_.length);
    spec_.closableAfter = std::clamp(spec_.closableAfter, 0.f, spec_.length);
    showing_ = true;
    finished_ = false;
    // Real time, since Pause sets the time scale to 0 and the countdown has to go on.
    shownAt_ = engine_.Clock().realtime;
    cardTitle_->text = spec_.title;
    card_->SetActive(true);
    Pause();
    UpdateTexts(0);  // the card counts down from the next frame on
    return true;
}

float AdOverlay::Remaining() const {
    if (!showing_) return 0;
    return std::max(0.f, spec_.length - static_cast<float>(engine_.Clock().realtime - shownAt_));
}

bool AdOverlay::Closable() const {
    return showing_ && engine_.Clock().realtime - shownAt_ >= spec_.closableAfter;
}

bool AdOverlay::Close() {
    if (!Closable()) return false;
    FinishCard(true);
    return true;
}

// Hides the card and gives the clock back before telling the owner. showing_ is already false when
// onClosed runs, so the callback may present another card straight away.
void AdOverlay::FinishCard(bool) {
    showing_ = false;
    if (card_) card_->SetActive(false);
    Resume();
    // Moved to a local so that spec_ can be reset before the call; resetting it afterwards would
    // wipe the spec of a card presented from inside the callback.
    auto closed = std::move(spec_.onClosed);
    spec_ = {};
    if (closed) closed();
}

void AdOverlay::HoldPause() {
    // The game stays paused while something is up; a time scale it sets meanwhile (a reward
    // handler resuming play) is the one given back when it goes.
    if (pauses_ > 0 && engine_.Clock().timeScale != 0) {
        // If play ran at 1 and a handler sets 0.5 meanwhile, 0.5 is saved, the clock returns to 0
        // and Resume later gives 0.5. A handler that sets 0 goes unnoticed, as that equals the
        // pause itself.
        savedTimeScale_ = engine_.Clock().timeScale;
        engine_.Clock().timeScale = 0;
    }
}

void AdOverlay::EarlyUpdate() {
    // Comes before the showing_ test because the consent dialog holds the pause as well.
    HoldPause();
    if (!showing_) return;
    const float elapsed = static_cast<float>(engine_.Clock().realtime - shownAt_);
    if (!finished_ && elapsed >= spec_.length) {
        // Set before the callback, so onFinished runs once per card even when the card stays up
        // waiting to be closed.
        finished_ = true;
        if (spec_.onFinished) spec_.onFinished();
        // onFinished may have set a time scale. Taking it over now keeps the game still in this
        // frame, and lets the Resume in FinishCard restore the new scale instead of the older one.
        HoldPause();
        if (spec_.closeAtEnd) {
            FinishCard(true);
            // FinishCard has reset spec_, and its callback may have started a new card, for which
            // elapsed would be wrong.
            return;
        }
    }
    UpdateTexts(elapsed);
    // With autoClose on, a finished card goes without a press.
    if (elapsed >= spec_.closableAfter && autoClose_ && finished_) FinishCard(true);
}

void AdOverlay::PostUpdate() {
    // Escape closes a card as its close control would. After the frame's Update, so the key
    // that closes the card reaches nothing under it (a popup's own Escape, the pause button).
    if (showing_ && Input::GetKeyDown(KeyCode::Escape)) Close();
}

void AdOverlay::UpdateTexts(float elapsed) {
    // Rounds up, so 2.1 s left reads 3 and the text empties only when the time is used up.
    const int left = static_cast<int>(std::ceil(std::max(0.f, spec_.length - elapsed)));
    if (countdown_) countdown_->text = left > 0 ? "Ends in " + std::to_string(left) + " s" : "";
    const bool closable = elapsed >= spec_.closableAfter;
    if (close_) close_->interactable = closable;
    if (closeLabel_) {
        // With closableAfter 5 and 1.2 s elapsed, 3.8 rounds up to "Close in 4".
        const int wait = static_cast<int>(std::ceil(spec_.closableAfter - elapsed));
        closeLabel_->text = closable ? "Close" : "Close in " + std::to_string(std::max(wait, 1));
    }
}

void AdOverlay::SetBanner(bool visible, float heightPixels, const std::string& label) {
    // Hiding a banner before anything was built needs no work, so the tree is not made for it.
    if (!visible && !root_) return;
    Build();
    bannerVisible_ = visible;
    if (auto* rt = banner_->GetComponent<RectTransform>()) {
        rt->sizeDelta = Vector2(0, heightPixels);
        // Half the height keeps the lower edge at the bottom: a banner 50 high is centred at 25.
        rt->anchoredPosition = Vector2(0, heightPixels / 2);
    }
    bannerLabel_->text = label;
    banner_->SetActive(visible);
}

ScreenRect AdOverlay::BannerRect() const {
    if (!bannerVisible_ || !banner_) return {};
    const auto* rt = banner_->GetComponent<RectTransform>();
    return rt ? rt->GetScreenRect() : ScreenRect{};
}

bool AdOverlay::ShowConsentDialog(std::function<void(bool)> answer) {
    // As with Present, a false result means the callback is dropped without being called.
    if (showing_ || dialogShowing_) return false;
    Build();
    answer_ = std::move(answer);
    dialogShowing_ = true;
    dialog_->SetActive(true);
    Pause();
    return true;
}

bool AdOverlay::AnswerConsent(bool accept) {
    if (!dialogShowing_) return false;
    dialogShowing_ = false;
    dialog_->SetActive(false);
    // Time is given back before the handler runs, so a time scale set by the handler is not
    // overwritten.
    Resume();
    auto answer = std::move(answer_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly. This comes
    // before the call, so a dialog opened by the handler keeps its own callback.
    answer_ = nullptr;
    if (answer) answer(accept);
    return true;
}

}  // namespace platform::sdk
