/*
 * Samples a quadratic curve into a line renderer's vertices. OnlineRender stores the ends, moves
 * the control point and enables the line, then Init sizes it and DrawBezierCurve fills it. The
 * curve does not follow later movement by itself: new positions need another call.
 */
#include "tools/BezierCurveRender.h"

#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"

void BezierCurveRender::Awake() {
    // A renderer assigned beforehand is kept.
    if (!lineRenderer)
        lineRenderer =
            platform::Ref<platform::LineRenderer>(GetComponent<platform::LineRenderer>());
}

void BezierCurveRender::OnlineRender(const platform::Vector3& pos_0, const platform::Vector3& pos_1,
                                     const platform::Vector3& pos_z) {
    // The ends and the control point must be set before Init, which draws from them.
    point0 = pos_0;
    point1 = pos_1;
    if (controlPoint) controlPoint->SetPosition(pos_z);
    if (lineRenderer) lineRenderer->SetEnabled(true);
    Init();
}

void BezierCurveRender::Init() {
    if (lineRenderer) lineRenderer->SetPositionCount(DrawnPoints());
    DrawBezierCurve();
}

void BezierCurveRender::OfflineRender() {
    if (lineRenderer) lineRenderer->SetEnabled(false);
}

void BezierCurveRender::DrawBezierCurve() {
    platform::LineRenderer* line = lineRenderer.Get();
    if (!line) return;
    // Without a control point the curve bends through its chord's middle: a straight line.
    const platform::Vector3 control =
        controlPoint ? controlPoint->Position() : (point0 + point1) * 0.5f;
    const std::int32_t n = DrawnPoints();
    // Keeps a direct call correct after numPoints has changed without Init.
    if (line->PositionCount() != n) line->SetPositionCount(n);
    // A count below two would divide by zero at t = i / (n - 1): it is drawn as the two ends.
    for (std::int32_t i = 0; i < n; ++i) {
        // With 50 points, i = 0 gives t = 0 and i = 49 gives t = 1, so both ends are met.
        const float t = float(i) / float(n - 1);
        line->SetPosition(i, CalculateBezierPoint(t, point0, control, point1));
    }
}

platform::Vector3 BezierCurveRender::CalculateBezierPoint(float t, const platform::Vector3& p0,
                                                          const platform::Vector3& p1,
                                                          const platform::Vector3& p2) {
    const float u = 1.f - t;
    // The weights sum to 1. At t = 0.5 they are 0.25, 0.5 and 0.25, so a control point 4 above the
    // chord's middle lifts the curve by 2.
    return u * u * p0 + 2.f * u * t * p1 + t * t * p2;
}
