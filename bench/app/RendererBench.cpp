// Renderer throughput under Mesa's software rasteriser: a scene of 1,000 mesh renderers and 500
// sprites, a fight's effects (sparks, smoke, fire, fading flashes, a full list of decals), 200
// lines, and a HUD of images and labels, against an empty scene, each frame stepped, drawn and
// finished (glFinish), at 1280 x 720. Counters: fps (frames per wall-clock second, GPU work
// included), renderer_cpu_ms (CPU time inside GlRenderer::RenderFrame), draw_calls per frame,
// allocations per frame (the engine's step and the drawing, Mesa's driver and X11 included: the
// empty scene shows their share), those of the engine's step alone, and, over 60 frames after
// the timed ones, the drawing's split by call stack: own_allocations_per_frame (the renderer's
// own code) and driver_allocations_per_frame (inside the GL driver, X11 and SDL).
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AllocationOrigins.h"
#include "HeapCount.h"
#include "app/gl/GlRenderer.h"
#include "app/gl/HiddenGlWindow.h"
#include "platform/core/Assets.h"
#if SPAWNFIELD_BENCH_HAS_GAME
#include "app/CommandLine.h"
#include "app/GameSession.h"
#endif
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

constexpr int kWidth = 1280, kHeight = 720;

app::HiddenGlWindow& Window() {
    static app::HiddenGlWindow window;
    static bool opened = window.Open(kWidth, kHeight);
    (void)opened;
    return window;
}

void BuildCamera(Scene& s) {
    Entity& cam = s.CreateEntity("Main Camera");
    cam.SetTag("MainCamera");
    cam.GetTransform().SetPosition({0, 18, -30});
    cam.GetTransform().LookAt(Vector3(0, 0, 5));
    cam.AddComponent<Camera>();
    Entity& sun = s.CreateEntity("Sun");
    sun.GetTransform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<Light>(Light::Type::Directional);
}

