/*
 * Draws small scenes through the GL renderer and checks single pixels whose colours can be worked
 * out by hand. The tests take cameras, lights, materials, meshes, sprites, lines, particles and
 * canvases in turn, mostly looking at the window's centre, (80, 60). Many change one thing in a
 * scene already drawn and render again, so the later checks in a test depend on the state left by
 * the earlier ones. Objects that would cover the next check are deactivated first. The last test
 * runs once per row of a table and puts a world-space canvas among solid boxes.
 */
#include <gtest/gtest.h>

#include <memory>

#include "GlPixels.h"
#include "app/gl/GlRenderer.h"
#include "app/gl/HiddenGlWindow.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

using namespace platform;
using namespace gl_pixels;

namespace {

// Three cameras at the same place see an empty scene, so each pixel shows the background of the
// last camera that cleared it. The left one covers x 0..79 over the full height, the right one x
// 80..159 and y 0..59, which leaves the top right quarter to the full camera.
TEST_F(GlRendererPixels, CamerasClearTheirViewportsAndDrawInDepthOrder) {
    Camera& full = AddCamera({0, 0, -5}, Color::Green());
    full.SetDepth(-1);
    Camera& left = AddCamera({0, 0, -5}, Color::Red());
    left.SetRect({0, 0, 0.5f, 1});
    left.SetDepth(0);
    Camera& right = AddCamera({0, 0, -5}, Color::Blue());
    right.SetRect({0.5f, 0, 0.5f, 0.5f});
    right.SetDepth(1);
    Render();
    ExpectPixel(20, 60, {255, 0, 0}, 1, "left camera over the full one");
    ExpectPixel(140, 20, {0, 0, 255}, 1, "bottom right camera");
    ExpectPixel(140, 100, {0, 255, 0}, 1, "the full camera shows where nothing covers it");

    // Lower depths draw earlier: -2 now comes before the full camera's -1, whose clear then wipes
    // the red away.
    left.SetDepth(-2);  // now under the full-screen camera
    Render();
    ExpectPixel(20, 60, {0, 255, 0}, 1, "the deeper camera draws first");
}

TEST_F(GlRendererPixels, DirectionalLightAmbientAndEmissionLightAFace) {
    AddCamera();
    auto m = std::make_shared<Material>("white");
    AddCube(m);
    Entity& sun = engine().ActiveScene().CreateEntity("sun");
    auto& light = sun.AddComponent<Light>(Light::Type::Directional);  // shines along +z
    // Half a white light on a white face gives 0.5 * 255 = 127.5, read back as 128.
    light.color = {0.5f, 0.5f, 0.5f, 1};
    Render();
    // The face towards the camera has normal -z, so it faces the light fully: 0.5 of white.
    ExpectPixel(80, 60, {128, 128, 128}, 2, "head-on light");

    // With the sun off only the two other terms remain, and they fall in separate channels:
    // ambient gives 0.2 * 255 = 51 red and 0.4 * 255 = 102 green, emission gives 0.6 * 255 = 153
    // blue.
    light.SetEnabled(false);
    RenderSettings::Of(engine().ActiveScene()).ambientLight = {0.2f, 0.4f, 0.f, 1};
    m->emissionColor = {0.f, 0.f, 0.6f, 1};
    Render();
    ExpectPixel(80, 60, {51, 102, 153}, 2, "ambient plus emission");
}

// The texture, and later the mesh, are changed in place after they have been drawn once. The
// objects stay the same, so a renderer that looked only at which object is used would go on
// showing the old picture.
TEST_F(GlRendererPixels, TexturesAndCustomMeshesReuploadWhenTheyChange) {
    AddCamera();
    auto texture = std::make_shared<Texture>("t", 2, 2, Color::Red());
    auto m = std::make_shared<Material>("textured");
    m->unlit = true;
    m->mainTexture = texture;
    MeshRenderer& cube = AddCube(m);
    Render();
    ExpectPixel(80, 60, {255, 0, 0}, 1, "texture colour");
    // All four texels change, so the check does not depend on which of them the centre pixel
    // samples.
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) texture->SetPixel(x, y, Color::Blue());
    Render();
    ExpectPixel(80, 60, {0, 0, 255}, 1, "new pixels after the change");

