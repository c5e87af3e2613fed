#include "platform/core/NumberText.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>
#include <version>

namespace platform {
namespace {

// std::from_chars takes no leading space or '+' and, in the general format, no hexadecimal;
// strtod would take all three.
bool PlainNumber(std::string_view text) {
    if (text.empty()) return false;
    std::string_view body = text.front() == '-' ? text.substr(1) : text;
    if (body.empty()) return false;
    const char c = body.front();
    if (c == '.' || (c >= '0' && c <= '9')) {
        if (body.size() >= 2 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) return false;
        return true;
    }
    return c == 'i' || c == 'I' || c == 'n' || c == 'N';
}

template <class T>
bool Portable(std::string_view text, T& value) {
    if (!PlainNumber(text)) return false;
    const std::string copy(text);  // strtod needs the terminating zero
    char* end = nullptr;
    errno = 0;
    T parsed;
    if constexpr (sizeof(T) == sizeof(float))
        parsed = std::strtof(copy.c_str(), &end);
    else
        parsed = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    // Out of range is an overflow, or an underflow that lost the number altogether.
    if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return false;
    value = parsed;
    return true;
}

template <class T>
bool Parse(std::string_view text, T& value) {
#if defined(__cpp_lib_to_chars)
    T parsed;
    const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), parsed);
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    value = parsed;
    return true;
#else
    return Portable(text, value);
#endif
}

}  // namespace

bool ParseFloat(std::string_view text, float& value) {
    return Parse(text, value);
}
bool ParseFloat(std::string_view text, double& value) {
    return Parse(text, value);
}
bool ParseFloatPortable(std::string_view text, float& value) {
    return Portable(text, value);
}
bool ParseFloatPortable(std::string_view text, double& value) {
    return Portable(text, value);
}

std::string FloatTextPortable(double value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
    // The fewest significant digits that read back exactly, then the shorter of the plain and
    // the exponent form, the plain one on a tie (as std::to_chars chooses).
    char exp[64];
    int digits = 1;
    for (; digits <= 17; ++digits) {
        std::snprintf(exp, sizeof exp, "%.*e", digits - 1, value);
        if (std::strtod(exp, nullptr) == value) break;
    }
    const int exponent = std::atoi(std::strchr(exp, 'e') + 1);
    char plain[400];
    std::snprintf(plain, sizeof plain, "%.*f", std::max(0, digits - 1 - exponent), value);
    const std::string plainText = plain, expText = exp;
    if (std::strtod(plain, nullptr) == value && plainText.size() <= expText.size())
        return plainText;
    return expText;
}

std::string FloatText(double value) {
#if defined(__cpp_lib_to_chars)
    char text[64];
    const auto out = std::to_chars(text, text + sizeof text, value);
    return std::string(text, out.ptr);
#else
    return FloatTextPortable(value);
#endif
}

}  // namespace platform