void BuildCrowd(Scene& s) {
    BuildCamera(s);
    const PrimitiveType shapes[] = {PrimitiveType::Cube, PrimitiveType::Sphere,
                                    PrimitiveType::Capsule, PrimitiveType::Cylinder};
    std::vector<std::shared_ptr<Material>> materials;
    auto checker = std::make_shared<Texture>("checker", 32, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            checker->SetPixel(x, y,
                              ((x / 4 + y / 4) % 2) ? Color::White() : Color(0.3f, 0.3f, 0.3f));
    for (int i = 0; i < 8; ++i) {
        // Appended, not "m" + ...: GCC 12's -Wrestrict misfires on that in optimised builds.
        std::string name(1, 'm');
        name.append(std::to_string(i));
        auto m = std::make_shared<Material>(
            name, Color(0.3f + 0.08f * float(i), 0.5f, 0.9f - 0.1f * float(i)));
        if (i % 2) m->mainTexture = checker;
        materials.push_back(m);
    }
    // 1,000 meshes on a 40 x 25 grid, all inside the view.
    for (int i = 0; i < 1000; ++i) {
        Entity& e = s.CreateEntity("mesh");
        e.GetTransform().SetPosition({float(i % 40 - 20) * 1.1f, 0.5f, float(i / 40) * 1.2f});
        e.GetTransform().SetLocalScale(Vector3(0.8f));
        e.AddComponent<MeshRenderer>(Mesh::Primitive(shapes[i % 4]), materials[std::size_t(i % 8)]);
    }
    auto dot = std::make_shared<Texture>("dot", 16, 16, Color(1, 1, 1, 0.8f));
    auto sprite = Sprite::Whole("dot", dot);
    sprite->pixelsPerUnit = 32.f;
    // 500 sprites floating above the meshes.
    for (int i = 0; i < 500; ++i) {
        Entity& e = s.CreateEntity("sprite");
        e.GetTransform().SetPosition(
            {float(i % 25 - 12) * 1.6f, 3.f + float(i % 3), float(i / 25) * 1.5f});
        auto& r = e.AddComponent<SpriteRenderer>(sprite);
        r.color = Color(1.f, 0.4f + 0.001f * float(i), 0.2f, 0.9f);
        r.sortingOrder = i % 4;
    }
}

// Replays its flash every few tenths of a second, as a fight's shots and explosions do.
class Flasher : public Component {
  public:
    float every = 0.3f;
    void Start() override {
        light_ = GetEntity().GetComponent<Light>();
        parts_ = GetEntity().GetComponentsInChildren<ParticleSystem>();
    }
    void Update() override {
        clock_ += GetEngine().Clock().deltaTime;
        if (clock_ < every) return;
        clock_ = 0;
        light_->Flash();
        for (auto* ps : parts_) ps->Play();
    }

  private:
    float clock_ = 0;
    Light* light_ = nullptr;
    std::vector<ParticleSystem*> parts_;
};

void BuildEffects(Scene& s) {
    BuildCamera(s);
    Entity& floor = s.CreateEntity("floor");
    floor.GetTransform().SetLocalScale({60, 1, 60});
    floor.GetTransform().SetPosition({0, -0.5f, 10});
    floor.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube),
                                     std::make_shared<Material>("floor"));
    // Twelve effects over the floor, each a burst of sparks, fire and smoke with a flash.
    for (int i = 0; i < 12; ++i) {
        Entity& fx = s.CreateEntity("effect");
        fx.GetTransform().SetPosition({float(i % 4 - 2) * 6.f, 0.5f, float(i / 4) * 8.f});
        fx.GetTransform().SetEulerAngles({-90, 0, 0});
        auto& light = fx.AddComponent<Light>(Light::Type::Point);
        light.flash = true;
        light.range = 6.f;
        light.fadeDuration = 0.25f;
        fx.AddComponent<Flasher>().every = 0.3f + 0.05f * float(i % 3);
        const struct {
            ParticleSystem::Blend blend;
            ParticleSystem::Shape shape;
            int count;
        } parts[] = {{ParticleSystem::Blend::Additive, ParticleSystem::Shape::Stretched, 40},
                     {ParticleSystem::Blend::Additive, ParticleSystem::Shape::Billboard, 30},
                     {ParticleSystem::Blend::Alpha, ParticleSystem::Shape::Billboard, 20}};
        for (const auto& part : parts) {
            auto& ps = fx.CreateChild("part").AddComponent<ParticleSystem>();
            ps.looping = false;
            ps.emissionRate = 0.f;
            ps.bursts = {{0.f, part.count}};
            ps.maxParticles = part.count;
            ps.blend = part.blend;
            ps.shape = part.shape;
            ps.shapeAngle = 80.f;
            ps.startLifetime = 0.28f;
            ps.startSize = 0.4f;
            ps.drag = 2.f;
            ps.gravityModifier = 0.5f;
        }
    }
    // Every decal slot taken.
    DecalList& decals = s.GetEngine().System<RenderWorld>().Decals();
    DecalList::Style style;
    style.size = 0.3f;
    style.lifetime = 1e6f;
    for (int i = 0; i < decals.Capacity(); ++i)
        decals.Place({float(i % 16 - 8), 0, float(i / 16) * 2.f}, math::kUp, style, float(i));
}

// 200 lines of eight points in their own space, turning, as tracers and laser sights are.
class Turner : public Component {
  public:
    void Update() override { GetTransform().Rotate({0, 0, 90.f * GetEngine().Clock().deltaTime}); }
};

void BuildLines(Scene& s) {
    BuildCamera(s);
    for (int i = 0; i < 200; ++i) {
        Entity& e = s.CreateEntity("line");
        e.GetTransform().SetPosition({float(i % 20 - 10) * 2.f, float(i / 20) * 1.5f, 5.f});
        e.AddComponent<Turner>();
        auto& line = e.AddComponent<LineRenderer>();
        line.useWorldSpace = false;
        std::vector<Vector3> points;
        for (int k = 0; k < 8; ++k)
            points.push_back({float(k) * 0.2f, 0.3f * float((k * 7 + i) % 5) * 0.25f, 0});
        line.SetPositions(std::move(points));
        line.startWidth = 0.05f;
        line.endWidth = 0.01f;
        line.startColor = Color(1, 0.8f, 0.2f, 1);
        line.endColor = Color(1, 0.2f, 0.1f, 0);
    }
}

