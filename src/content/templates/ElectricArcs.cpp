#include "content/templates/ElectricArcs.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Entity.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"

namespace content::templates {

using namespace platform;

namespace {
constexpr float kCoreWidth = 0.045f;  // metres
constexpr float kGlowWidth = 0.2f;
const Color kCoreStart{0.9f, 0.97f, 1.f, 1};
const Color kCoreEnd{0.55f, 0.8f, 1.f, 1};
const Color kGlow{0.4f, 0.7f, 1.f, 0.45f};
constexpr float kMinTurn = 0.5f;  // radians an arc runs around the body, at least
constexpr float kMaxTurn = 1.8f;
constexpr float kMaxRise = 0.6f;  // metres an arc climbs or drops end to end, at most
constexpr float kLowest = 0.05f;  // metres above the feet an arc keeps, at least

LineRenderer& AddLine(Entity& holder, float width, Color start, Color end) {
    auto& line = holder.AddComponent<LineRenderer>();
    line.useWorldSpace = false;
    line.startWidth = line.endWidth = width;
    line.startColor = start;
    line.endColor = end;
    return line;
}
}  // namespace

void ElectricArcs::Awake() {
    // Where the body stands when the visual first shows is mixed in, so two NPCs infected at
    // once do not crackle in step.
    const Vector3 at = GetTransform().Position();
    const auto cm = [](float v) { return static_cast<std::uint64_t>(std::llround(v * 100.f)); };
    random_ = RandomGenerator(salt ^ (cm(at.x) * 0x9E3779B97F4A7C15ULL) ^ cm(at.z));
    for (int i = 0; i < arcs; ++i) {
        // Core and glow on two entities: one entity draws one line.
        Entity& glow = GetEntity().CreateChild("Arc " + std::to_string(i));
        Entity& core = glow.CreateChild("Core");
        glow.SetLayer(GetEntity().Layer());
        core.SetLayer(GetEntity().Layer());
        arcs_.push_back({&AddLine(core, kCoreWidth, kCoreStart, kCoreEnd),
                         &AddLine(glow, kGlowWidth, kGlow, kGlow)});
    }
    Redraw();
}

void ElectricArcs::Update() {
    clock_ += Time::DeltaTime();
    if (clock_ < redrawEvery) return;
    clock_ = 0;
    Redraw();
}

void ElectricArcs::Redraw() {
    const int n = std::max(points, 2);
    std::vector<Vector3> path(static_cast<std::size_t>(n));
    for (Arc& arc : arcs_) {
        if (!arc.core || !arc.glow) continue;
        const bool dark = random_.Next01() < blinkChance;
        const float a0 = random_.Range(0.f, 2.f * math::kPi);
        const float turn = random_.Range(kMinTurn, kMaxTurn) * (random_.Next01() < 0.5f ? -1 : 1);
        const float y0 = random_.Range(0.1f * height, 0.95f * height);
        const float y1 = std::clamp(y0 + random_.Range(-kMaxRise, kMaxRise), kLowest, height);
        for (int k = 0; k < n; ++k) {
            const float t = float(k) / float(n - 1);
            const bool inner = k > 0 && k < n - 1;
            const float a = a0 + turn * t;
            const float r = radius + (inner ? random_.Range(-jitter, jitter) : 0.f);
            // Never below the feet (an arc into the floor would be cut off) nor above height.
            const float y =
                std::clamp(y0 + (y1 - y0) * t + (inner ? random_.Range(-jitter, jitter) : 0.f),
                           kLowest, height);
            path[static_cast<std::size_t>(k)] = {std::sin(a) * r, y, std::cos(a) * r};
        }
        arc.core->SetPositions(path);
        arc.glow->SetPositions(path);
        arc.core->startWidth = arc.core->endWidth = dark ? 0.f : kCoreWidth;
        arc.glow->startWidth = arc.glow->endWidth = dark ? 0.f : kGlowWidth;
    }
}

}  // namespace content::templates
