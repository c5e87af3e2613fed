#include "platform/ui/PointerRelease.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {
// How many PointerRelease components of an engine are active and enabled; the lifecycle pairs
// every OnEnable with one OnDisable, also when the entity is destroyed or its scene unloads.
class PointerReleases : public EngineSystem {
  public:
    explicit PointerReleases(Engine&) {}
    int live = 0;
};
}  // namespace

void PointerRelease::OnEnable() {
    ++GetEngine().System<PointerReleases>().live;
}

void PointerRelease::OnDisable() {
    --GetEngine().System<PointerReleases>().live;
}

bool PointerRelease::Wanted() {
    Engine* engine = Engine::CurrentOrNull();
    return engine && engine->System<PointerReleases>().live > 0;
}

}  // namespace platform