// A game's HUD: 40 images, a third of them radial fills that change every frame, and 12
// labels, wrapped and rich (inline sprites, raised runs), one a counter that changes.
class HudTicker : public Component {
  public:
    std::vector<Image*> fills;
    Text* counter = nullptr;
    void Update() override {
        clock_ += GetEngine().Clock().deltaTime;
        for (Image* f : fills) f->SetFillAmount(0.5f + 0.5f * std::sin(clock_));
        const int shown = 30 - int(clock_ * 4.f) % 30;
        if (shown != last_) {
            last_ = shown;
            counter->SetText("<sprite index=0> " + std::to_string(shown) + " / 90");
        }
    }

  private:
    float clock_ = 0;
    int last_ = -1;
};

void BuildHud(Scene& s) {
    BuildCamera(s);
    auto dot = std::make_shared<Texture>("hud dot", 16, 16, Color(1, 1, 1, 0.9f));
    auto sprite = Sprite::Whole("hud dot", dot);
    s.GetEngine().GetAssets().Add<Sprite>("sprites/0", sprite);
    Entity& root = s.CreateEntity("HUD");
    root.AddComponent<Canvas>();
    root.AddComponent<RectTransform>().Stretch();
    auto& ticker = root.AddComponent<HudTicker>();
    for (int i = 0; i < 40; ++i) {
        Entity& e = root.CreateChild("image");
        auto& rt = e.AddComponent<RectTransform>();
        rt.anchoredPosition = {float(i % 10) * 90.f - 400.f, float(i / 10) * 90.f - 300.f};
        rt.sizeDelta = {80, 80};
        auto& image = e.AddComponent<Image>();
        image.sprite = sprite;
        if (i % 3 == 0) {
            image.type = Image::Type::Filled;
            ticker.fills.push_back(&image);
        }
    }
    for (int i = 0; i < 12; ++i) {
        Entity& e = root.CreateChild("label");
        auto& rt = e.AddComponent<RectTransform>();
        rt.anchoredPosition = {float(i % 3) * 300.f - 300.f, float(i / 3) * 120.f - 200.f};
        rt.sizeDelta = {260, 110};
        auto& text = e.AddComponent<Text>();
        text.fontSize = 22;
        text.text = i % 2 ? "A label long enough to wrap over the lines of its box"
                          : "<sprite index=0> Health <voffset=0.3em>100</voffset>";
        if (i == 0) ticker.counter = &text;
    }
}

// Frames stepped, then drawn with their allocations told apart by origin.
struct OriginCount {
    std::uint64_t own = 0, driver = 0, frames = 0;
    void Frame(Engine& engine, app::GlRenderer& renderer, app::HiddenGlWindow& window) {
        engine.Step(1.f / 60.f);
        testing_support::AllocationOrigins::Start();
        renderer.RenderFrame(engine, window.Width(), window.Height());
        window.Finish();
        window.Swap();
        testing_support::AllocationOrigins::Stop();
        own += testing_support::AllocationOrigins::Own();
        driver += testing_support::AllocationOrigins::Driver();
        ++frames;
    }
    void Report(benchmark::State& state) const {
        const double n = frames ? double(frames) : 1.0;
        state.counters["own_allocations_per_frame"] = double(own) / n;
        state.counters["driver_allocations_per_frame"] = double(driver) / n;
    }
};

