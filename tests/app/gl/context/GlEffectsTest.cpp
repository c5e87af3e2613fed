// Effects as they show on screen: a flash lights a surface even among many nearer lamps,
// decals lie on a surface without fighting it and fade, additive and stretched particles.
#include <gtest/gtest.h>

#include <memory>

#include "GlPixels.h"
#include "platform/core/Texture.h"
#include "platform/render/Light.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderWorld.h"

using namespace platform;
using namespace gl_pixels;

namespace {

using GlEffects = GlRendererPixels;

TEST_F(GlEffects, AFlashLightsTheSurfaceBeforeNearerLampsAndGoesDarkWhenFaded) {
    AddCamera();                                   // at z = -5
    AddCube(std::make_shared<Material>("white"));  // front face at z = -0.5
    // Nine lamps just behind the camera, nearer to it than the flash, too short to reach the
    // face: drawn nearest first, they alone would take every slot of the shader.
    for (int i = 0; i < 9; ++i) {
        Entity& e = engine().ActiveScene().CreateEntity("lamp");
        e.GetTransform().SetPosition({0.2f * float(i) - 0.8f, 0, -5.5f});
        e.AddComponent<Light>(Light::Type::Point).range = 0.4f;
    }
    Entity& f = engine().ActiveScene().CreateEntity("flash");
    f.GetTransform().SetPosition({0, 0, -1.5f});  // 1 m before the face, 3.5 m from the camera
    auto& flash = f.AddComponent<Light>(Light::Type::Point);
    flash.SetEnabled(false);
    flash.flash = true;
    flash.range = 3.f;
    flash.intensity = 2.f;
    flash.fadeDuration = 0.3f;
    Render();
    ExpectPixel(80, 60, {0, 0, 0}, 1, "no flash: dark");

    flash.Flash();
    Render();
    const int lit = Pixel(80, 60).r;
    EXPECT_GT(lit, 150) << "the flash lights the face";
    Frames(9);  // 0.15 s more into the fade
    Render();
    EXPECT_LT(Pixel(80, 60).r, lit - 30) << "dimmer as it fades";
    EXPECT_GT(Pixel(80, 60).r, 20);
    Frames(20);
    Render();
    EXPECT_TRUE(flash.FadedOut());
    ExpectPixel(80, 60, {0, 0, 0}, 1, "faded out");
}

TEST_F(GlEffects, ADecalShowsOnItsSurfaceOnlyWhereItLiesAndFadesAway) {
    AddCamera();
    auto grey = std::make_shared<Material>("grey", Color(0.5f, 0.5f, 0.5f, 1));
    grey->unlit = true;
    AddCube(grey).GetTransform().SetLocalScale({4, 4, 1});  // face at z = -0.5
    DecalList& decals = engine().System<RenderWorld>().Decals();
    DecalList::Style style;
    style.size = 0.5f;  // about 20 pixels across at 4.5 m
    style.color = Color::Red();
    style.texture = std::make_shared<Texture>("plain", 4, 4);
    style.lifetime = 1.f;
    style.fadeTime = 0.5f;
    decals.Place({0, 0, -0.5f}, {0, 0, -1}, style);  // exactly on the face
    // Another on the back face, hidden behind the box.
    decals.Place({1, 0, 0.5f}, {0, 0, 1}, style);
    Render();
    ExpectPixel(80, 60, {255, 0, 0}, 1, "on the face, no fighting with it");
    ExpectPixel(80, 80, {128, 128, 128}, 1, "beside it, the bare face");
    ExpectPixel(98, 60, {128, 128, 128}, 1, "the hidden one stays hidden");

    Frames(43);  // 0.75 s in all: half way through the fade
    Render();
    ExpectPixel(80, 60, {191, 64, 64}, 3, "half faded");
    Frames(20);
    Render();
    ExpectPixel(80, 60, {128, 128, 128}, 1, "gone");
}

TEST_F(GlEffects, ADecalAHairInsideASurfaceSeenAtAGrazingAngleShowsWhole) {
    AddCamera();
    auto grey = std::make_shared<Material>("grey", Color(0.5f, 0.5f, 0.5f, 1));
    grey->unlit = true;
    MeshRenderer& wall = AddCube(grey);
    wall.GetTransform().SetLocalScale({6, 4, 1});
    wall.GetTransform().SetEulerAngles({0, 70, 0});
    const Vector3 normal = wall.GetTransform().Rotation() * Vector3(0, 0, -1);
    DecalList::Style style;
    style.size = 1.5f;
    style.color = Color::Red();
    style.texture = std::make_shared<Texture>("plain", 4, 4);
    // Where the middle of the view meets the face, as a physics ray might find it: a hair
    // (half a millimetre) inside the surface.
    const Vector3 eye{0, 0, -5}, centre = normal * 0.5f;
    const Vector3 hit = eye + math::kForward * (glm::dot(normal, centre - eye) / normal.z);
    engine().System<RenderWorld>().Decals().Place(hit - normal * 0.0005f, normal, style);
    Render();
    int red = 0;
    for (int y = 50; y <= 70; y += 2)
        for (int x = 76; x <= 84; x += 2) red += Pixel(x, y).r > 250 && Pixel(x, y).g < 5;
    EXPECT_EQ(red, 55) << "every pixel of the middle of the decal";
}

TEST_F(GlEffects, AdditiveParticlesBrightenAndStretchedOnesStreakAlongTheirMotion) {
    Camera& cam = AddCamera({0, 0, -5}, Color(0.25f, 0.25f, 0.25f, 1));
    cam.SetOrthographic(true);
    cam.SetOrthographicSize(1.f);  // 60 pixels a metre
    Entity& e = engine().ActiveScene().CreateEntity("sparks");
    auto& ps = e.AddComponent<ParticleSystem>();
    ps.Stop();
    ps.emissionRate = 0.f;
    ps.startLifetime = 100.f;
    ps.fadeOut = false;
    ps.startSize = 0.2f;
    ps.shapeAngle = 0.f;
    ps.startColor = {0.5f, 0.f, 0.f, 1};
    ps.blend = ParticleSystem::Blend::Additive;
    ps.startSpeed = 0.f;
    auto plain = std::make_shared<Texture>("plain", 4, 4);
    ps.texture = plain;
    ps.Emit(1);
    Render();
    ExpectPixel(80, 60, {191, 64, 64}, 2, "red added to the grey");

    ps.Clear();
    ps.blend = ParticleSystem::Blend::Alpha;
    ps.startColor = {0.5f, 0.f, 0.f, 0.5f};
    ps.Emit(1);
    Render();
    ExpectPixel(80, 60, {96, 32, 32}, 2, "half red over the grey");

    // A spark flying along +x at 10 m/s, streaked 0.05 m per m/s: 0.6 m behind it.
    ps.Clear();
    ps.shape = ParticleSystem::Shape::Stretched;
    ps.blend = ParticleSystem::Blend::Additive;
    ps.stretchPerSpeed = 0.05f;
    ps.startColor = {0.5f, 0.f, 0.f, 1};
    ps.GetTransform().SetEulerAngles({0, 90, 0});
    ps.startSpeed = 10.f;
    engine().Clock().timeScale = 0.f;  // hold it where it was born
    ps.Emit(1);
    Render();
    ExpectPixel(80, 60, {191, 64, 64}, 2, "at the spark");
    ExpectPixel(80 - 30, 60, {191, 64, 64}, 2, "half a metre behind it");
    ExpectPixel(80 + 15, 60, {64, 64, 64}, 2, "not ahead of it");
    ExpectPixel(80, 60 + 15, {64, 64, 64}, 2, "as thin as its size");
}

}  // namespace