    // A custom triangle facing the camera, first left of the centre, then moved over it.
    auto mesh = std::make_shared<Mesh>("tri");
    mesh->SetVertices({{-2, -1, 0}, {-1.5f, 1, 0}, {-1, -1, 0}});
    mesh->SetTriangles({0, 1, 2});
    mesh->RecalculateNormals();
    // Only the mesh is swapped. The material stays, so the triangle is drawn in the blue the
    // texture now holds.
    cube.mesh = mesh;
    Render();
    ExpectPixel(80, 60, {0, 0, 0}, 1, "triangle away from the centre");
    // The same three corners in the same order, so the triangle list set before still fits. The
    // normals are not worked out again, which does not matter to an unlit material.
    mesh->SetVertices({{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}});
    Render();
    ExpectPixel(80, 60, {0, 0, 255}, 1, "moved triangle covers the centre");
}

TEST_F(GlRendererPixels, PointAndSpotLightsReachOnlyTheirRangeAndCone) {
    AddCamera();
    AddCube(std::make_shared<Material>("white"));  // front face at z = -0.5
    Entity& lamp = engine().ActiveScene().CreateEntity("lamp");
    lamp.GetTransform().SetPosition({0, 0, -1.5f});  // 1 m in front of the face centre
    auto& light = lamp.AddComponent<Light>(Light::Type::Point);
    light.range = 2.f;
    Render();
    EXPECT_GT(Pixel(80, 60).r, 60) << "inside the range";

    // The face's centre is its nearest point to the lamp, exactly 1 m away, so a range of 0.9 m
    // leaves the whole face dark.
    light.range = 0.9f;
    Render();
    ExpectPixel(80, 60, {0, 0, 0}, 1, "the face is beyond the range");

    // The same component turns from a point into a spot light. Its range of 3 m reaches well past
    // the face, so from here on the cone alone decides.
    light.type = Light::Type::Spot;
    light.range = 3.f;
    light.spotAngle = 30.f;
    lamp.GetTransform().SetEulerAngles({0, 0, 0});  // cone along +z, onto the face
    Render();
    EXPECT_GT(Pixel(80, 60).r, 60) << "inside the cone";
    // The face's centre now lies 90 degrees off the cone's axis, far outside a 30 degree cone,
    // though still within range.
    lamp.GetTransform().SetEulerAngles({0, 90, 0});  // cone along +x, away from the centre
    Render();
    ExpectPixel(80, 60, {0, 0, 0}, 1, "outside the cone");
}

// One picture with four different corners is shown as a sprite, on a mesh and in a canvas, so that
// a swap of its sides in any of the three shows as a wrong colour. Two opposite corners are enough
// to tell the unflipped picture from either mirrored one.
TEST_F(GlRendererPixels, PicturesKeepTheirOrientationAndFlip) {
    Camera& cam = AddCamera({0, 0, -5}, Color::Black());
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(1.f);
    // Rows from the top: red green / blue white.
    auto quads = std::make_shared<Texture>("quads", 2, 2);
    quads->SetPixel(0, 0, Color::Red());
    quads->SetPixel(1, 0, Color::Green());
    quads->SetPixel(0, 1, Color::Blue());
    quads->SetPixel(1, 1, Color::White());
    // Without blending between texels each quarter stays one flat colour, so the samples can be
    // compared almost exactly.
    quads->filter = Texture::Filter::Nearest;
    auto sprite = Sprite::Whole("quads", quads);
    sprite->pixelsPerUnit = 2.f;  // 1 m square: x 50..110, y 30..90
    Entity& e = engine().ActiveScene().CreateEntity("sprite");
    auto& r = e.AddComponent<SpriteRenderer>(sprite);
    struct Case {
        const char* name;
        bool flipX, flipY;
        Rgb topLeft, bottomRight;
    };
    // Mirroring left to right brings green to the top left and blue to the bottom right; mirroring
    // top to bottom does the reverse.
    const Case cases[] = {
        {"as drawn", false, false, {255, 0, 0}, {255, 255, 255}},
        {"mirrored left to right", true, false, {0, 255, 0}, {0, 0, 255}},
        {"mirrored top to bottom", false, true, {0, 0, 255}, {0, 255, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        r.flipX = c.flipX;
        r.flipY = c.flipY;
        Render();
        ExpectPixel(60, 80, c.topLeft, 1, "top left");
        ExpectPixel(100, 40, c.bottomRight, 1, "bottom right");
    }
    // The quad is drawn in the same place, so the sprite has to go first. The last case leaves
    // flipY set, but on this renderer component and not on the shared sprite, which the image
    // below still shows as drawn.
    e.SetActive(false);

    // A textured quad mesh shows the same picture the same way up.
    auto m = std::make_shared<Material>("quads");
    m->unlit = true;
    m->mainTexture = quads;
    Entity& q = engine().ActiveScene().CreateEntity("quad");
    q.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Quad), m);
    Render();
    ExpectPixel(60, 80, {255, 0, 0}, 1, "mesh top left");
    ExpectPixel(100, 40, {255, 255, 255}, 1, "mesh bottom right");
    q.SetActive(false);

    // And so does a UI image.
    Entity& root = engine().ActiveScene().CreateEntity("canvas");
    root.AddComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    root.AddComponent<RectTransform>().Stretch();
    Entity& pic = root.CreateChild("picture");
    // Stretched over the whole window, each quarter of the picture is 80 by 60 pixels, hence
    // sample points near the window's corners.
    pic.AddComponent<RectTransform>().Stretch();
    pic.AddComponent<Image>().sprite = sprite;
    Render();
    ExpectPixel(10, 110, {255, 0, 0}, 1, "image top left");
    ExpectPixel(150, 10, {255, 255, 255}, 1, "image bottom right");
}

