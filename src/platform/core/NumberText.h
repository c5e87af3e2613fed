#pragma once
// Floating-point numbers to and from text, the same on every standard library: std::from_chars
// and std::to_chars where they handle floating point, a portable form where they do not (libc++
// before 14, as in the browser build).
#include <string>
#include <string_view>

namespace platform {

/// Reads the whole of text as one number in std::from_chars's general format (optional '-',
/// decimal digits with an optional fraction and exponent, or inf / nan); false, with value left
/// alone, when any character is left over, nothing is a number, or the number is out of range.
bool ParseFloat(std::string_view text, float& value);
/// As ParseFloat, for a double.
bool ParseFloat(std::string_view text, double& value);
/// The shortest text that ParseFloat reads back as exactly value ("0.1", "1e+20", "-inf").
std::string FloatText(double value);

/// The portable forms that ParseFloat and FloatText use where the standard library has no
/// floating-point <charconv>; public so that tests hold them to the standard library's results.
bool ParseFloatPortable(std::string_view text, float& value);
/// As ParseFloatPortable, for a double.
bool ParseFloatPortable(std::string_view text, double& value);
/// FloatText's portable form.
std::string FloatTextPortable(double value);

}  // namespace platform
