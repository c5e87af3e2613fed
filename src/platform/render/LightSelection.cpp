/*
 * Makes three passes over the light list, each limited to the slots that the earlier ones left, so
 * an early group can crowd out a later one entirely. Directional lights go straight into the
 * output; flashes and steady lights are each gathered in a Nearest buffer on the stack and then
 * copied in behind.
 */
#include "platform/render/LightSelection.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/render/Light.h"

namespace platform {

namespace {

// The nearest lights of one kind, kept sorted in a fixed buffer.
struct Nearest {
    const Light* light[kMaxSelectedLights];
    float distance[kMaxSelectedLights];
    int count = 0;
    int capacity = 0;

    void Offer(const Light* l, float d) {
        // At equal distance the earlier light stays. Capacity 0 is tested first because there is
        // then no last distance to read.
        if (count == capacity && (capacity == 0 || d >= distance[count - 1])) return;
        // A full buffer gives up its farthest entry: with 2, 5, 9 at capacity 3, an offer of 4
        // overwrites the 9 and leaves 2, 4, 5.
        int i = count < capacity ? count++ : count - 1;
        while (i > 0 && distance[i - 1] > d) {
            light[i] = light[i - 1];
            distance[i] = distance[i - 1];
            --i;
        }
        light[i] = l;
        distance[i] = d;
    }
};

bool GivesLight(const Light& l) {
    if (l.CurrentIntensity() <= 0.f) return false;
    return l.type == Light::Type::Directional || l.range > 0.f;
}

}  // namespace

int SelectLights(const std::vector<Light*>& lights, const Vector3& viewer,
                 std::span<const Light*> out) {
    const int max = std::min(int(out.size()), kMaxSelectedLights);
    int count = 0;
    for (const Light* l : lights)
        if (count < max && l->type == Light::Type::Directional && GivesLight(*l)) out[count++] = l;

    Nearest flashes, steady;
    flashes.capacity = max - count;
    for (const Light* l : lights)
        if (l->type != Light::Type::Directional && l->flash && GivesLight(*l))
            flashes.Offer(l, glm::distance(l->GetTransform().Position(), viewer));
    for (int i = 0; i < flashes.count; ++i) out[count++] = flashes.light[i];

    steady.capacity = max - count;
    for (const Light* l : lights)
        if (l->type != Light::Type::Directional && !l->flash && GivesLight(*l))
            steady.Offer(l, glm::distance(l->GetTransform().Position(), viewer));
    for (int i = 0; i < steady.count; ++i) out[count++] = steady.light[i];
    return count;
}

}  // namespace platform
