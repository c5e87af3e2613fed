/*
 * Holds the portable float parser and formatter to the results of the standard from_chars and
 * to_chars. The texts in a shared table go through both parsers, as float and as double, and both
 * the verdict and the value left behind must agree. Further tests pin overflow for the target type
 * and check that formatted doubles read back equal.
 */
#include "platform/core/NumberText.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

using platform::FloatText;
using platform::FloatTextPortable;
using platform::ParseFloat;
using platform::ParseFloatPortable;

namespace {

// The texts the game's files and command line give the parsers, and the ones they must refuse.
const char* const kTexts[] = {"0",    "-0",       "1",     "1.5",    "-2.25",  ".5",
                              "5.",   "1e3",      "1E-3",  "2.5e+2", "0.1",    "3.4028235e38",
                              "1e39", "1e-50",    "1e400", "-1e400", "1e-400", "inf",
                              "-INF", "infinity", "nan",   "",       "-",      "+1",
                              " 1",   "1 ",       "0x10",  "-0x1p3", "1e",     "1e+",
                              "abc",  "1.2.3",    "1,5",   "--1",    "e5"};

// from_chars is content with a valid prefix, so the end pointer is compared as well: "1.2.3" stops
// after "1.2" and is refused here. value is written on success alone, which makes this the model
// for leaving it untouched.
template <class T>
bool Std(const std::string& text, T& value) {
    T parsed;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
}

template <class T>
void ExpectSameAsStd(const std::string& text) {
    // No text in the table reads as 7, so a parser that writes its output before failing is
    // caught.
    T expected = 7, portable = 7;
    const bool stdOk = Std(text, expected);
    const bool portableOk = ParseFloatPortable(text, portable);
    EXPECT_EQ(portableOk, stdOk) << '"' << text << '"';
    // NaN is unequal to itself, so "nan" would fail the plain comparison below.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(portable)) << text;
    else
        EXPECT_EQ(portable, expected) << '"' << text << "\" (also untouched on failure)";
}

}  // namespace

TEST(NumberText, PortableParserReadsAndRefusesWhatFromCharsDoes) {
    for (const char* text : kTexts) {
        ExpectSameAsStd<float>(text);
        ExpectSameAsStd<double>(text);
    }
}

TEST(NumberText, ParseFloatTakesWholeNumbersOnly) {
    float f = 0;
    EXPECT_TRUE(ParseFloat("0.25", f));
    EXPECT_EQ(f, 0.25f);
    EXPECT_FALSE(ParseFloat("0.25x", f));
    // The largest float is about 3.4e38, so 1e39 is refused and f keeps 0.25, while a double takes
    // it.
    EXPECT_FALSE(ParseFloat("1e39", f));  // beyond a float
    EXPECT_EQ(f, 0.25f);
    double d = 0;
    EXPECT_TRUE(ParseFloat("1e39", d));
    EXPECT_EQ(d, 1e39);
}

TEST(NumberText, PortableTextIsTheShortestRoundTripAsToChars) {
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             100.0,
                             1e6,
                             1234567.0,
                             0.1,
                             1.0 / 3,
                             2.5e-7,
                             1e20,
                             1e21,
                             123456789012345678.0,
                             0.0001,
                             -42.125,
                             5e-324,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::infinity()};
    for (double v : values) {
        char buffer[64];
        const auto out = std::to_chars(buffer, buffer + sizeof buffer, v);
        // Without a format argument, to_chars picks the shorter of fixed and scientific notation:
        // 100 gives "100", but 1e6 gives "1e+06".
        EXPECT_EQ(FloatTextPortable(v), std::string(buffer, out.ptr)) << v;
        double back = 0;
        EXPECT_TRUE(ParseFloat(FloatText(v), back)) << v;
        EXPECT_EQ(back, v);
    }
}
