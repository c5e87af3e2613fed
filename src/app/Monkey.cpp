/*
 * A seeded random player drives a whole game session through InputMapper and looks for signs of
 * trouble. Run() repeats Next() until the count is reached, the caller stops it or a fault is
 * found, and then Finish() closes the session and checks the saved files. Next() picks one
 * weighted action, lets its frames run through Frames(), and ends in Check(), which inspects the
 * log, the entities and the clock and refreshes the controls for the next pick. Start() must have
 * succeeded first, because the rest works on its session. The first fault is kept in result_ and
 * ends the run.
 */
#include "app/Monkey.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/GameSession.h"
#include "app/InputBindings.h"
#include "content/templates/SpectatorCamera.h"
#include "core/flow/Player_Hp.h"
#include "platform/audio/AudioClip.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Settings.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace app {

using platform::GamepadAxis;
using platform::GamepadButton;
using platform::KeyCode;
using platform::Vector2;

namespace {

// Events a player spends in one scene before heading for its way out.
constexpr long long kSceneStay = 700;

// The keys the game binds, drawn more often than the rest of the keyboard.
constexpr KeyCode kGameKeys[] = {
    KeyCode::W,         KeyCode::A,          KeyCode::S,           KeyCode::D,
    KeyCode::Space,     KeyCode::LeftShift,  KeyCode::LeftControl, KeyCode::C,
    KeyCode::E,         KeyCode::F,          KeyCode::G,           KeyCode::Q,
    KeyCode::R,         KeyCode::T,          KeyCode::K,           KeyCode::V,
    KeyCode::X,         KeyCode::Z,          KeyCode::Tab,         KeyCode::Escape,
    KeyCode::Return,    KeyCode::Alpha1,     KeyCode::Alpha2,      KeyCode::Alpha3,
    KeyCode::Alpha4,    KeyCode::Alpha5,     KeyCode::Alpha6,      KeyCode::Alpha7,
    KeyCode::Alpha8,    KeyCode::Alpha9,     KeyCode::UpArrow,     KeyCode::DownArrow,
    KeyCode::LeftArrow, KeyCode::RightArrow, KeyCode::F2,          KeyCode::F3,
};

// Names of the controls that lead out of a scene.
bool LeadsOut(const std::string& name) {
    std::string lower = name;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // A match anywhere in the name is enough, so "BtnHome" and "LevelSelect" both count.
    for (const char* word : {"home", "back", "menu", "exit", "close", "play", "map", "level"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

bool Finite(float v) {
    return std::isfinite(v);
}

bool Finite(const platform::Vector3& v) {
    return Finite(v.x) && Finite(v.y) && Finite(v.z);
}

bool Finite(const platform::Quaternion& q) {
    return Finite(q.x) && Finite(q.y) && Finite(q.z) && Finite(q.w);
}

// The topmost graphic under the point is target or one of its children.
bool TopmostIsWithin(const platform::EventSystem* events, Vector2 point,
                     const platform::Entity& target) {
    const std::vector<platform::RaycastResult> hits = events->RaycastAll(point);
    if (hits.empty() || !hits.front().IsValid()) return false;
    // Walks up from the hit graphic, because the raycast may return a label or icon that sits
    // inside the control.
    for (const platform::Transform* t = &hits.front().graphic->GetEntity().GetTransform(); t;
         t = t->Parent())
        if (&t->GetEntity() == &target) return true;
    return false;
}

// The entity path of the topmost graphic at the middle of the screen, to say what covers it.
std::string TopmostAtCentre(platform::Engine& engine) {
    const platform::EventSystem* events = engine.FindSystem<platform::EventSystem>();
    if (!events) return "no UI";
    const Vector2 centre{platform::Screen::Width() * 0.5f, platform::Screen::Height() * 0.5f};
    const std::vector<platform::RaycastResult> hits = events->RaycastAll(centre);
    if (hits.empty() || !hits.front().IsValid()) return "nothing";
    std::string path;
    // The walk goes from leaf to root, so each parent's name is put in front, giving for example
    // "Canvas/Panel/Label".
    for (const platform::Transform* t = &hits.front().graphic->GetEntity().GetTransform(); t;
         t = t->Parent())
        path = t->GetEntity().Name() + (path.empty() ? "" : "/" + path);
    return path;
}

bool Flying(const platform::Scene& scene) {
    for (platform::Entity* e : scene.AllEntities(false))
        if (auto* camera = e->GetComponent<content::templates::SpectatorCamera>())
            if (camera->IsActiveAndEnabled() && camera->flying) return true;
    return false;
}

std::string Where(Vector2 p) {
    return "(" + std::to_string(int(p.x)) + ", " + std::to_string(int(p.y)) + ")";
}

// A saved file that is there must be whole JSON; "" when it is (or is not there).
std::string JsonProblem(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    std::ifstream in(path, std::ios::binary);
    // With exceptions turned off, a parse error comes back as a discarded value. An empty file is
    // a parse error too, so a save cut off at zero bytes is reported.
    const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
    if (doc.is_discarded()) return path + " is not valid JSON";
    if (!doc.is_object()) return path + " does not hold a JSON object";
    return {};
}

}  // namespace

const std::vector<MonkeyAllowedError>& MonkeyAllowedErrors() {
    // Check() looks for these texts anywhere in a logged line, so a short entry excuses every
    // error that contains it.
    static const std::vector<MonkeyAllowedError> allowed = {
        {"CMP: START", "the ads layer reports the start of its consent flow at error level"},
        {"CMPString: ", "the ads layer reports the consent string it read at error level"},
        {"App open ad is not ready yet.",
         "the ads layer reports an app-open ad asked for before it loaded"},
        {"Ad revenue", "the ads layer reports every paid impression at error level"},
    };
    return allowed;
}

// All random choices come from rng_, so the same seed draws the same sequence of numbers.
Monkey::Monkey(const AppOptions& options, std::uint64_t seed, long long traceFrom)
    : options_(options), rng_(seed ^ 0x6d6f6e6b6579ull), traceFrom_(traceFrom) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // Records can arrive from other threads. They are only collected here, under the mutex, and
    // judged later by Check() on the thread that runs the events.
    logSink_ = platform::Log::AddSink([this, mainThread](const platform::LogRecord& record) {
        if (record.level != platform::LogLevel::Error) return;
        ErrorLine line{record.message, false};
        // The framework's audio service writes the name of every sound it plays, right after
        // making the source that plays it.
        if (std::this_thread::get_id() == mainThread && session_) {
            platform::Engine& engine = session_->GetEngine();
            line.audioTrace =
                engine.GetAssets().Has<platform::AudioClip>(record.message) ||
                engine.ActiveScene().Find("Audio Source -> " + record.message) != nullptr;
        }
        std::lock_guard<std::mutex> lock(errorsMutex_);
        errors_.push_back(std::move(line));
    });
}

Monkey::~Monkey() {
    // The session closes while the sink, the mutex and the error list still exist, so errors
    // logged during shutdown have somewhere to go. The pointer is already null by then, which
    // keeps the sink away from the closing engine.
    session_.reset();
    platform::Log::RemoveSink(logSink_);
}

platform::Engine& Monkey::GetEngine() {
    return session_->GetEngine();
}

bool Monkey::Start() {
    // session_ is assigned only once the constructor has returned, so the sink does not reach into
    // a half-built engine.
    session_ = std::make_unique<GameSession>(options_);
    if (!session_->OpenStartScene()) {
        session_.reset();
        return false;
    }
    Launch();
    return true;
}

// The controls of the desktop app, on a window the size of the engine's screen.
void Monkey::Launch() {
    platform::Settings& settings = session_->GetEngine().System<platform::Settings>();
    const InputBindings bindings = InputBindings::Load(settings);
    bindings.Apply(platform::Input::Actions());
    // A new mapper forgets fingers, buttons and look state held in an earlier session.
    mapper_ = InputMapper();
    // Window and drawable sizes are equal, so the mapper's scale is 1 and ToScreen() only flips y.
    mapper_.SetViewport(platform::Screen::Width(), platform::Screen::Height(),
                        platform::Screen::Width(), platform::Screen::Height());
    mapper_.SetToggleLookKeys(bindings.toggleLookKeys);
    scene_ = GetEngine().ActiveScene().Name();
    eventsHere_ = 0;
    frozenSeconds_ = 0;
    noControlSeconds_ = 0;
    // The first Next() picks from this list, before a Check() has had the chance to fill it.
    targets_ = LiveTargets();
}

void Monkey::Frames(int count) {
    // After a fault the loop does not run, which also keeps GetEngine() away from a session that a
    // failed restart left closed.
    for (int i = 0; i < count && !result_.fault; ++i) {
        platform::Engine& engine = GetEngine();
        mapper_.FollowGame();
        engine.Step(kFixedFrameSeconds);
        mapper_.FollowGame();
        ++result_.frames;
        // Counts game time in a row at scale 0; one frame at another scale starts it again.
        frozenSeconds_ = platform::Time::TimeScale() == 0 ? frozenSeconds_ + kFixedFrameSeconds : 0;
        if (engine.QuitRequested()) {
            // The player closed the game: it saves on the way out and is started again.
            const std::string prefs = engine.DataDir() + "/prefs.json";
            const std::string settings = engine.ConfigDir() + "/settings.json";
            // Closing the session lets the game save and destroys the engine, which is why both
            // paths were copied out before.
            session_.reset();
            for (const std::string& path : {prefs, settings})
                if (std::string problem = JsonProblem(path); !problem.empty())
                    return Fault(problem + " after the game quit");
            AppOptions again = options_;
            // A relaunch goes through the loading scene even when the run began in another one.
            again.scene = "Loading";
            session_ = std::make_unique<GameSession>(again);
            if (!session_->OpenStartScene()) return Fault("the game did not start again");
            ++result_.launches;
            Trace("the game quit and was started again");
            Launch();
            // The frames left in this call are dropped. A drag in progress goes on against the new
            // session, where the fresh mapper does not know its finger and ignores the motion and
            // the lift.
            return;
        }
    }
}

std::vector<Monkey::Target> Monkey::LiveTargets() {
    std::vector<Target> out;
    const Vector2 screen{float(platform::Screen::Width()), float(platform::Screen::Height())};
    platform::Engine& engine = GetEngine();
    const platform::EventSystem* events = engine.FindSystem<platform::EventSystem>();
    if (!events) return out;
    for (platform::Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (platform::Entity* e : scene->AllEntities(false)) {
            auto* rect = e->GetComponent<platform::RectTransform>();
            if (!rect || !rect->Enabled()) continue;
            bool live = false;
            for (const auto& c : e->Components()) {
                if (!c->Enabled()) continue;
                // Selectable is tested first, so a control that is not interactable does not count
                // as live through pointer handlers of the same component.
                if (auto* s = dynamic_cast<platform::Selectable*>(c.get())) {
                    live = live || s->IsInteractable();
                } else if (dynamic_cast<platform::IPointerDownHandler*>(c.get()) ||
                           dynamic_cast<platform::IPointerClickHandler*>(c.get()) ||
                           dynamic_cast<platform::IDragHandler*>(c.get())) {
                    live = true;
                }
            }
            if (!live) continue;
            const platform::ScreenRect r = rect->GetScreenRect();
            // The rectangle is cut to the visible screen: one reaching from x = -50 to 100 is used
            // from 0 to 100. What lies outside or has no area fails the test below.
            const Vector2 lo = glm::max(r.min, Vector2(0));
            const Vector2 hi = glm::min(r.Max(), screen - Vector2(1));
            if (!(hi.x > lo.x && hi.y > lo.y)) continue;
            // Reachable: the topmost graphic at one of its points is its own (not a popup
            // or panel drawn over it).
            for (const Vector2 share : {Vector2(0.5f), Vector2(0.25f), Vector2(0.75f),
                                        Vector2(0.25f, 0.75f), Vector2(0.75f, 0.25f)}) {
                // For a control from (0, 0) to (200, 100) the probes are (100, 50), (50, 25),
                // (150, 75), (50, 75) and (150, 25). The first one that reaches the control is
                // kept as the point to aim at.
                const Vector2 at = glm::mix(lo, hi, share);
                if (TopmostIsWithin(events, at, *e)) {
                    out.push_back({e->Name(), lo, hi, at});
                    break;
                }
            }
        }
    }
    return out;
}

// Both ends are included, so an index into a list needs size - 1 as its upper end, and the list
// must not be empty.
int Monkey::Uniform(int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(rng_);
}

float Monkey::UniformFloat(float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(rng_);
}

Vector2 Monkey::AnywhereOnScreen() {
    return {UniformFloat(0, float(platform::Screen::Width() - 1)),
            UniformFloat(0, float(platform::Screen::Height() - 1))};
}

// A finger (or, now and then, the left mouse button) down at a point, held, and lifted.
void Monkey::Tap(Vector2 at, int holdFrames) {
    if (Uniform(0, 4) == 0) {
        // The mapper takes window positions with y down. At a height of 720, y = 100 is sent as
        // 620 and ToScreen() turns it back into 100.
        const Vector2 window = {at.x, float(platform::Screen::Height()) - at.y};
        mapper_.OnMouseMotion({window, {0, 0}});
        mapper_.OnMouseButton({0, true, window});
        Frames(holdFrames);
        mapper_.OnMouseButton({0, false, window});
        return;
    }
    // With equal ends Drag() sends no motion, just a finger down, the held frames and the lift.
    Drag(at, at, holdFrames);
}

void Monkey::Drag(Vector2 from, Vector2 to, int frames) {
    const float w = float(platform::Screen::Width()), h = float(platform::Screen::Height());
    const auto normalized = [&](Vector2 p) { return Vector2(p.x / w, 1.f - p.y / h); };
    const std::int64_t finger = Uniform(1, 3);
    mapper_.OnFinger({FingerEvent::Kind::Down, finger, normalized(from)});
    // One frame runs before each motion, and the last share is frames / frames = 1, so the finger
    // arrives exactly at the end point before it is lifted.
    for (int i = 1; i <= frames; ++i) {
        Frames(1);
        if (from != to)
            mapper_.OnFinger({FingerEvent::Kind::Motion, finger,
                              normalized(glm::mix(from, to, float(i) / frames))});
    }
    mapper_.OnFinger({FingerEvent::Kind::Up, finger, normalized(to)});
}

void Monkey::PressKey() {
    KeyCode key;
    // Seven draws out of ten take a key from the game's own list; the others take a value from the
    // range that starts at A.
    if (Uniform(0, 9) < 7)
        key = kGameKeys[Uniform(0, int(std::size(kGameKeys)) - 1)];
    else
        key = KeyCode(Uniform(int(KeyCode::A), int(KeyCode::Count) - 1));
    const bool walking = key == KeyCode::W || key == KeyCode::A || key == KeyCode::S ||
                         key == KeyCode::D || key == KeyCode::LeftShift;
    // Movement keys are held longer, so that the player covers some ground instead of twitching on
    // the spot.
    const int hold = walking ? Uniform(20, 180) : Uniform(4, 40);
    Trace("key " + std::string(platform::KeyName(key)) + " for " + std::to_string(hold) +
          " frames");
    mapper_.OnKey({key, true, false});
    Frames(hold);
    mapper_.OnKey({key, false, false});
}

void Monkey::UseMouse() {
    const Vector2 at = AnywhereOnScreen();
    const Vector2 window = {at.x, float(platform::Screen::Height()) - at.y};
    const int what = Uniform(0, 3);
    Trace("mouse " +
          std::string(what == 0   ? "move"
                      : what == 1 ? "right button"
                      : what == 2 ? "scroll"
                                  : "sweep") +
          " at " + Where(at));
    if (what == 0) {
        // The two halves serve different modes: the mapper uses the position while the pointer is
        // free and the relative motion during mouse look.
        mapper_.OnMouseMotion({window, {UniformFloat(-40, 40), UniformFloat(-40, 40)}});
        Frames(1);
    } else if (what == 1) {
        mapper_.OnMouseButton({1, true, window});
        Frames(Uniform(4, 40));
        mapper_.OnMouseButton({1, false, window});
    } else if (what == 2) {
        mapper_.OnMouseWheel({{0, float(Uniform(-3, 3))}});
        Frames(1);
    } else {
        // A look sweep: the pointer moves a few pixels a frame for a while.
        const Vector2 step{UniformFloat(-12, 12), UniformFloat(-6, 6)};
        Vector2 p = window;
        for (int i = Uniform(10, 60); i > 0; --i) {
            // The position stops at the screen's edge but the full step is still sent, so a sweep
            // keeps turning the view during mouse look.
            p = glm::clamp(p + step, Vector2(0),
                           Vector2(platform::Screen::Width() - 1, platform::Screen::Height() - 1));
            mapper_.OnMouseMotion({p, step});
            Frames(1);
        }
    }
}

void Monkey::UseGamepad() {
    if (Uniform(0, 1) == 0) {
        const auto button = GamepadButton(Uniform(0, int(GamepadButton::Count) - 1));
        Trace("gamepad button " + std::to_string(int(button)));
        mapper_.OnPadButton({button, true});
        Frames(Uniform(4, 30));
        mapper_.OnPadButton({button, false});
        return;
    }
    const auto axis = GamepadAxis(Uniform(0, int(GamepadAxis::Count) - 1));
    const bool trigger = axis == GamepadAxis::LeftTrigger || axis == GamepadAxis::RightTrigger;
    // The ranges follow the raw values PadAxisEvent describes: triggers run one way from 0, sticks
    // both ways.
    const int raw = trigger ? Uniform(0, 32767) : Uniform(-32768, 32767);
    Trace("gamepad axis " + std::to_string(int(axis)) + " at " + std::to_string(raw));
    mapper_.OnPadAxis({axis, raw});
    Frames(Uniform(20, 120));
    // An axis keeps its last injected value, so without this the stick would stay pushed through
    // the following events.
    mapper_.OnPadAxis({axis, 0});
}

bool Monkey::Next() {
    if (result_.fault) return false;
    // Counted before the action, so events are numbered from 1 and a fault's number is also the
    // count needed to replay up to it.
    ++result_.events;
    ++eventsHere_;
    eventStart_ = result_.frames;
    // scene_ changes only in Check() or at a relaunch, so an event belongs to the scene it started
    // in.
    ++result_.eventsInScene[scene_];
    // A relaunch inside Frames() replaces this list. The cases below therefore read a target's
    // name and point before they let frames run.
    const std::vector<Target>& targets = targets_;
    // Weights: taps on live controls, taps anywhere, drags from a control, drags anywhere,
    // keys, mouse, gamepad, waiting.
    static constexpr int kWeights[] = {40, 8, 10, 8, 14, 6, 8, 6};
    // The order must match kWeights and the cases of the switch, since one index serves all three.
    static constexpr const char* kKindNames[] = {"tap control",   "tap anywhere", "drag control",
                                                 "drag anywhere", "key",          "mouse",
                                                 "gamepad",       "wait"};
    // The weights add up to 100 and can be read as percentages: 40 taps on a control in 100
    // events, 14 keys, and so on.
    int kind = std::discrete_distribution<int>(std::begin(kWeights), std::end(kWeights))(rng_);
    // With no control to pick, kind 0 becomes 1 and kind 2 becomes 3, the same gesture at a free
    // point. This also keeps pickTarget() from indexing an empty list.
    if (targets.empty() && (kind == 0 || kind == 2)) kind += 1;
    ++result_.eventKinds[kKindNames[kind]];

    const auto pickTarget = [&]() -> const Target& {
        // After a long stay about half the picks are limited to ways out. If no such control is
        // live, the pick falls back to the whole list.
        if (eventsHere_ > kSceneStay && Uniform(0, 1) == 0) {
            std::vector<const Target*> out;
            for (const Target& t : targets)
                if (LeadsOut(t.name)) out.push_back(&t);
            if (!out.empty()) return *out[Uniform(0, int(out.size()) - 1)];
        }
        return targets[Uniform(0, int(targets.size()) - 1)];
    };
    // Near a point where the control is on top, as a finger lands a little off.
    const auto inside = [&](const Target& t) {
        // The offset is 15% of the size but at most 6 pixels: 3 for a control 20 pixels wide, 6
        // for one 200 wide. The clamp keeps the point within the control.
        const Vector2 jitter = glm::min((t.max - t.min) * 0.15f, Vector2(6));
        return glm::clamp(
            t.at + Vector2(UniformFloat(-jitter.x, jitter.x), UniformFloat(-jitter.y, jitter.y)),
            t.min, t.max);
    };

    switch (kind) {
        case 0: {
            const Target& t = pickTarget();
            const Vector2 at = inside(t);
            const int hold = Uniform(3, 12);
            Trace("tap " + t.name + " at " + Where(at));
            Tap(at, hold);
            break;
        }
        case 1: {
            const Vector2 at = AnywhereOnScreen();
            Trace("tap at " + Where(at));
            Tap(at, Uniform(3, 12));
            break;
        }
        case 2:
        case 3: {
            Vector2 from = AnywhereOnScreen();
            std::string on;
            if (kind == 2) {
                const Target& t = pickTarget();
                from = inside(t);
                on = " from " + t.name;
            }
            const float length = UniformFloat(20, 400), angle = UniformFloat(0, 6.2831853f);
            // Clamping to the screen can shorten or bend a drag that starts near an edge, so the
            // drawn length is an upper limit.
            const Vector2 to =
                glm::clamp(from + length * Vector2(std::cos(angle), std::sin(angle)), Vector2(0),
                           Vector2(platform::Screen::Width() - 1, platform::Screen::Height() - 1));
            const int frames = Uniform(8, 90);
            Trace("drag" + on + " " + Where(from) + " to " + Where(to) + " in " +
                  std::to_string(frames) + " frames");
            Drag(from, to, frames);
            break;
        }
        case 4:
            PressKey();
            break;
        case 5:
            UseMouse();
            break;
        case 6:
            UseGamepad();
            break;
        default: {
            const int frames = Uniform(20, 150);
            Trace("wait " + std::to_string(frames) + " frames");
            Frames(frames);
            break;
        }
    }
    // A player's pause between two actions.
    Frames(Uniform(4, 30));
    // Runs after the pause, so that effects showing up a few frames after the action are still
    // charged to this event.
    Check();
    return !result_.fault;
}

void Monkey::Check() {
    if (result_.fault) return;
    std::vector<ErrorLine> errors;
    {
        std::lock_guard<std::mutex> lock(errorsMutex_);
        // Swapping empties the shared list in one step, so the lock is not held while lines are
        // judged and no line is judged twice.
        errors.swap(errors_);
    }
    for (const ErrorLine& line : errors) {
        if (line.audioTrace) continue;
        const auto& allowed = MonkeyAllowedErrors();
        if (std::none_of(allowed.begin(), allowed.end(), [&](const MonkeyAllowedError& a) {
                return line.text.find(a.text) != std::string::npos;
            }))
            return Fault("error logged: " + line.text);
    }

    const float scale = platform::Time::TimeScale();
    // A scale that is not a number would pass the comparison with 0, so it needs its own test.
    if (!Finite(scale) || scale < 0) return Fault("time scale is " + std::to_string(scale));
    platform::Engine& engine = GetEngine();
    for (platform::Scene* scene : {&engine.ActiveScene(), &engine.PersistentScene()}) {
        for (platform::Entity* e : scene->AllEntities(false)) {
            const platform::Transform& t = e->GetTransform();
            if (!Finite(t.Position()) || !Finite(t.LocalRotation()) || !Finite(t.LocalScale()))
                return Fault("entity \"" + e->Name() + "\" in " + scene->Name() +
                             " has a pose that is not a number");
            if (auto* hp = e->GetComponent<Player_Hp>(); hp && !Finite(hp->hp))
                return Fault("the player's health is not a number");
        }
    }

    const bool flying = Flying(engine.ActiveScene());
    // Time may stand still as long as the player likes under the flying camera, so that time is
    // not counted towards the limit.
    if (flying) frozenSeconds_ = 0;
    if (frozenSeconds_ > kFrozenLimitSeconds)
        return Fault("the time scale has stayed 0 for " + std::to_string(int(frozenSeconds_)) +
                     " s in " + engine.ActiveScene().Name());
    targets_ = LiveTargets();
    // Covers the frames run since Next() began, pause included.
    const float eventSeconds = float(result_.frames - eventStart_) * kFixedFrameSeconds;
    // Time stopped with no control on top to tap: a popup that nothing closes. The free camera
    // hides the game's canvases while it flies; its key brings them back.
    const bool shut = targets_.empty() && scale == 0 && !flying;
    // Grows by whole events: if this one ended with time stopped and nothing to tap, its full
    // length is added. One event that ends otherwise sets the sum back to 0.
    noControlSeconds_ = shut ? noControlSeconds_ + eventSeconds : 0;
    if (shut && noControlSeconds_ > kNoControlLimitSeconds)
        return Fault("time stopped with no live control on screen for " +
                     std::to_string(int(noControlSeconds_)) + " s in " +
                     engine.ActiveScene().Name() +
                     " (on top at the centre: " + TopmostAtCentre(engine) + ")");

    if (scale != lastScale_) {
        Trace("time scale now " + std::to_string(scale) + ", " + std::to_string(targets_.size()) +
              " controls on top");
        lastScale_ = scale;
    }
    const std::string now = engine.ActiveScene().Name();
    if (now != scene_) {
        Trace("now in " + now);
        scene_ = now;
        // The stay is counted afresh, so controls that lead out lose their preference until
        // kSceneStay is passed again.
        eventsHere_ = 0;
    }
}

// Asks the engine for its folders, so it must be called while the session is open.
void Monkey::CheckFiles(const std::string& why) {
    platform::Engine& engine = GetEngine();
    for (const std::string& path :
         {engine.DataDir() + "/prefs.json", engine.ConfigDir() + "/settings.json"})
        if (std::string problem = JsonProblem(path); !problem.empty())
            return Fault(problem + " " + why);
}

void Monkey::Finish() {
    // The session is already gone when a saved file was found broken after the game quit, because
    // Frames() closes it before reading the files.
    if (!session_) return;

    platform::Engine& engine = GetEngine();
    const std::string prefs = engine.DataDir() + "/prefs.json";
    const std::string settings = engine.ConfigDir() + "/settings.json";
    if (!result_.fault) {
        platform::PlayerPrefs::Save();
        // The files are checked twice: here after an explicit save, and again below after the
        // shutdown has written them.
        CheckFiles("after the last event");
    }
    // The engine saves what is left as it shuts down.
    session_.reset();
    if (!result_.fault)
        for (const std::string& path : {prefs, settings})
            if (std::string problem = JsonProblem(path); !problem.empty())
                return Fault(problem + " after the game closed");
}

const MonkeyResult& Monkey::Run(long long count, const std::function<bool()>& stop) {
    // The count is tested first, then the optional stop, so neither starts another event once it
    // says to end. Next() returns false on a fault.
    while (result_.events < count && !(stop && stop()) && Next()) {
    }
    Finish();
    return result_;
}

void Monkey::Fault(std::string what) {
    // The first fault wins. Later ones, perhaps only its consequences, do not replace its text or
    // event number.
    if (!result_.fault) result_.fault = MonkeyFault{result_.events, std::move(what)};
}

void Monkey::Trace(const std::string& what) {
    // Draws no random numbers, so switching the trace on leaves the sequence of events as it was.
    // A start of 0 or less turns it off.
    if (traceFrom_ <= 0 || result_.events < traceFrom_) return;
    std::printf("monkey event %lld in %s: %s\n", result_.events, scene_.c_str(), what.c_str());
    // Callers trace before they act, so with the flush the last line printed names the action
    // under way if the process dies.
    std::fflush(stdout);
}

int RunMonkey(const AppOptions& options, const std::function<bool()>& stop) {
    const auto started = std::chrono::steady_clock::now();
    Monkey monkey(options, options.seed, options.monkeyFrom);
    if (!monkey.Start()) return kExitUsage;
    // The result is a reference into monkey and is valid only as long as that object lives.
    const MonkeyResult& r = monkey.Run(*options.monkey, stop);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::string scenes;
    for (const auto& [name, events] : r.eventsInScene)
        scenes += "  " + name + ": " + std::to_string(events) + " events\n";
    std::string kinds;
    for (const auto& [name, events] : r.eventKinds)
        kinds += (kinds.empty() ? "" : ", ") + name + " " + std::to_string(events);
    // The seconds of play are frames times the fixed step, while the later figure is real time;
    // without a window the two can differ widely.
    std::printf(
        "monkey: seed %llu, %lld events, %lld frames (%.0f s of play), %d launches, %.1f s, "
        "%zu scenes visited:\n%s  kinds: %s\n",
        static_cast<unsigned long long>(options.seed), r.events, r.frames,
        double(r.frames) * kFixedFrameSeconds, r.launches, seconds, r.eventsInScene.size(),
        scenes.c_str(), kinds.c_str());
    std::fflush(stdout);
    // A run stopped early did not do what was asked, so it returns the failure code even though no
    // fault was found.
    if (!r.fault && r.events < *options.monkey) {
        std::printf("monkey: stopped after %lld of %lld events, no fault so far\n", r.events,
                    *options.monkey);
        return kExitFailure;
    }
    if (!r.fault) {
        std::printf("monkey: no fault\n");
        return kExitOk;
    }
    // The replay traces from five events before the fault: event 120 gives 115, event 3 gives 1. A
    // fault found with no event played has number 0, and the command then asks for 1.
    const long long from = std::max(1LL, r.fault->event - 5);
    std::fprintf(stderr,
                 "monkey: FAULT at event %lld of seed %llu: %s\n"
                 "monkey: replay with: spawnfield --headless --monkey %lld --seed %llu "
                 "--monkey-from %lld%s%s\n",
                 r.fault->event, static_cast<unsigned long long>(options.seed),
                 r.fault->what.c_str(), std::max(1LL, r.fault->event),
                 static_cast<unsigned long long>(options.seed), from,
                 options.dataDir.empty() ? "" : " --data-dir <a fresh folder>",
                 options.scene == "Loading" ? "" : (" --scene " + options.scene).c_str());
    return kExitFailure;
}

}  // namespace app
