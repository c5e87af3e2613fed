/*
 * Writes tiny pixel buffers with WritePngBottomUp and decodes the result with stb_image to check
 * that rows are flipped and columns are not. The writer returns an empty string on success and a
 * message on failure, so the tests compare its result with "".
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/PngWriter.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

namespace {

// Only builds the path; no file is created, which the last check on short.png relies on.
std::filesystem::path TempPng(const char* name) {
    return std::filesystem::temp_directory_path() /
           (std::string("spawnfield-png-") +
            std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + name);
}

TEST(PngWriter, WritesGlRowsBottomUpAsATopDownImage) {
    // 2 x 3 pixels as glReadPixels gives them: the first row in memory is the bottom one.
    const int w = 2, h = 3;
    std::vector<std::uint8_t> pixels;
    const std::uint8_t rows[3][4] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}};
    for (const auto& row : rows)
        for (int x = 0; x < w; ++x) pixels.insert(pixels.end(), row, row + 4);
    pixels[4 * 1 + 3] = 128;  // bottom-right pixel half transparent, to see x is kept

    const auto path = TempPng("order.png");
    ASSERT_EQ(app::WritePngBottomUp(path.string(), w, h, pixels), "");
    int rw = 0, rh = 0, channels = 0;
    // The final 4 makes stb_image deliver four channels whatever the file holds, so the lookup
    // below can count four bytes per pixel.
    stbi_uc* read = stbi_load(path.string().c_str(), &rw, &rh, &channels, 4);
    // Removed before the assertion, so a failed decode does not leave the file behind.
    std::filesystem::remove(path);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(rw, w);
    EXPECT_EQ(rh, h);
    // Index of a channel in a top-down image: at(0, 2, 0) reads byte (2 * 2 + 0) * 4 = 16, the
    // start of the bottom row.
    auto at = [&](int x, int y, int c) { return int(read[(y * w + x) * 4 + c]); };
    EXPECT_EQ(at(0, 0, 2), 255) << "top row is the last row read (blue)";
    EXPECT_EQ(at(0, 1, 1), 255) << "middle row green";
    EXPECT_EQ(at(0, 2, 0), 255) << "bottom row red";
    EXPECT_EQ(at(1, 2, 3), 128) << "bottom-right alpha";
    EXPECT_EQ(at(0, 2, 3), 255);
    stbi_image_free(read);
}

TEST(PngWriter, ReportsWhatWentWrongInsteadOfWriting) {
    // Sixteen bytes are exactly 2 x 2 pixels, so the first call can fail only on its folder; 3 x 2
    // would need 24.
    const std::vector<std::uint8_t> four(4 * 4, 0);
    EXPECT_NE(app::WritePngBottomUp("/nonexistent-folder/x.png", 2, 2, four), "");
    EXPECT_NE(app::WritePngBottomUp(TempPng("short.png").string(), 3, 2, four), "")
        << "buffer too small for 3 x 2";
    EXPECT_NE(app::WritePngBottomUp(TempPng("empty.png").string(), 0, 2, four), "");
    EXPECT_FALSE(std::filesystem::exists(TempPng("short.png")));
}

}  // namespace
