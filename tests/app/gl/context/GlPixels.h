/*
 * Test support that draws a scene into a 160 by 120 window and compares single pixels with
 * expected colours. A test adds cameras and cubes to the active scene, calls Render, and then asks
 * Pixel or ExpectPixel about the picture. Those two read the copy that the last Render stored, so
 * a change to the scene shows in a check only after another Render.
 */
#pragma once
// A hidden GL window shared by a suite, a fresh engine and renderer per test, and reading back
// the pixels of a frame.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/gl/GlRenderer.h"
#include "app/gl/HiddenGlWindow.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderSettings.h"
#include "support/EngineFixture.h"

namespace gl_pixels {

using namespace platform;

constexpr int kW = 160, kH = 120;

struct Rgb {
    int r, g, b;
};

class GlRendererPixels : public testing_support::EngineFixture {
  protected:
    static void SetUpTestSuite() {
        window_ = new app::HiddenGlWindow;
        window_->Open(kW, kH);
    }
    static void TearDownTestSuite() {
        delete window_;
        window_ = nullptr;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        // A failed ASSERT here leaves SetUp at once, and gtest then skips the test body but still
        // runs TearDown.
        ASSERT_TRUE(window_->Error().empty()) << window_->Error();
        ASSERT_EQ(window_->Width(), kW);
        Screen::SetSize(kW, kH);
        renderer_ = std::make_unique<app::GlRenderer>();
        ASSERT_TRUE(renderer_->Initialize());
        // With no ambient light, a lit material that no lamp reaches reads as plain black.
        RenderSettings::Of(engine().ActiveScene()).ambientLight = Color::Black();
    }
    void TearDown() override {
        renderer_.reset();
        EngineFixture::TearDown();
    }

    Camera& AddCamera(Vector3 pos = {0, 0, -5}, Color background = Color::Black()) {
        Entity& e = engine().ActiveScene().CreateEntity("camera");
        e.GetTransform().SetPosition(pos);
        auto& cam = e.AddComponent<Camera>();
        cam.SetBackgroundColor(background);
        return cam;
    }
    MeshRenderer& AddCube(std::shared_ptr<Material> m, Vector3 pos = {0, 0, 0}) {
        Entity& e = engine().ActiveScene().CreateEntity("cube");
        e.GetTransform().SetPosition(pos);
        return e.AddComponent<MeshRenderer>(Mesh::Primitive(PrimitiveType::Cube), std::move(m));
    }
    void Render() {
        // The engine steps before the picture is drawn, so each Render also moves fades and
        // particles on by one frame.
        Frames(1);
        renderer_->RenderFrame(engine(), kW, kH);
        pixels_ = window_->ReadPixels();
    }
    // x, y from the bottom left.
    Rgb Pixel(int x, int y) const {
        // Four bytes a pixel, row after row from the bottom: (80, 60) starts at byte (60 * 160 +
        // 80) * 4 = 38720. It needs an earlier Render, x in 0..159 and y in 0..119.
        const std::uint8_t* p = &pixels_[(std::size_t(y) * kW + std::size_t(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    void ExpectPixel(int x, int y, Rgb want, int tol, const char* what) const {
        Rgb got = Pixel(x, y);
        EXPECT_NEAR(got.r, want.r, tol) << what << " at " << x << "," << y;
        EXPECT_NEAR(got.g, want.g, tol) << what << " at " << x << "," << y;
        EXPECT_NEAR(got.b, want.b, tol) << what << " at " << x << "," << y;
    }

    // Static because the suite-wide set-up has no test object. Derived fixtures share this pointer
    // too; gtest runs suites one after another, so each opens its window after the last was
    // deleted.
    static inline app::HiddenGlWindow* window_ = nullptr;
    std::unique_ptr<app::GlRenderer> renderer_;
    std::vector<std::uint8_t> pixels_;
};

}  // namespace gl_pixels
