/*
 * Computes a sprite's local rectangle and keeps the renderer listed in its engine's RenderWorld
 * while enabled.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/core/Engine.h"
#include "platform/render/RenderWorld.h"

namespace platform {

void SpriteRenderer::LocalRect(Vector2& min, Vector2& max) const {
    if (!sprite) {
        min = max = Vector2(0);
        return;
    }
    float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : 100.f;
    Vector2 size = sprite->NativeSize() / ppu;
    // A native size of 200 x 100 at 100 pixels per unit with pivot (0.5, 0) spans (-1, 0) to (1,
    // 1).
    min = -sprite->pivot * size;
    max = min + size;
}

void SpriteRenderer::OnEnable() {
    GetEngine().System<RenderWorld>().Add(*this);
}
void SpriteRenderer::OnDisable() {
    GetEngine().System<RenderWorld>().Remove(*this);
}

}  // namespace platform
