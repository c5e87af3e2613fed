// Renderer throughput under Mesa's software rasteriser: a scene of 1,000 mesh renderers and 500
// sprites, and a fight's effects (sparks, smoke, fire, fading flashes, a full list of decals),
// against an empty scene, each frame stepped, drawn and finished (glFinish), at 1280 x 720.
// Counters: fps (frames per wall-clock second, GPU work included), renderer_cpu_ms (CPU time
// inside GlRenderer::RenderFrame), draw_calls per frame, allocations per frame (the engine's
// step and the renderer's frame, Mesa's driver and X11 included: the empty scene shows their
// share) and those of the engine's step alone.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "HeapCount.h"
#include "app/gl/GlRenderer.h"
#include "app/gl/HiddenGlWindow.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteRenderer.h"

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
    state.counters["fps"] = benchmark::Counter(frames, benchmark::Counter::kIsRate);
    state.counters["renderer_cpu_ms"] = frames > 0 ? cpuMs / frames : 0;
    state.counters["draw_calls"] = drawCalls;
    state.counters["allocations_per_frame"] =
        frames > 0 ? double(testing_support::HeapAllocations() - allocationsBefore) / frames : 0;
    state.counters["step_allocations_per_frame"] =
        frames > 0 ? double(stepAllocations) / frames : 0;
}

void BM_EmptyScene(benchmark::State& state) {
    RunFrames(state, "empty");
}
void BM_Meshes1000Sprites500(benchmark::State& state) {
    RunFrames(state, "crowd");
}
void BM_FightEffects(benchmark::State& state) {
    RunFrames(state, "effects");
}

BENCHMARK(BM_EmptyScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Meshes1000Sprites500)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_FightEffects)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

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
