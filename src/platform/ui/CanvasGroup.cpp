/*
 * Answers what the canvas groups on an entity and its ancestors add up to, and exposes alpha as an
 * animated property. The static queries share one upward walk and differ only in what they do at
 * each group.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/core/Entity.h"

namespace platform {
namespace {

// Walks the groups that apply to e, nearest first, until one ignores its parents; stops early
// when visit returns false.
template <class Fn>
void ForEachGroup(const Entity& e, Fn&& visit) {
    for (const Transform* t = &e.GetTransform(); t; t = t->Parent()) {
        for (const auto& c : t->GetEntity().Components()) {
            auto* g = dynamic_cast<CanvasGroup*>(c.get());
            if (!g || !g->Enabled()) continue;
            // The group is visited before its ignoreParentGroups is checked, so it still counts
            // itself and only those above it are left out.
            if (!visit(*g)) return;
            if (g->ignoreParentGroups) return;
        }
    }
}

}  // namespace

float CanvasGroup::EffectiveAlpha(const Entity& e) {
    float a = 1;
    ForEachGroup(e, [&](const CanvasGroup& g) {
        // Groups of 0.5 and 0.4 give 0.2; out-of-range values are clamped before they multiply.
        a *= math::Clamp01(g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const Entity& e) {
    bool ok = true;
    // The assignment is also the visitor's result, so the first group that says no ends the walk
    // with ok false.
    ForEachGroup(e, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const Entity& e) {
    bool ok = true;
    ForEachGroup(e, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

int CanvasGroup::FindAnimatedProperty(std::string_view name) const {
    return name == "alpha" ? 0 : -1;
}

float CanvasGroup::GetAnimatedProperty(int slot) const {
    return slot == 0 ? alpha : 0.f;
}

void CanvasGroup::SetAnimatedProperty(int slot, float value) {
    if (slot == 0) alpha = math::Clamp01(value);
}

}  // namespace platform
