#include <gtest/gtest.h>
#include "platform/core/Math.h"
TEST(Math, Placeholder) { EXPECT_EQ(platform::math::Clamp01(2.f), 1.f); }
