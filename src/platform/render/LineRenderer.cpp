/*
 * Stores a polyline's points and hands them out in world space, and is registered with RenderWorld
 * while enabled. Local points go through the transform on each request, so a moved entity needs no
 * change to the stored points.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Transform.h"
#include "platform/render/RenderWorld.h"

namespace platform {

void LineRenderer::SetPositionCount(int count) {
    // A negative count is taken as 0; cast directly to std::size_t it would become a huge size.
    positions_.resize(std::size_t(std::max(count, 0)), Vector3(0));
}

void LineRenderer::SetPosition(int index, const Vector3& position) {
    if (index >= 0 && index < PositionCount()) positions_[std::size_t(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? positions_[std::size_t(index)] : Vector3(0);
}

std::vector<Vector3> LineRenderer::WorldPositions() const {
    std::vector<Vector3> out;
    WorldPositions(out);
    return out;
}

void LineRenderer::WorldPositions(std::vector<Vector3>& out) const {
    out.clear();
    if (useWorldSpace) {
        out.assign(positions_.begin(), positions_.end());
        return;
    }
    for (const Vector3& p : positions_) out.push_back(GetTransform().TransformPoint(p));
}

void LineRenderer::OnEnable() {
    GetEngine().System<RenderWorld>().Add(*this);
}
void LineRenderer::OnDisable() {
    GetEngine().System<RenderWorld>().Remove(*this);
}

}  // namespace platform
