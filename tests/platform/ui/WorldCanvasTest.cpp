#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/core/Transform.h"
#include "platform/ui/EventSystem.h"

namespace ui_test {
namespace {

void ExpectPoint(const Vector3& got, const Vector3& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// A 200 x 50 unit panel at (1, 2, 3), 1 cm per unit, pivot at its bottom centre, turned
// 90 degrees about y (its x axis now points along -z).
class WorldCanvasTest : public UiFixture {
  protected:
    Canvas& Panel() {
        Canvas& c = MakeCanvas("Panel", 0);
        c.renderMode = Canvas::RenderMode::WorldSpace;
        auto& rt = c.GetEntity().AddComponent<RectTransform>();
        rt.sizeDelta = Vector2(200, 50);
        rt.pivot = Vector2(0.5f, 0);
        Transform& t = c.GetTransform();
        t.SetPosition(Vector3(1, 2, 3));
        t.SetRotation(math::AngleAxis(90, math::kUp));
        t.SetLocalScale(Vector3(0.01f));
        return c;
    }
};

TEST_F(WorldCanvasTest, CornersComeFromTheTransformTheRectAndThePivot) {
    Canvas& panel = Panel();
    struct Case {
        const char* name;
        bool facing;
        Vector3 corners[4];  // bottom left, top left, top right, bottom right
    };
    // Own rotation: local x in [-1, 1] m runs along -z, so the left edge is at z = 3 + 1.
    // Facing an unturned camera, x stays x.
    const Case cases[] = {
        {"its_own_rotation", false, {{1, 2, 4}, {1, 2.5f, 4}, {1, 2.5f, 2}, {1, 2, 2}}},
        {"turned_to_the_camera", true, {{0, 2, 3}, {0, 2.5f, 3}, {2, 2.5f, 3}, {2, 2, 3}}},
    };
    const Quaternion camera = math::Identity();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto corners = panel.WorldCorners(c.facing ? &camera : nullptr);
        for (int i = 0; i < 4; ++i) ExpectPoint(corners[i], c.corners[i], "corner");
    }
}

TEST_F(WorldCanvasTest, ElementsLayOutInCanvasUnitsWhateverTheScreenAndGetNoPointers) {
    Canvas& panel = Panel();
    Entity& fill = Element(panel.GetEntity(), "Fill", 10, 5, 100, 20);
    const Vector3 bottomLeft = panel.PlaneToWorld() * Vector4(10, 5, 0, 1);
    ExpectPoint(bottomLeft, Vector3(1, 2.05f, 3.9f), "the fill's corner in the world");
    const ScreenRect r = fill.GetComponent<RectTransform>()->GetScreenRect();
    EXPECT_EQ(r, (ScreenRect{{10, 5}, {100, 20}}));
    Screen::SetSize(640, 360);
    EXPECT_EQ(fill.GetComponent<RectTransform>()->GetScreenRect(), r) << "no screen scaling";

    auto& events = EventSystem::Current();
    EXPECT_TRUE(events.RaycastAll(Vector2(50, 10)).empty()) << "the panel is not on the screen";
    ASSERT_EQ(events.WorldCanvases().size(), 1u);
    EXPECT_EQ(events.CanvasesInDrawOrder().size(), 1u) << "only the fixture's screen canvas";
    panel.renderMode = Canvas::RenderMode::ScreenSpaceOverlay;
    EXPECT_EQ(events.RaycastAll(Vector2(50, 10)).size(), 1u) << "on the screen it is hit";
}

}  // namespace
}  // namespace ui_test
