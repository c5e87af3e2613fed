#include "content/ui/TurnPhoneScreen.h"

#include "content/ui/UiArt.h"
#include "content/ui/UiKit.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerRelease.h"
#include "platform/ui/RectTransform.h"

namespace content::ui {

using namespace platform;

namespace {

constexpr const char* kScreenName = "Turn Phone Screen";
// Over every canvas, the ads' (30000) included: upright, nothing under it can be used.
constexpr int kSortingOrder = 32000;
// The cover is laid out for the screen it shows on: an upright phone.
constexpr Vector2 kUprightReference{1080, 1920};

const Color kBackdrop{0.07f, 0.09f, 0.12f};
const Color kFrame{1, 1, 1, 0.9f};
const Color kGlass{0.16f, 0.2f, 0.27f};

// A phone's outline of size (upright or lying), its screen inside, centred at position.
void Phone(Entity& parent, const std::string& name, Vector2 position, Vector2 size, Color frame,
           Color glass) {
    Entity& body = parent.CreateChild(name);
    Place(body, Vector2(0.5f), position, size, Vector2(0.5f));
    const int w = int(size.x), h = int(size.y);
    AddImage(body, ShapeSprite(Shape::Flat, w, h, 40), frame);
    Entity& screen = body.CreateChild("Glass");
    const float border = 22;
    Place(screen, Vector2(0.5f), Vector2(0), size - Vector2(2 * border), Vector2(0.5f));
    AddImage(screen, ShapeSprite(Shape::Flat, w - int(2 * border), h - int(2 * border), 24), glass);
}

Entity& BuildCover(Entity& canvas) {
    Entity& cover = canvas.CreateChild(TurnPhoneScreen::kCoverName);
    Fill(cover);
    AddImage(cover, nullptr, kBackdrop, true);  // takes every pointer
    cover.AddComponent<PointerRelease>();       // and frees a mouse-look pointer while up

    // The picture: the phone as held, a turning arrow, the phone as the game wants it.
    Phone(cover, "Upright Phone", Vector2(-300, 330), Vector2(220, 390), Color(1, 1, 1, 0.35f),
          Color(kBackdrop.r, kBackdrop.g, kBackdrop.b, 1));
    Entity& arrow = cover.CreateChild("Turn Arrow");
    Place(arrow, Vector2(0.5f), Vector2(-95, 330), Vector2(150), Vector2(0.5f));
    AddImage(arrow, IconSprite(Icon::Reload), palette::kOrange);
    Phone(cover, "Sideways Phone", Vector2(200, 330), Vector2(390, 220), kFrame, kGlass);

    Entity& title = cover.CreateChild("Title");
    Place(title, Vector2(0.5f), Vector2(0, 0), Vector2(1000, 130), Vector2(0.5f));
    LabelStyle big;
    big.size = 92;
    AddLabel(title, "Text", "TURN YOUR PHONE", big);

    Entity& body = cover.CreateChild("Message");
    Place(body, Vector2(0.5f), Vector2(0, -220), Vector2(1000, 260), Vector2(0.5f));
    LabelStyle text;
    text.size = 50;
    text.color = Color(1, 0.85f, 0.6f);
    AddLabel(body, "Text", "Spawnfield plays in landscape.\nHold your phone sideways\nto play on.",
             text);

    Entity& note = cover.CreateChild("Note");
    Place(note, Vector2(0.5f), Vector2(0, -470), Vector2(1000, 150), Vector2(0.5f));
    LabelStyle small;
    small.size = 38;
    small.color = Color(1, 1, 1, 0.6f);
    small.shadow = false;
    AddLabel(note, "Text", "The game waits, paused.\nOn a computer, make the window wider.", small);
    cover.SetActive(false);
    return cover;
}

}  // namespace

bool Upright(int width, int height) {
    return height > width;
}

void TurnPhoneScreen::Awake() {
    GetEngine().KeepAcrossLoads(GetEntity());
    Follow();
}

void TurnPhoneScreen::LateUpdate() {
    Follow();
}

void TurnPhoneScreen::Follow() {
    const bool upright = Upright(Screen::Width(), Screen::Height());
    if (upright && !covering_) {
        covering_ = true;
        heldTimeScale_ = Time::TimeScale();
    } else if (!upright && covering_) {
        covering_ = false;
        Time::SetTimeScale(heldTimeScale_);
    }
    if (cover && cover->ActiveSelf() != covering_) cover->SetActive(covering_);
    if (!covering_) return;
    // Whatever resumes the game behind the cover (an ad closing, a reward) is kept for later:
    // that is the scale the game plays at once the screen is turned.
    if (Time::TimeScale() != 0) {
        heldTimeScale_ = Time::TimeScale();
        Time::SetTimeScale(0);
    }
}

TurnPhoneScreen& EnsureTurnPhoneScreen(Scene& scene) {
    for (const Scene* in : {&scene.GetEngine().PersistentScene(), &scene})
        if (Entity* existing = in->Find(kScreenName))
            if (auto* screen = existing->GetComponent<TurnPhoneScreen>()) return *screen;
    Entity& root = MakeCanvas(scene, kScreenName, kSortingOrder);
    root.GetComponent<Canvas>()->referenceResolution = kUprightReference;
    Entity& cover = BuildCover(root);
    TurnPhoneScreen& screen = root.AddComponent<TurnPhoneScreen>();
    screen.cover = Ref<Entity>(cover);
    return screen;
}

}  // namespace content::ui
