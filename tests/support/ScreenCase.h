#pragma once
// A screen size for tests run over several screen shapes, named so that each case reads as the
// shape it stands for.
#include <ostream>
#include <string>

#include <gtest/gtest.h>

namespace testing_support {

struct ScreenCase {
    const char* name;
    int width, height;
};

inline void PrintTo(const ScreenCase& c, std::ostream* os) {
    *os << c.name << " " << c.width << "x" << c.height;
}

/// Case names for INSTANTIATE_TEST_SUITE_P: the screen's name.
inline std::string ScreenCaseName(const ::testing::TestParamInfo<ScreenCase>& info) {
    return info.param.name;
}

}  // namespace testing_support