void RunFrames(benchmark::State& state, const char* scene) {
    app::HiddenGlWindow& window = Window();
    if (!window.Error().empty()) {
        state.SkipWithError(("no OpenGL window: " + window.Error()).c_str());
        return;
    }
    Engine engine;
    engine.RegisterScene("empty", BuildCamera);
    engine.RegisterScene("crowd", BuildCrowd);
    engine.RegisterScene("effects", BuildEffects);
    engine.RegisterScene("lines", BuildLines);
    engine.RegisterScene("hud", BuildHud);
    Screen::SetSize(window.Width(), window.Height());
    engine.LoadSceneNow(scene);
    app::GlRenderer renderer;
    if (!renderer.Initialize()) {
        state.SkipWithError("the renderer did not start");
        return;
    }
    // The first frames upload meshes and textures and fill the buffers; measure the steady
    // state.
    for (int i = 0; i < 60; ++i) {
        engine.Step(1.f / 60.f);
        renderer.RenderFrame(engine, window.Width(), window.Height());
        window.Finish();
    }
    const auto allocationsBefore = testing_support::HeapAllocations();

    double cpuMs = 0;
    int drawCalls = 0;
    std::uint64_t stepAllocations = 0;
    for (auto _ : state) {
        const auto beforeStep = testing_support::HeapAllocations();
        engine.Step(1.f / 60.f);
        stepAllocations += testing_support::HeapAllocations() - beforeStep;
        renderer.RenderFrame(engine, window.Width(), window.Height());
        window.Finish();
        window.Swap();
        cpuMs += renderer.LastFrameCpuMs();
        drawCalls = renderer.LastFrameDrawCalls();
    }
    const double frames = double(state.iterations());

    // Untimed: where the drawing's allocations come from (telling them apart costs time).
    OriginCount origins;
    for (int i = 0; i < 60; ++i) origins.Frame(engine, renderer, window);
    origins.Report(state);
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["renderer_cpu_ms"] = frames > 0 ? cpuMs / frames : 0;
    state.counters["draw_calls"] = drawCalls;
    state.counters["allocations_per_frame"] =
        frames > 0 ? double(testing_support::HeapAllocations() - allocationsBefore) / frames : 0;
    state.counters["step_allocations_per_frame"] =
        frames > 0 ? double(stepAllocations) / frames : 0;
}

#if SPAWNFIELD_BENCH_HAS_GAME
// A map of the game as it starts, HUD and all, its NPCs let loose for two seconds first: its
// drawing's allocations by origin (steps and frames untimed; the other scenes time the
// renderer).
void BM_GameMap1(benchmark::State& state) {
    app::HiddenGlWindow& window = Window();
    if (!window.Error().empty()) {
        state.SkipWithError(("no OpenGL window: " + window.Error()).c_str());
        return;
    }
    app::AppOptions options;
    options.scene = "Game_1";
    char dataDir[] = "/tmp/spawnfield-bench-XXXXXX";
    options.dataDir = mkdtemp(dataDir) ? dataDir : "";
    app::GameSession session(options);
    Screen::SetSize(window.Width(), window.Height());
    app::GlRenderer renderer;
    if (!session.OpenStartScene() || !renderer.Initialize()) {
        state.SkipWithError("the map or the renderer did not start");
        return;
    }
    Engine& engine = session.GetEngine();
    for (int i = 0; i < 120; ++i) {
        engine.Step(1.f / 60.f);
        renderer.RenderFrame(engine, window.Width(), window.Height());
        window.Finish();
    }
    OriginCount origins;
    for (auto _ : state) origins.Frame(engine, renderer, window);
    origins.Report(state);
    state.counters["draw_calls"] = renderer.LastFrameDrawCalls();
}
BENCHMARK(BM_GameMap1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(120);
#endif

void BM_EmptyScene(benchmark::State& state) {
    RunFrames(state, "empty");
}
void BM_Meshes1000Sprites500(benchmark::State& state) {
    RunFrames(state, "crowd");
}
void BM_FightEffects(benchmark::State& state) {
    RunFrames(state, "effects");
}
void BM_Lines200(benchmark::State& state) {
    RunFrames(state, "lines");
}
void BM_Hud(benchmark::State& state) {
    RunFrames(state, "hud");
}

BENCHMARK(BM_EmptyScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Meshes1000Sprites500)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FightEffects)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_Lines200)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_Hud)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    // Without a display, run again inside a virtual X server with software OpenGL.
    if (!std::getenv("DISPLAY") && !std::getenv("SPAWNFIELD_BENCH_XVFB")) {
        setenv("SPAWNFIELD_BENCH_XVFB", "1", 1);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
        std::vector<char*> args{const_cast<char*>("xvfb-run"), const_cast<char*>("-a"),
                                const_cast<char*>("-s"),
                                const_cast<char*>("-screen 0 1280x720x24")};
        for (int i = 0; i < argc; ++i) args.push_back(argv[i]);
        args.push_back(nullptr);
        execvp("xvfb-run", args.data());
        // No xvfb-run: go on, and the benchmarks report that there is no window.
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    Window().Close();
    return 0;
}
