// Renderer throughput under Mesa's software rasteriser: a scene of 1,000 mesh renderers and 500
// sprites against an empty scene, each frame stepped, drawn and finished (glFinish), at 1280 x 720.
// Counters: fps (frames per wall-clock second, GPU work included), renderer_cpu_ms (CPU time
// inside GlRenderer::RenderFrame), draw_calls per frame.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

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

void RunFrames(benchmark::State& state, const char* scene) {
    app::HiddenGlWindow& window = Window();
    if (!window.Error().empty()) {
        state.SkipWithError(("no OpenGL window: " + window.Error()).c_str());
        return;
    }
    Engine engine;
    engine.RegisterScene("empty", BuildCamera);
    engine.RegisterScene("crowd", BuildCrowd);
    Screen::SetSize(window.Width(), window.Height());
    engine.LoadSceneNow(scene);
    app::GlRenderer renderer;
    if (!renderer.Initialize()) {
        state.SkipWithError("the renderer did not start");
        return;
    }
    // The first frame uploads meshes and textures; measure the steady state.
    engine.Step(1.f / 60.f);
    renderer.RenderFrame(engine, window.Width(), window.Height());
    window.Finish();

    double cpuMs = 0;
    int drawCalls = 0;
    for (auto _ : state) {
        engine.Step(1.f / 60.f);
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
}

void BM_EmptyScene(benchmark::State& state) {
    RunFrames(state, "empty");
}
void BM_Meshes1000Sprites500(benchmark::State& state) {
    RunFrames(state, "crowd");
}

BENCHMARK(BM_EmptyScene)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(BM_Meshes1000Sprites500)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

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
