#pragma once
// Checks a vector against an expected one axis by axis, so a failure names the axis.
#include <gtest/gtest.h>

#include "platform/core/Math.h"

namespace testing_support {

inline void ExpectNear(const platform::Vector3& actual, const platform::Vector3& expected,
                       float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

}  // namespace testing_support
