// Cost of UI layout and pointer raycasts on a HUD-sized canvas: 8 panels, each holding rows of
// nested elements, 5 levels deep and about 400 graphics in all.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace {

using namespace platform;

struct Hud {
    std::unique_ptr<Engine> engine = std::make_unique<Engine>();
    Canvas* canvas = nullptr;
    std::vector<Graphic*> graphics;

    Hud() {
        Screen::SetSize(1280, 720);
        Entity& root = engine->ActiveScene().CreateEntity("Canvas");
        canvas = &root.AddComponent<Canvas>();
        for (int p = 0; p < 8; ++p) {
            Entity& panel = Child(root, Vector2(0.125f * p, 0), Vector2(0.125f * (p + 1), 1));
            for (int r = 0; r < 10; ++r) {
                Entity& row = Child(panel, Vector2(0, 0.1f * r), Vector2(1, 0.1f * (r + 1)));
                Entity& cell = Child(row, Vector2(0.1f), Vector2(0.9f));
                Entity& icon = Child(cell, Vector2(0.2f), Vector2(0.8f));
                Child(icon, Vector2(0.4f), Vector2(0.6f));
            }
        }
        engine->Step(1.f / 60);
        graphics = canvas->GraphicsInDrawOrder();
    }

    static Entity& Child(Entity& parent, Vector2 min, Vector2 max) {
        Entity& e = parent.CreateChild("Element");
        auto& rt = e.AddComponent<RectTransform>();
        rt.anchorMin = min;
        rt.anchorMax = max;
        rt.sizeDelta = Vector2(0);
        e.AddComponent<Image>();
        return e;
    }
};

// Every graphic's screen rectangle, as a renderer asks once a frame.
void BM_LayoutAllGraphics(benchmark::State& state) {
    Hud hud;
    for (auto _ : state) {
        float sum = 0;
        for (Graphic* g : hud.graphics) sum += g->GetRectTransform()->GetScreenRect().min.x;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["graphics"] = static_cast<double>(hud.graphics.size());
}
BENCHMARK(BM_LayoutAllGraphics);

// One pointer's raycast against the whole canvas, as each press or drag does.
void BM_RaycastAll(benchmark::State& state) {
    Hud hud;
    EventSystem& events = hud.engine->System<EventSystem>();
    for (auto _ : state) benchmark::DoNotOptimize(events.RaycastAll(Vector2(500, 300)));
}
BENCHMARK(BM_RaycastAll);

}  // namespace
