#include "platform/render/Light.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderWorld.h"

namespace platform {

void Light::OnEnable() {
    GetEngine().System<RenderWorld>().Add(*this);
}
void Light::OnDisable() {
    GetEngine().System<RenderWorld>().Remove(*this);
}

}  // namespace platform
