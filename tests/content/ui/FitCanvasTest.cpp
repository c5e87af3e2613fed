/*
 * Loads a scene with one canvas at several screen shapes and checks that its size in layout units
 * never falls below the reference on either side and matches it on at least one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/ui/UiKit.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/ui/Canvas.h"
#include "support/EngineFixture.h"
#include "support/ScreenCase.h"

namespace {

using namespace platform;

using testing_support::ScreenCase;

class FitCanvas : public testing_support::EngineFixture,
                  public ::testing::WithParamInterface<ScreenCase> {};

// Whatever the screen's shape, the whole 1920 x 1080 layout stays on it, and one side of it
// fills the screen.
TEST_P(FitCanvas, TheWholeReferenceLayoutStaysOnScreen) {
    const ScreenCase c = GetParam();
    Screen::SetSize(c.width, c.height);
    Canvas* canvas = nullptr;
    // The builder runs during LoadSceneNow and sets the local pointer through its reference, so
    // the canvas is read only after the load.
    engine().RegisterScene("fit", [&canvas](Scene& scene) {
        canvas = content::ui::MakeCanvas(scene, "Canvas").GetComponent<Canvas>();
    });
    ASSERT_TRUE(engine().LoadSceneNow("fit"));
    Frames(1);
    // At 1024 x 768 the width is the tighter side: 1024 / 1920 = 0.533, and 768 / 0.533 gives 1920
    // x 1440.
    const Vector2 size = canvas->CanvasRect().size;
    EXPECT_GE(size.x, 1920.f - 0.5f);
    EXPECT_GE(size.y, 1080.f - 0.5f);
    EXPECT_TRUE(std::abs(size.x - 1920.f) < 0.5f || std::abs(size.y - 1080.f) < 0.5f);
    // The screen size is shared by the whole process, so it is set back for later tests.
    Screen::SetSize(1280, 720);
}

INSTANTIATE_TEST_SUITE_P(Screens, FitCanvas,
                         ::testing::Values(ScreenCase{"phone_16_by_9", 1280, 720},
                                           ScreenCase{"tablet_4_by_3", 1024, 768},
                                           ScreenCase{"phone_20_by_9", 2400, 1080},
                                           ScreenCase{"square", 800, 800}),
                         testing_support::ScreenCaseName);

}  // namespace