TEST_F(GlRendererPixels, CullingMaskFogAndOrthographicSize) {
    Camera& cam = AddCamera({0, 0, -5}, Color::Black());
    cam.SetOrthographic(true);
    // The orthographic size is half the height of the view, so 1 stands for 2 m.
    cam.SetOrthographicSize(1.f);  // 2 m over 120 pixels: 60 pixels a metre
    auto m = std::make_shared<Material>("unlit", Color::White());
    m->unlit = true;
    MeshRenderer& cube = AddCube(m);
    Render();
    // The 1 m cube spans y 30..90 and x 50..110.
    ExpectPixel(80, 35, {255, 255, 255}, 1, "inside the cube");
    ExpectPixel(80, 25, {0, 0, 0}, 1, "below the cube");
    ExpectPixel(45, 60, {0, 0, 0}, 1, "left of the cube");

    cube.GetEntity().SetLayer(3);
    // The mask holds one bit per layer; this clears bit 3 and leaves the others set.
    cam.SetCullingMask(~(1 << 3));
    Render();
    ExpectPixel(80, 60, {0, 0, 0}, 1, "layer 3 culled");

    // The cube stays on layer 3, so all bits must be set again before the fog can be seen on it.
    cam.SetCullingMask(~0);
    SceneRenderSettings& rs = RenderSettings::Of(engine().ActiveScene());
    rs.fog = true;
    rs.fogMode = SceneRenderSettings::FogMode::Linear;
    rs.fogStartDistance = 0.f;
    // The fog's share is 4.5 / 9 = 0.5, so white mixed with blue gives 127.5 in red and green and
    // keeps 255 in blue.
    rs.fogEndDistance = 9.f;  // the front face is 4.5 m away: half fog
    rs.fogColor = Color::Blue();
    Render();
    ExpectPixel(80, 60, {128, 128, 255}, 3, "half way into linear fog");
}

