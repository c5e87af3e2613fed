/*
 * Checks that asking again for the same map picture, icon or shape gives back the same sprite, and
 * that names other than the five maps give null.
 */
#include <gtest/gtest.h>

#include "content/ui/UiArt.h"
#include "platform/core/Texture.h"
#include "support/EngineFixture.h"

namespace {

using namespace content::ui;

using UiArt = testing_support::EngineFixture;

TEST_F(UiArt, SpritesAreMadeOnceAndSharedByEveryLaterScene) {
    EXPECT_EQ(MapPicture("Game_3"), MapPicture("Game_3"));
    EXPECT_EQ(IconSprite(Icon::Home), IconSprite(Icon::Home));
    // Shapes differ by size and colour, and are painted at exactly the size asked for.
    const auto white = ShapeSprite(Shape::Button, 300, 120, 24);
    // Only the colour differs from the white shape, so colour alone must make a separate sprite.
    const auto red = ShapeSprite(Shape::Button, 300, 120, 24, platform::Color(1, 0, 0));
    EXPECT_NE(white, red);
    // Asked for after the red one, to show that it did not replace the white.
    EXPECT_EQ(white, ShapeSprite(Shape::Button, 300, 120, 24));
    EXPECT_EQ(red->NativeSize(), platform::Vector2(300, 120));
    EXPECT_EQ(red->texture->Width(), 300);
}

TEST_F(UiArt, OnlyTheFiveMapsHavePictures) {
    for (const char* name : {"Game_1", "Game_2", "Game_3", "Game_4", "Game_5"})
        EXPECT_NE(MapPicture(name), nullptr) << name;
    EXPECT_EQ(MapPicture("GameMenu"), nullptr);
    EXPECT_EQ(MapPicture(""), nullptr);
}

}  // namespace
