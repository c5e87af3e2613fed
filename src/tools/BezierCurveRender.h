#pragma once
// The drag tool's line: a quadratic curve from the gun to the carried thing, bent through a
// control point, drawn by a line renderer. Shown by OnlineRender, hidden by OfflineRender.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"

namespace platform {
class LineRenderer;
class Transform;
}  // namespace platform

class BezierCurveRender : public platform::Component {
  public:
    /// The fewest vertices a curve is drawn with: its two ends.
    static constexpr std::int32_t kMinPoints = 2;

    platform::Vector3 point0{0};                      ///< curve start, world space
    platform::Vector3 point1{0};                      ///< curve end, world space
    platform::Ref<platform::Transform> controlPoint;  ///< the middle control point
    /// Line vertices; a value below kMinPoints draws kMinPoints (the straight chord).
    std::int32_t numPoints = 50;
    /// Where the curve is drawn; taken from this entity when not set.
    platform::Ref<platform::LineRenderer> lineRenderer;

    void Awake() override;

    /// Ends at pos_0 and pos_1, the control point moved to pos_z; shows the line and draws it.
    void OnlineRender(const platform::Vector3& pos_0, const platform::Vector3& pos_1,
                      const platform::Vector3& pos_z);
    /// Sizes the line to the vertex count, then draws the curve.
    void Init();
    /// Hides the line.
    void OfflineRender();
    /// Fills the line's vertices along the curve.
    void DrawBezierCurve();
    /// The quadratic curve's point at t in [0, 1] from p0 through p1 (control) to p2.
    static platform::Vector3 CalculateBezierPoint(float t, const platform::Vector3& p0,
                                                  const platform::Vector3& p1,
                                                  const platform::Vector3& p2);
    /// The vertex count actually drawn: numPoints, at least kMinPoints.
    std::int32_t DrawnPoints() const { return numPoints < kMinPoints ? kMinPoints : numPoints; }
};
