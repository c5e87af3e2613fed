#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace app {

/// Writes RGBA8 pixels stored bottom row first (as OpenGL reads them) to a top-down PNG.
/// pixels holds width * height * 4 bytes. Returns "" on success, else what went wrong.
std::string WritePngBottomUp(const std::string& path, int width, int height,
                             const std::vector<std::uint8_t>& pixels);

}  // namespace app
