/*
 * Measures the running game and writes the result as text on a panel that can be switched on and
 * off. Each update smooths the frame time, even while the panel is hidden, so the rate is already
 * settled when it opens. While the panel shows, a timer on unscaled time decides when Read gathers
 * the figures and Format turns them into the text.
 */
#include "content/ui/StatsOverlay.h"

#include <cstdio>

#include "npc/NPC_Charater_Control.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/nav/NavigationSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/ui/Text.h"
#include "spawn/PoolingManager.h"

namespace content::ui {
namespace {

constexpr float kRefreshEvery = 0.25f;  // real seconds between two texts
constexpr float kSmoothing = 0.1f;      // share of a new frame time in the smoothed one

int Alive(const PoolingManager::EntityList& side) {
    int alive = 0;
    for (const auto& e : side) {
        // Empty references and inactive entities in a pool's list don't count.
        if (!e || !e->ActiveInHierarchy()) continue;
        const auto* c = e->GetComponent<NPC_Charater_Control>();
        // Adds 1 or 0; an entity without the control component adds 0.
        alive += c && c->stateNPC != StateNPC::die;
    }
    return alive;
}

}  // namespace

void StatsOverlay::Toggle() {
    if (panel) panel->SetActive(!panel->ActiveSelf());
    sinceRefresh_ = kRefreshEvery;  // the text is up to date at once
}

bool StatsOverlay::Shown() const {
    return panel && panel->ActiveSelf();
}

StatsOverlay::Figures StatsOverlay::Read() const {
    platform::Engine& engine = GetEngine();
    const platform::FrameTimings& t = engine.LastFrameTimings();
    Figures f;
    // Stays 0 until a frame time above zero has arrived, which avoids a division by zero.
    f.framesPerSecond = smoothedDelta_ > 0 ? 1.f / smoothedDelta_ : 0;
    f.frameMs = t.frame + t.draw;
    f.gameMs = t.game;
    f.physicsMs = engine.SystemMilliseconds<platform::PhysicsWorld>();
    f.navigationMs = engine.SystemMilliseconds<platform::NavigationSystem>();
    f.drawMs = t.draw;
    // Without a pooling manager the three counts keep their 0.
    if (const PoolingManager* pools = PoolingManager::ins.Get()) {
        f.enemies = Alive(pools->npcpool);
        f.nextbots = Alive(pools->nextboxpool);
        f.allies = Alive(pools->allypool);
    }
    return f;
}

std::string StatsOverlay::Format(const Figures& f) {
    char line[320];
    std::snprintf(line, sizeof line,
                  "%.0f FPS   frame %.2f ms\n"
                  "NPCs: %d enemies, %d nextbots, %d allies\n"
                  "AI %.2f   physics %.2f   nav %.2f   draw %.2f ms",
                  double(f.framesPerSecond), f.frameMs, f.enemies, f.nextbots, f.allies, f.gameMs,
                  f.physicsMs, f.navigationMs, f.drawMs);
    return line;
}

void StatsOverlay::Start() {
    if (panel) panel->SetActive(false);
}

void StatsOverlay::Update() {
    if (platform::Input::GetKeyDown(platform::KeyCode::F3)) Toggle();
    const float dt = platform::Time::UnscaledDeltaTime();
    // The first positive frame time is taken whole; later ones move the average a tenth of the
    // way: 0.020 followed by a 0.010 frame gives 0.019, about 53 FPS.
    if (dt > 0)
        smoothedDelta_ =
            smoothedDelta_ > 0 ? smoothedDelta_ + (dt - smoothedDelta_) * kSmoothing : dt;
    if (!Shown() || !text) return;
    sinceRefresh_ += dt;
    if (sinceRefresh_ < kRefreshEvery) return;
    sinceRefresh_ = 0;
    text->SetText(Format(Read()));
}

}  // namespace content::ui