TEST_F(GlRendererPixels, SpritesBlendAndSortAndLinesAndParticlesDraw) {
    Camera& cam = AddCamera({0, 0, -5}, Color::Black());
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(1.f);
    auto white = std::make_shared<Texture>("white", 4, 4);
    auto sprite = Sprite::Whole("white", white);
    // Four texels at four per unit make 1 m, which is 60 pixels in this view.
    sprite->pixelsPerUnit = 4.f;  // 1 m square
    Entity& a = engine().ActiveScene().CreateEntity("a");
    a.GetTransform().SetPosition({-0.25f, 0, 0});
    auto& back = a.AddComponent<SpriteRenderer>(sprite);
    back.color = {1, 0, 0, 0.5f};
    // The other sprite is opaque and nearer. Were the order taken from distance, it would be drawn
    // last and the overlap would be pure green.
    back.sortingOrder = 1;
    Entity& b = engine().ActiveScene().CreateEntity("b");
    b.GetTransform().SetPosition({0.25f, 0, -1});
    auto& front = b.AddComponent<SpriteRenderer>(sprite);
    front.color = {0, 1, 0, 1};
    Render();
    // a spans x 35..95, b spans x 65..125 and is nearer, but a's higher sorting order draws it
    // later: half red over b's green where they overlap.
    ExpectPixel(45, 60, {128, 0, 0}, 2, "half-transparent red over black");
    ExpectPixel(80, 60, {128, 128, 0}, 2, "red blended over green");
    ExpectPixel(115, 60, {0, 255, 0}, 1, "green alone");
    // Both sprites cover the centre, where the line is checked next.
    a.SetActive(false);
    b.SetActive(false);

    Entity& l = engine().ActiveScene().CreateEntity("line");
    auto& line = l.AddComponent<LineRenderer>();
    line.SetPositions({{-2, 0, 0}, {2, 0, 0}});
    // Half a metre at 60 pixels a metre covers y 45..75, so the sample at y 80 is just clear of
    // it.
    line.startWidth = line.endWidth = 0.5f;  // 30 pixels
    line.startColor = line.endColor = Color::Yellow();
    Render();
    ExpectPixel(80, 60, {255, 235, 4}, 2, "on the line");
    ExpectPixel(80, 80, {0, 0, 0}, 1, "above the line");
    l.SetActive(false);

    Entity& p = engine().ActiveScene().CreateEntity("particles");
    auto& ps = p.AddComponent<ParticleSystem>();
    // The system's own emission is stopped, so the one particle emitted by hand is what gets
    // drawn. With no speed and a life of 100 s it is still at the origin when the frame is drawn.
    ps.Stop();
    ps.startSpeed = 0.f;
    ps.startSize = 1.f;
    ps.startLifetime = 100.f;
    ps.startColor = Color::White();
    ps.Emit(1);
    Render();
    Rgb centre = Pixel(80, 60);
    EXPECT_GT(centre.r, 200) << "a particle's centre is bright";
    // A particle of 1 m reaches from y 30 to y 90 at most, so y 100 is outside it whatever its
    // shape.
    ExpectPixel(80, 100, {0, 0, 0}, 1, "outside the particle");
}

// A filled image, a group's alpha and a text are checked on one canvas that spans the window. At a
// constant pixel size its units are window pixels, so a quarter fill ends at 160 * 0.25 = 40.
TEST_F(GlRendererPixels, CanvasImagesFillAndFadeAndTextDraws) {
    AddCamera({0, 0, -5}, Color::Black());
    Entity& root = engine().ActiveScene().CreateEntity("canvas");
    auto& canvas = root.AddComponent<Canvas>();
    canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    root.AddComponent<RectTransform>().Stretch();
    auto& group = root.AddComponent<CanvasGroup>();

    Entity& bar = root.CreateChild("bar");
    auto& rt = bar.AddComponent<RectTransform>();
    rt.Stretch();
    auto& image = bar.AddComponent<Image>();
    image.color = Color::White();
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    image.SetFillAmount(0.25f);  // x 0..40
    Render();
    ExpectPixel(20, 60, {255, 255, 255}, 1, "filled part");
    ExpectPixel(60, 60, {0, 0, 0}, 1, "unfilled part");

    // The group sits on the canvas root and fades the child image below it: white at half alpha
    // over black is 127.5.
    group.alpha = 0.5f;
    Render();
    ExpectPixel(20, 60, {128, 128, 128}, 2, "canvas group alpha");

    // An empty fill takes the bar out of the picture and the group is opaque again, so the bright
    // pixels counted from here on can come only from the label.
    image.SetFillAmount(0.f);
    group.alpha = 1.f;
    Entity& label = root.CreateChild("label");
    label.AddComponent<RectTransform>().Stretch();
    auto& text = label.AddComponent<Text>();
    text.fontSize = 30;
    text.color = Color::White();
    text.alignment = TextAlignment::Center;
    text.text = "";
    Render();
    int lit = 0;
    // Steps over whole pixels of four bytes and looks at red alone, which is enough for white text
    // on black.
    for (std::size_t i = 0; i < pixels_.size(); i += 4) lit += pixels_[i] > 128;
    EXPECT_EQ(lit, 0) << "empty text draws nothing";
    text.text = "Hello";
    Render();
    lit = 0;
    // Starting at the opposite ends lets the first bright pixel set both bounds. With no bright
    // pixel they would average (160 + 0) / 2 = 80 and pass as centred, so the count below is
    // needed as well.
    int minX = kW, maxX = 0;
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            if (Pixel(x, y).r > 128) {
                ++lit;
                minX = std::min(minX, x);
                maxX = std::max(maxX, x);
            }
    EXPECT_GT(lit, 60) << "glyphs drawn";
    EXPECT_NEAR((minX + maxX) / 2.f, 80.f, 4.f) << "centred";
}

}  // namespace

