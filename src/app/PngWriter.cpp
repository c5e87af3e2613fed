/*
 * Flips a bottom-up RGBA8 image, encodes it as a PNG in memory and only then opens the target
 * file, so a wrong buffer size or a failed encoding leaves an existing file untouched.
 */
#include "app/PngWriter.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace app {

std::string WritePngBottomUp(const std::string& path, int width, int height,
                             const std::vector<std::uint8_t>& pixels) {
    if (width <= 0 || height <= 0) return "the image is empty";
    const std::size_t stride = static_cast<std::size_t>(width) * 4;
    if (pixels.size() != stride * static_cast<std::size_t>(height))
        return "the pixel buffer does not match the image size";

    std::vector<std::uint8_t> topDown(pixels.size());
    // Output row 0 takes the last input row: with height 3, rows 0, 1 and 2 come from 2, 1 and 0.
    for (int row = 0; row < height; ++row)
        std::memcpy(topDown.data() + stride * row, pixels.data() + stride * (height - 1 - row),
                    stride);

    int size = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> png(
        stbi_write_png_to_mem(topDown.data(), static_cast<int>(stride), width, height, 4, &size),
        std::free);
    if (!png) return "the PNG could not be encoded";

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return std::strerror(errno);
    const bool written = std::fwrite(png.get(), 1, size, file) == static_cast<std::size_t>(size);
    // fclose can change errno, so the reason for a short write is kept first. Buffered data may
    // fail only when fclose flushes it, hence the second check.
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written || !closed) {
        std::remove(path.c_str());
        return std::strerror(written ? errno : writeErrno);
    }
    return {};
}

}  // namespace app
