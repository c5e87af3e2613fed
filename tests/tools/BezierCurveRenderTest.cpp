// The drag line's curve: its vertices for a table of counts, the degenerate ones included, and
// the line shown and hidden.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "support/EngineFixture.h"
#include "tools/BezierCurveRender.h"

namespace {

using platform::Vector3;

// One row of the table. The size of expected is also the vertex count the line must have, which
// differs from numPoints for counts below two.
struct CurveCase {
    const char* name;
    int numPoints;
    std::vector<Vector3> expected;
};

// From (0, 0, 0) through the control point (0, 2, 0) to (4, 0, 0): the point at t is
// (4 t^2, 4 t (1 - t), 0).
const Vector3 kStart(0), kControl(0, 2, 0), kEnd(4, 0, 0);

class CurveTest : public testing_support::EngineFixture,
                  public testing::WithParamInterface<CurveCase> {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Entity& e = engine().ActiveScene().CreateEntity("Line");
        line = &e.AddComponent<platform::LineRenderer>();
        curve = &e.AddComponent<BezierCurveRender>();
        curve->controlPoint = &e.CreateChild("Control").GetTransform();
    }
    platform::LineRenderer* line = nullptr;
    BezierCurveRender* curve = nullptr;
};

TEST_P(CurveTest, TheVerticesRunAlongTheCurveFromEndToEnd) {
    curve->numPoints = GetParam().numPoints;
    // Switched off first, so that the check after OnlineRender proves that the call itself shows
    // the line.
    line->SetEnabled(false);
    curve->OnlineRender(kStart, kEnd, kControl);
    EXPECT_TRUE(line->Enabled());
    EXPECT_EQ(curve->controlPoint->Position(), kControl);
    const auto& expected = GetParam().expected;
    // Stops the test on a wrong count, because the loop below reads one vertex for each expected
    // point.
    ASSERT_EQ(line->PositionCount(), int(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(platform::math::Distance(line->GetPosition(int(i)), expected[i]), 0, 1e-5f)
            << "vertex " << i;
    curve->OfflineRender();
    EXPECT_FALSE(line->Enabled());
}

// Works out the expected vertices from the formula above instead of from the class under test. n
// must be at least 2, since n - 1 is the divisor. For n = 3 the middle vertex has t = 0.5, which
// gives (1, 1, 0).
std::vector<Vector3> Sampled(int n) {
    std::vector<Vector3> out;
    for (int i = 0; i < n; ++i) {
        const float t = float(i) / float(n - 1);
        out.emplace_back(4 * t * t, 4 * t * (1 - t), 0);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Counts, CurveTest,
    testing::Values(CurveCase{"fifty_by_default", 50, Sampled(50)},
                    CurveCase{
                        "three_give_the_ends_and_the_middle", 3, {kStart, Vector3(1, 1, 0), kEnd}},
                    CurveCase{"two_give_the_ends", 2, {kStart, kEnd}},
                    CurveCase{"one_is_drawn_as_the_two_ends", 1, {kStart, kEnd}},
                    CurveCase{"zero_is_drawn_as_the_two_ends", 0, {kStart, kEnd}},
                    CurveCase{"a_negative_count_is_drawn_as_the_two_ends", -3, {kStart, kEnd}}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs without a parameter, so GetParam must not be used here.
TEST_F(CurveTest, TheLineIsFoundOnItsOwnEntityAndWithoutAControlPointTheCurveIsStraight) {
    platform::Entity& e = engine().ActiveScene().CreateEntity("Bare");
    auto& own = e.AddComponent<platform::LineRenderer>();
    auto& bare = e.AddComponent<BezierCurveRender>();
    bare.numPoints = 5;
    // The test never assigns lineRenderer, so a match shows that the component found it by itself.
    ASSERT_EQ(bare.lineRenderer.Get(), &own);
    bare.OnlineRender(kStart, kEnd, kControl);
    ASSERT_EQ(own.PositionCount(), 5);
    // Vertex 2 of 5 lies at t = 0.5, halfway between (0, 0, 0) and (4, 0, 0). Had the control
    // point passed in been used, the vertex would be (1, 1, 0).
    EXPECT_EQ(own.GetPosition(2), Vector3(2, 0, 0));
}

}  // namespace