namespace {

// A 1 m x 0.2 m green bar on a world-space canvas at z = -1, between the camera at z = -5 and
// a 3 m red box at the origin.
struct WorldBarCase {
    const char* name;
    bool wall;        // a blue wall at z = -2, nearer the camera than the bar
    float turnY;      // the canvas's own turn about y, degrees (90 shows only its edge)
    bool faceCamera;  // billboard
    Rgb centre;
};

// Takes the shared window and drawing helpers from the pixel fixture and one row of the table from
// gtest; each row runs as a test of its own with a fresh scene.
class WorldCanvasPixels : public GlRendererPixels,
                          public ::testing::WithParamInterface<WorldBarCase> {};

TEST_P(WorldCanvasPixels, ABarInTheWorldIsDrawnWithDepth) {
    const WorldBarCase& c = GetParam();
    AddCamera();
    auto red = std::make_shared<Material>("red", Color::Red());
    red->unlit = true;
    // The box's front face is at z = -0.5, half a metre behind the bar, and it fills the view
    // around the centre. Where the bar does not show, red does.
    AddCube(red).GetTransform().SetLocalScale({3, 3, 1});
    if (c.wall) {
        auto blue = std::make_shared<Material>("blue", Color::Blue());
        blue->unlit = true;
        // Only 0.1 m thick, the wall spans z -2.05 to -1.95 and so lies wholly in front of the
        // bar. It must hide it by depth.
        AddCube(blue, {0, 0, -2}).GetTransform().SetLocalScale({4, 4, 0.1f});
    }
    Entity& root = engine().ActiveScene().CreateEntity("bar canvas");
    root.GetTransform().SetPosition({0, 0, -1});
    root.GetTransform().SetRotation(math::AngleAxis(c.turnY, math::kUp));
    // One canvas unit becomes a centimetre, so the 100 by 20 rectangle measures 1 m by 0.2 m.
    root.GetTransform().SetLocalScale(Vector3(0.01f));
    auto& canvas = root.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    // Turned by 90 degrees the flat bar has no width on screen. Facing the camera overrides that
    // turn, which the last two cases tell apart: same angle, red without it and green with it.
    canvas.faceCamera = c.faceCamera;
    root.AddComponent<RectTransform>().sizeDelta = {100, 20};
    Entity& bar = root.CreateChild("bar");
    bar.AddComponent<RectTransform>().Stretch();
    bar.AddComponent<Image>().color = Color::Green();
    Render();
    ExpectPixel(kW / 2, kH / 2, c.centre, 1, c.name);
    // The bar is about 5 pixels tall here: just above it the box shows (or the wall).
    ExpectPixel(kW / 2, kH / 2 + 8, c.wall ? Rgb{0, 0, 255} : Rgb{255, 0, 0}, 1, "above");
}

// The row's name becomes part of the test's name, where gtest takes only letters, digits and
// underscores and wants no duplicates. The same text labels a failed check at the centre.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldCanvasPixels,
    ::testing::Values(WorldBarCase{"in_front_of_the_box", false, 0, false, {0, 255, 0}},
                      WorldBarCase{"hidden_behind_a_wall", true, 0, false, {0, 0, 255}},
                      WorldBarCase{"edge_on_it_hides_nothing", false, 90, false, {255, 0, 0}},
                      WorldBarCase{"edge_on_but_facing_the_camera", false, 90, true, {0, 255, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
