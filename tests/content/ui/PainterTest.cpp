#include <gtest/gtest.h>

#include "content/ui/Painter.h"
#include "platform/core/Texture.h"

namespace {

using content::ui::Painter;
using platform::Color;

// Alpha of the painted pixel at x, y.
float AlphaAt(const Painter& p, int x, int y) {
    return p.At(x, y).a;
}

TEST(Painter, ShapesAreOpaqueInsideClearOutsideAndSoftOnTheirEdge) {
    Painter p(64, 64);
    p.Circle(32, 32, 20.25f, Color::White());
    EXPECT_FLOAT_EQ(AlphaAt(p, 32, 32), 1.f);
    EXPECT_FLOAT_EQ(AlphaAt(p, 2, 2), 0.f);
    // The rim runs through the pixel whose centre is x = 52.5.
    const float rim = AlphaAt(p, 52, 32);
    EXPECT_GT(rim, 0.f);
    EXPECT_LT(rim, 1.f);
}

TEST(Painter, ConcavePolygonsLeaveTheirNotchesClear) {
    Painter p(128, 128);
    p.Star(64, 64, 60, 24, Color::White());
    EXPECT_FLOAT_EQ(AlphaAt(p, 64, 64), 1.f);  // centre
    EXPECT_FLOAT_EQ(AlphaAt(p, 64, 10), 1.f);  // inside the top point
    // Straight below the centre lies the notch between the two lower points.
    EXPECT_FLOAT_EQ(AlphaAt(p, 64, 110), 0.f);
}

TEST(Painter, BlendingOverClearKeepsTheColourAndPunchingTakesAlphaAway) {
    Painter p(16, 16);
    p.Blend(3, 3, Color(1, 0, 0, 1), 0.5f);
    const Color c = p.At(3, 3);
    // No dark fringe: a half-covered red pixel over clear is red at half alpha.
    EXPECT_FLOAT_EQ(c.r, 1.f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
    p.RoundedRect(0, 0, 16, 16, 4, Color::White());
    p.PunchCircle(8, 8, 4);
    EXPECT_FLOAT_EQ(AlphaAt(p, 8, 8), 0.f);
    EXPECT_FLOAT_EQ(AlphaAt(p, 8, 1), 1.f);
}

TEST(Painter, TexturesHoldTheImageRowsFromTheTop) {
    Painter p(4, 2);
    p.Blend(0, 0, Color(0, 0, 1, 1));
    const auto texture = p.ToTexture("t");
    ASSERT_EQ(texture->Width(), 4);
    ASSERT_EQ(texture->Height(), 2);
    EXPECT_EQ(texture->GetPixel(0, 0), Color(0, 0, 1, 1));
    EXPECT_EQ(texture->GetPixel(0, 1).a, 0.f);
}

}  // namespace
