#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

/// Draws a polyline as a strip that always faces the camera; width and colour go linearly
/// from the first point to the last.
class LineRenderer : public Component {
  public:
    /// Number of points; growing adds points at the origin, shrinking drops the last ones.
    int PositionCount() const { return int(positions_.size()); }
    void SetPositionCount(int count);
    /// Sets point index (0 <= index < PositionCount(); other indices are ignored).
    void SetPosition(int index, const Vector3& position);
    /// Point index, or zero when out of range.
    Vector3 GetPosition(int index) const;
    /// Replaces every point (and the count).
    void SetPositions(std::vector<Vector3> positions) { positions_ = std::move(positions); }
    const std::vector<Vector3>& Positions() const { return positions_; }
    /// The points in world space: as stored when useWorldSpace, else through the transform.
    std::vector<Vector3> WorldPositions() const;
    /// The same into out, reusing its storage.
    void WorldPositions(std::vector<Vector3>& out) const;

    float startWidth = 0.1f;            ///< metres at the first point
    float endWidth = 0.1f;              ///< metres at the last point
    Color startColor = Color::White();  ///< at the first point
    Color endColor = Color::White();    ///< at the last point
    bool useWorldSpace = true;          ///< points are world positions, not local ones

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<Vector3> positions_{Vector3(0), Vector3(0, 0, 1)};
};

}  // namespace platform
