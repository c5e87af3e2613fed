// The renderer's frame once warm allocates nothing of its own: every kind it draws at once,
// counted by origin so that what Mesa and X11 allocate on their own is left out. Also how the
// kept storage draws: a frame whose vertices outgrow the stream buffer midway, and lines of
// different lengths one after the other.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AllocationOrigins.h"
#include "GlPixels.h"
#include "platform/core/Assets.h"
#include "platform/core/Texture.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;
using namespace gl_pixels;
using testing_support::AllocationOrigins;
using testing_support::CountAllocationOrigins;

namespace {

class GlFrameAllocations : public GlRendererPixels {
  protected:
    Entity& Create(const char* name) { return engine().ActiveScene().CreateEntity(name); }

    // Meshes opaque and blended, lights and a flash, decals, sprites of equal and different
    // orders, lines in local and world space, particles of both blends, a second camera, and
    // a screen and a world canvas with plain and filled images, wrapped and rich text.
    Text& BuildEverything() {
        AddCamera().GetEntity().AddComponent<Light>(Light::Type::Point).range = 20.f;
        Camera& inset = AddCamera({0, 2, -6});
        inset.SetRect({0.6f, 0.6f, 0.4f, 0.4f});
        inset.SetDepth(1);
        Create("sun").AddComponent<Light>(Light::Type::Directional);
        Light& flash = Create("flash").AddComponent<Light>(Light::Type::Point);
        flash.flash = true;
        flash.Flash();
        auto red = std::make_shared<Material>("red", Color::Red());
        auto glass = std::make_shared<Material>("glass", Color(0, 0, 1, 0.5f));
        for (int i = 0; i < 4; ++i) AddCube(i % 2 ? red : nullptr, {float(i) - 1.5f, -1, 0});
        AddCube(glass, {0, 0.5f, -1});
        DecalList& decals = engine().System<RenderWorld>().Decals();
        for (int i = 0; i < 3; ++i)
            decals.Place({float(i) - 1, -1, -0.5f}, {0, 0, -1}, DecalList::Style{});

        auto dot = std::make_shared<Texture>("dot", 4, 4, Color::White());
        auto sprite = Sprite::Whole("dot", dot);
        engine().GetAssets().Add<Sprite>("sprites/0", sprite);
        for (int i = 0; i < 6; ++i) {
            Entity& e = Create("sprite");
            e.GetTransform().SetPosition({float(i % 3) - 1, 1, 0});
            e.AddComponent<SpriteRenderer>(sprite).sortingOrder = i / 3;
        }
        auto& local = Create("local line").AddComponent<LineRenderer>();
        local.useWorldSpace = false;
        local.SetPositions({{-1, 0, 0}, {0, 0.5f, 0}, {1, 0, 0}, {1.5f, 1, 0}});
        Create("world line").AddComponent<LineRenderer>().SetPositions({{-2, -2, 0}, {2, 2, 0}});
        for (auto blend : {ParticleSystem::Blend::Alpha, ParticleSystem::Blend::Additive}) {
            auto& ps = Create("particles").AddComponent<ParticleSystem>();
            ps.blend = blend;
            ps.emissionRate = 60.f;
            ps.startLifetime = 0.5f;
            ps.maxParticles = 40;
        }

        Entity& root = Create("canvas");
        auto& canvas = root.AddComponent<Canvas>();
        canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        root.AddComponent<RectTransform>().Stretch();
        Entity& plain = root.CreateChild("plain");
        plain.AddComponent<RectTransform>();
        plain.AddComponent<Image>().sprite = sprite;
        Entity& radial = root.CreateChild("radial");
        radial.AddComponent<RectTransform>().sizeDelta = {40, 40};
        auto& fill = radial.AddComponent<Image>();
        fill.type = Image::Type::Filled;
        fill.fillMethod = Image::FillMethod::Radial360;
        fill.SetFillAmount(0.6f);
        Entity& wrapped = root.CreateChild("wrapped");
        wrapped.AddComponent<RectTransform>().sizeDelta = {60, 80};
        auto& words = wrapped.AddComponent<Text>();
        words.fontSize = 12;
        words.text = "a few words that wrap over several lines of the label";
        Entity& rich = root.CreateChild("rich");
        rich.AddComponent<RectTransform>().Stretch();
        auto& label = rich.AddComponent<Text>();
        label.fontSize = 14;
        label.text = "<sprite index=0> 30 <voffset=0.2em>rounds</voffset>";

        Entity& panel = Create("world canvas");
        panel.GetTransform().SetPosition({0, 0, -2});
        auto& world = panel.AddComponent<Canvas>();
        world.renderMode = Canvas::RenderMode::WorldSpace;
        panel.AddComponent<RectTransform>().sizeDelta = {1, 1};
        Entity& bar = panel.CreateChild("bar");
        bar.AddComponent<RectTransform>().Stretch();
        bar.AddComponent<Image>();
        return label;
    }

