/*
 * Loads PNG files from the fixture's folder with LoadPngTexture and checks both the pixels and the
 * asset registry. A good file yields a texture registered under the given name; a missing or
 * damaged one yields null and leaves the name unregistered.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/gl/GlRenderer.h"
#include "platform/core/Assets.h"
#include "platform/core/Texture.h"
#include "support/EngineFixture.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

using namespace platform;

namespace {

class LoadPng : public testing_support::EngineFixture {};

TEST_F(LoadPng, ReadsPixelsTopRowFirstAndRegistersTheTexture) {
    // 2 x 2: red, green on the top row; blue, half-transparent white below.
    const std::uint8_t px[16] = {255, 0, 0,   255, 0,   255, 0,   255,
                                 0,   0, 255, 255, 255, 255, 255, 128};
    const std::string path = (dir_ / "four.png").string();
    // The last argument is the row stride in bytes: 2 pixels x 4 channels = 8.
    ASSERT_TRUE(stbi_write_png(path.c_str(), 2, 2, 4, px, 8));

    auto t = app::LoadPngTexture(engine().GetAssets(), path, "four");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Width(), 2);
    EXPECT_EQ(t->Height(), 2);
    // Pixel y counts downwards from the top row, so (1, 0) is the green pixel and (0, 1) the blue
    // one.
    EXPECT_EQ(t->GetPixel(1, 0), Color(0, 1, 0, 1));
    EXPECT_EQ(t->GetPixel(0, 1), Color(0, 0, 1, 1));
    EXPECT_NEAR(t->GetPixel(1, 1).a, 128.f / 255.f, 1e-3f);
    EXPECT_EQ(engine().GetAssets().Get<Texture>("four"), t);
}

TEST_F(LoadPng, MissingOrDamagedFilesGiveNullAndAnError) {
    // Announced before the loads, since both failing files log this error under the same name.
    ExpectError("Texture 'bad' not loaded");
    const std::string damaged = (dir_ / "damaged.png").string();
    // Begins with the real PNG signature, so the file looks like a PNG at first and fails only in
    // what follows.
    std::ofstream(damaged) << "\x89PNG\r\n\x1a\n not really";
    for (const std::string& path : {(dir_ / "missing.png").string(), damaged}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(app::LoadPngTexture(engine().GetAssets(), path, "bad"), nullptr);
        EXPECT_FALSE(engine().GetAssets().Has<Texture>("bad"));
    }
}

}  // namespace
