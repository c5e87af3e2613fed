/*
 * Checks how a camera maps between world, screen and clip space, and which camera counts as the
 * main one. Known points worked out by hand pin the mapping down first; round trips then test that
 * the ray and point functions undo each other, and the matrices are held against the same screen
 * points. Screen points carry pixels in x and y, with y growing upwards, and the distance along
 * the view direction in z. The pixel numbers rest on a 1280 x 720 screen, so the test that resizes
 * it sets that size again at the end.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"
#include "support/EngineFixture.h"

using namespace platform;

namespace {

// Compares component by component, so a failure names the axis that is off; tol applies to each
// axis, not to the distance.
void ExpectNear(const Vector3& a, const Vector3& b, float tol, const char* what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

class Cameras : public testing_support::EngineFixture {
  protected:
    // Adds a new entity on each call. Cameras made earlier in a loop stay in the scene, so the
    // tests use the returned reference and not a lookup.
    Camera& MakeCamera(const std::string& name, Vector3 pos = Vector3(0),
                       Vector3 euler = Vector3(0)) {
        Entity& e = engine().ActiveScene().CreateEntity(name);
        e.GetTransform().SetPosition(pos);
        e.GetTransform().SetEulerAngles(euler);
        return e.AddComponent<Camera>();
    }
};

// Expected screen points worked out by hand from the frustum: at distance d a perspective view
// spans d * tan(fov / 2) vertically each way, an orthographic one its size.
struct KnownPoint {
    const char* name;
    bool orthographic;
    // The vertical field of view in degrees for a perspective camera, or half the view's height in
    // metres for an orthographic one.
    float fovOrSize;
    Vector3 cameraPos, cameraEuler, world;
    Vector3 screen;  // 1280 x 720
};

// In the first case tan(45 degrees) is 1, so at one metre the view reaches 1 up and 16 / 9 to the
// right, which is the corner (1280, 720). In the last, size 2 reaches 2 * 16 / 9 to the left, and
// the point at z = 1 is 2 m from the camera at z = -1.
const KnownPoint kKnown[] = {
    {"perspective 90 degrees: the top right corner at one metre",
     false,
     90.f,
     {0, 0, 0},
     {0, 0, 0},
     {16.f / 9.f, 1, 1},
     {1280, 720, 1}},
    {"perspective: a point straight ahead lands in the centre at its distance",
     false,
     60.f,
     {1, 2, 3},
     {0, 0, 0},
     {1, 2, 13},
     {640, 360, 10}},
    {"perspective camera turned to +x sees +x ahead",
     false,
     60.f,
     {0, 0, 0},
     {0, 90, 0},
     {5, 0, 0},
     {640, 360, 5}},
    {"perspective camera looking down (+90 pitch) sees the floor below it",
     false,
     60.f,
     {0, 10, 0},
     {90, 0, 0},
     {0, 0, 0},
     {640, 360, 10}},
    {"orthographic size 5: top edge five metres up at any distance",
     true,
     5.f,
     {0, 0, 0},
     {0, 0, 0},
     {0, 5, 40},
     {640, 720, 40}},
    {"orthographic: left edge at size times aspect",
     true,
     2.f,
     {0, 0, -1},
     {0, 0, 0},
     {-2.f * 16.f / 9.f, 0, 1},
     {0, 360, 2}},
};

TEST_F(Cameras, WorldToScreenPointMatchesHandWorkedFrustum) {
    for (const KnownPoint& k : kKnown) {
        SCOPED_TRACE(k.name);
        Camera& cam = MakeCamera(k.name, k.cameraPos, k.cameraEuler);
        cam.SetOrthographic(k.orthographic);
        if (k.orthographic)
            cam.SetOrthographicSize(k.fovOrSize);
        else
            cam.SetFieldOfView(k.fovOrSize);
        ExpectNear(cam.WorldToScreenPoint(k.world), k.screen, 1e-2f, "screen point");
        // The z of the screen point is what makes the way back unique: without a distance a pixel
        // stands for a whole ray.
        ExpectNear(cam.ScreenToWorldPoint(k.screen), k.world, 1e-3f, "back to the world");
    }
}

struct RoundTrip {
    const char* name;
    bool orthographic;
    // Left, bottom, width and height as fractions of the screen.
    Vector4 rect;
    Vector3 cameraPos, cameraEuler;
};

const RoundTrip kTrips[] = {
    {"perspective full screen", false, {0, 0, 1, 1}, {0, 1, -10}, {10, 20, 0}},
    {"perspective in the right half of the screen",
     false,
     {0.5f, 0, 0.5f, 1},
     {3, 0, 0},
     {0, -45, 5}},
    {"orthographic full screen", true, {0, 0, 1, 1}, {0, 5, 0}, {30, 0, 0}},
    {"orthographic in a corner viewport", true, {0.1f, 0.2f, 0.3f, 0.4f}, {-2, 0, 4}, {0, 180, 0}},
};

TEST_F(Cameras, RaysAndScreenPointsRoundTripForBothProjections) {
    // Some of these pixels lie outside the smaller viewports. The corner one covers x 128 to 512
    // and y 144 to 432, which holds none of the four, so the mapping must carry on past the
    // viewport's edges.
    const Vector3 screens[] = {{100, 50, 0}, {640, 360, 0}, {1200, 700, 0}, {333, 600, 0}};
    for (const RoundTrip& t : kTrips) {
        SCOPED_TRACE(t.name);
        Camera& cam = MakeCamera(t.name, t.cameraPos, t.cameraEuler);
        cam.SetOrthographic(t.orthographic);
        cam.SetRect(t.rect);
        for (Vector3 s : screens) {
            Ray ray = cam.ScreenPointToRay(s);
            // Every point on the ray projects back to the same pixel, in front of the camera.
            for (float d : {0.f, 1.f, 25.f}) {
                Vector3 back = cam.WorldToScreenPoint(ray.GetPoint(d));
                EXPECT_NEAR(back.x, s.x, 0.05f);
                EXPECT_NEAR(back.y, s.y, 0.05f);
                EXPECT_GT(back.z, 0.f);
            }
            // The ray starts on the near plane.
            EXPECT_NEAR(cam.WorldToScreenPoint(ray.origin).z, cam.NearClipPlane(), 1e-3f);
            // 7 is a distance from the camera, not from the near plane where the ray starts.
            Vector3 w = cam.ScreenToWorldPoint({s.x, s.y, 7.f});
            ExpectNear(cam.WorldToScreenPoint(w), {s.x, s.y, 7.f}, 0.05f,
                       "screen to world and back");
        }
    }
}

TEST_F(Cameras, ViewAndProjectionMatricesAgreeWithWorldToScreenPoint) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera& cam = MakeCamera("cam", {2, 3, -4}, {15, 30, 10});
        cam.SetOrthographic(ortho);
        for (Vector3 w : {Vector3(2, 3, 6), Vector3(0, 0, 0), Vector3(5, 1, 3)}) {
            // Vectors are columns, so the view matrix acts first and the projection second.
            Vector4 clip = cam.ProjectionMatrix() * cam.ViewMatrix() * Vector4(w, 1);
            // The divide by w gives the perspective its foreshortening.
            Vector3 ndc = Vector3(clip) / clip.w;
            Vector3 s = cam.WorldToScreenPoint(w);
            // Maps -1..1 to 0..1280: an ndc x of 0 is pixel 640.
            EXPECT_NEAR((ndc.x + 1) * 0.5f * 1280.f, s.x, 0.05f);
            EXPECT_NEAR((ndc.y + 1) * 0.5f * 720.f, s.y, 0.05f);
            // Depth -1 at the near plane, 1 at the far plane, increasing with distance.
            float z01 = (ndc.z + 1) * 0.5f;
            EXPECT_GT(z01, 0.f);
            EXPECT_LT(z01, 1.f);
        }
        // These points are already in camera space, where ahead is +z, so the view matrix is left
        // out.
        Vector4 nearClip = cam.ProjectionMatrix() * Vector4(0, 0, cam.NearClipPlane(), 1);
        Vector4 farClip = cam.ProjectionMatrix() * Vector4(0, 0, cam.FarClipPlane(), 1);
        EXPECT_NEAR(nearClip.z / nearClip.w, -1.f, 1e-4f);
        EXPECT_NEAR(farClip.z / farClip.w, 1.f, 1e-3f);
    }
}

TEST_F(Cameras, PixelRectFollowsTheScreenAndClampsTheViewport) {
    Camera& cam = MakeCamera("cam");
    Screen::SetSize(800, 600);
    // The rectangle runs from 0.5 to 1.5 across and from -0.5 to 0.5 up. Cut to the screen it
    // keeps 0.5..1 and 0..0.5, which is 400 x 300 of 800 x 600; the part below the screen is lost,
    // not shifted up.
    cam.SetRect({0.5f, -0.5f, 1.f, 1.f});
    Vector4 p = cam.PixelRect();
    EXPECT_FLOAT_EQ(p.x, 400.f);
    EXPECT_FLOAT_EQ(p.y, 0.f);
    EXPECT_FLOAT_EQ(p.z, 400.f);
    EXPECT_FLOAT_EQ(p.w, 300.f);
    EXPECT_FLOAT_EQ(cam.Aspect(), 400.f / 300.f);
    Screen::SetSize(1280, 720);
}

TEST_F(Cameras, MainIsTheFirstEnabledMainCameraOnAnActiveEntity) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera& untagged = MakeCamera("untagged");
    Camera& first = MakeCamera("first");
    first.GetEntity().SetTag("MainCamera");
    Camera& second = MakeCamera("second");
    second.GetEntity().SetTag("MainCamera");
    (void)untagged;
    // The untagged camera was made first and is enabled, so the tag decides here and not the order
    // alone.
    EXPECT_EQ(Camera::Main(), &first);

    first.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &second);
    second.GetEntity().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);

    first.SetEnabled(true);
    EXPECT_EQ(Camera::Main(), &first);
    // Main is asked again only after a frame has run. The second camera's entity is still
    // inactive, so no candidate is left.
    engine().Destroy(first.GetEntity());
    Frames(1);
    EXPECT_EQ(Camera::Main(), nullptr);
}

}  // namespace