    // Steps, then draws one frame counting the renderer's allocations alone.
    void CountedFrame(std::uint64_t& own, std::uint64_t& driver) {
        Frames(1);
        {
            CountAllocationOrigins counting;
            renderer_->RenderFrame(engine(), kW, kH);
        }
        own += AllocationOrigins::Own();
        driver += AllocationOrigins::Driver();
    }
};

TEST_F(GlFrameAllocations, AWarmFrameOfEveryKindAllocatesNothingOfItsOwn) {
    if (!testing_support::kCountsAllocations)
        GTEST_SKIP() << "allocations are not counted under AddressSanitizer";
    Text& ammo = BuildEverything();
    for (int i = 0; i < 10; ++i) Render();  // uploads and every kept buffer's first growth

    std::uint64_t own = 0, driver = 0;
    for (int frame = 0; frame < 30; ++frame) {
        // The label changes as a counter does (set outside the counted frame).
        ammo.SetText("<sprite index=0> " + std::to_string(30 - frame % 12) + " rounds");
        CountedFrame(own, driver);
    }
    ASSERT_GT(AllocationOrigins::DriverLibraries(), 0) << "no GL library found to tell apart";
    EXPECT_EQ(own, 0u) << "allocations of the renderer's own in 30 warm frames (the driver's "
                       << driver << " left out)";

    // The count does see the renderer's own: a frame that uploads a new mesh allocates.
    auto mesh = std::make_shared<Mesh>(*Mesh::Primitive(PrimitiveType::Sphere));
    Create("new mesh").AddComponent<MeshRenderer>(mesh, nullptr);
    std::uint64_t uploadOwn = 0;
    CountedFrame(uploadOwn, driver);
    EXPECT_GT(uploadOwn, 0u) << "a mesh upload's own allocations are counted";
}

TEST_F(GlFrameAllocations, AFrameOutgrowingTheVertexStoreDrawsWhatCameBeforeAndAfter) {
    Camera& cam = AddCamera();
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(1.f);  // 60 pixels a metre
    auto green = Sprite::Whole("green", std::make_shared<Texture>("g", 4, 4, Color::Green()));
    auto red = Sprite::Whole("red", std::make_shared<Texture>("r", 4, 4, Color::Red()));
    green->pixelsPerUnit = red->pixelsPerUnit = 4.f;  // 1 m squares
    // The green sprite draws first (its own texture, its own upload); then 3,000 red ones,
    // 432 kB of vertices, more than the first store holds; then a yellow line.
    Entity& g = Create("green");
    g.GetTransform().SetPosition({-0.8f, 0, 0});
    g.AddComponent<SpriteRenderer>(green);
    for (int i = 0; i < 3000; ++i) {
        Entity& e = Create("red");
        e.GetTransform().SetPosition({0.8f, 0, 0});
        e.AddComponent<SpriteRenderer>(red).sortingOrder = 1;
    }
    auto& line = Create("line").AddComponent<LineRenderer>();
    line.SetPositions({{-2, 0.75f, 0}, {2, 0.75f, 0}});
    line.startWidth = line.endWidth = 0.2f;
    line.startColor = line.endColor = Color::Yellow();
    for (int frame = 0; frame < 2; ++frame) {  // the frame that grows, then one that does not
        Render();
        ExpectPixel(32, 60, {0, 255, 0}, 1, "drawn before the store grew");
        ExpectPixel(128, 60, {255, 0, 0}, 1, "the upload that outgrew it");
        ExpectPixel(80, 105, {255, 235, 4}, 2, "drawn after");
        ExpectPixel(80, 60, {0, 0, 0}, 1, "between the sprites");
    }
}

TEST_F(GlFrameAllocations, LinesOfDifferentLengthsEachKeepTheirWidthsAndColours) {
    Camera& cam = AddCamera();
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(1.f);  // 60 pixels a metre, y 60 at the centre
    // Four points, then two: the second reuses the first's storage.
    auto& upper = Create("upper").AddComponent<LineRenderer>();
    upper.SetPositions({{-2, 0.5f, 0}, {-1, 0.5f, 0}, {1, 0.5f, 0}, {2, 0.5f, 0}});
    upper.startWidth = upper.endWidth = 0.2f;  // 12 pixels
    upper.startColor = Color::Red();
    upper.endColor = Color::Blue();
    auto& lower = Create("lower").AddComponent<LineRenderer>();
    lower.SetPositions({{-2, -0.5f, 0}, {2, -0.5f, 0}});
    lower.startWidth = lower.endWidth = 0.4f;  // 24 pixels
    lower.startColor = lower.endColor = Color(0, 1, 1, 1);
    Render();
    ExpectPixel(80, 94, {128, 0, 128}, 3, "half way along the upper line: half its gradient");
    ExpectPixel(80, 99, {0, 0, 0}, 1, "above the upper line's 12 pixels");
    ExpectPixel(80, 39, {0, 255, 255}, 1, "inside the lower line's 24 pixels");
    ExpectPixel(80, 46, {0, 0, 0}, 1, "above the lower line");
    ExpectPixel(80, 16, {0, 0, 0}, 1, "below the lower line");
}

}  // namespace
