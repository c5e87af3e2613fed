#include "content/ui/BloodOverlay.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/ui/Painter.h"
#include "content/ui/UiKit.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Texture.h"
#include "platform/ui/Image.h"

namespace content::ui {

using namespace platform;

namespace {

constexpr int kWidth = 480, kHeight = 270;

// Hash of a lattice point to [0, 1): the same picture on every run.
float Hash(int x, int y, std::uint32_t salt) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + salt * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return float((h ^ (h >> 16)) & 0xFFFFFFu) / float(0x1000000);
}

// Smooth value noise in [0, 1] over lattice cells of size 1.
float ValueNoise(float x, float y, std::uint32_t salt) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const float fx = x - float(ix), fy = y - float(iy);
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = Hash(ix, iy, salt), b = Hash(ix + 1, iy, salt);
    const float c = Hash(ix, iy + 1, salt), d = Hash(ix + 1, iy + 1, salt);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

// Four octaves, about [0, 1].
float Clots(float x, float y) {
    float sum = 0, amplitude = 0.5f, frequency = 1;
    for (std::uint32_t octave = 0; octave < 4; ++octave) {
        sum += amplitude * ValueNoise(x * frequency, y * frequency, 17u + octave);
        amplitude *= 0.5f;
        frequency *= 2.1f;
    }
    return sum / 0.9375f;
}

float SmoothStep(float e0, float e1, float v) {
    const float t = std::clamp((v - e0) / (e1 - e0), 0.f, 1.f);
    return t * t * (3 - 2 * t);
}

// How much blood covers the pixel at (x, y): the clotted vignette, splashes along the rim and
// drips running down from the top edge.
float Coverage(float x, float y) {
    const float u = (x + 0.5f) / kWidth, v = (y + 0.5f) / kHeight;
    const float dx = (u - 0.5f) * 2, dy = (v - 0.5f) * 2;
    const float rim = std::sqrt(dx * dx * 0.8f + dy * dy);
    const float clot = Clots(u * 7, v * 4);
    float cover = SmoothStep(0.55f, 1.1f, rim + (clot - 0.5f) * 0.45f);

    // Splashes: blots with ragged outlines whose place and size come from a coarse lattice of
    // the rim, each with a few droplets thrown off around it.
    const float cell = 30;
    const int cx = int(x / cell), cy = int(y / cell);
    for (int j = -1; j <= 1; ++j)
        for (int i = -1; i <= 1; ++i) {
            const int gx = cx + i, gy = cy + j;
            if (Hash(gx, gy, 5) < 0.5f) continue;
            const float px = (float(gx) + Hash(gx, gy, 6)) * cell;
            const float py = (float(gy) + Hash(gx, gy, 7)) * cell;
            const float pu = px / kWidth - 0.5f, pv = py / kHeight - 0.5f;
            if (std::sqrt(pu * pu * 3.2f + pv * pv * 4) < 0.85f) continue;
            const float radius = 3 + 8 * Hash(gx, gy, 8);
            // Noise around a circle in the noise plane: a ragged edge without a seam.
            const float angle = std::atan2(y - py, x - px);
            const float ragged =
                radius * (0.7f + 0.6f * ValueNoise(float(gx) * 3 + 1.5f * std::cos(angle),
                                                   float(gy) * 3 + 1.5f * std::sin(angle), 12));
            float blot = SmoothStep(ragged + 1.2f, ragged - 1.2f, std::hypot(x - px, y - py));
            for (int k = 0; k < 4; ++k) {
                const float a = 6.283f * Hash(gx * 4 + k, gy, 13);
                const float r = radius * (1.5f + 1.3f * Hash(gx * 4 + k, gy, 14));
                const float size = 0.8f + 1.6f * Hash(gx * 4 + k, gy, 15);
                const float d = std::hypot(x - px - r * std::cos(a), y - py - r * std::sin(a));
                blot = std::max(blot, SmoothStep(size + 1, size - 1, d));
            }
            cover = std::max(cover, (0.75f + 0.2f * Hash(gx, gy, 9)) * blot);
        }

    // Drips: thin runs from the top edge, narrowing, each ending in a small tear-shaped drop.
    for (int k = 0; k < 7; ++k) {
        const float dxp = 20 + Hash(k, 0, 11) * (kWidth - 40);
        const float length = 10 + Hash(k, 1, 11) * 40;
        const float width = 1.5f + Hash(k, 2, 11) * 2;
        const float drop = width * 1.25f;
        if (y > length + drop * 1.5f) continue;
        const float along = std::clamp(y / length, 0.f, 1.f);
        const float half = width * (1 - 0.4f * along);
        const float wobble = 1.5f * std::sin(y * 0.09f + float(k)) * along;
        const float side = std::abs(x - dxp - wobble);
        float drip = y <= length ? SmoothStep(half + 0.8f, half - 0.8f, side) : 0.f;
        const float ex = x - dxp - wobble, ey = (y - length) / 1.4f;
        drip = std::max(drip, SmoothStep(drop + 0.8f, drop - 0.8f, std::hypot(ex, ey)));
        cover = std::max(cover, 0.9f * drip);
    }
    return std::clamp(cover, 0.f, 1.f);
}

Painter PaintVignette() {
    Painter p(kWidth, kHeight);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            const float cover = Coverage(float(x), float(y));
            if (cover <= 0.002f) continue;
            // Thin blood is bright red; where it pools it darkens, but stays red enough that
            // it still reads as blood while the flash fades.
            const float depth = 0.8f * cover * cover;
            const float grain = 0.85f + 0.3f * ValueNoise(float(x) * 0.35f, float(y) * 0.35f, 3);
            const Color thin(0.82f, 0.03f, 0.03f), thick(0.42f, 0.f, 0.015f);
            const Color c(std::min(1.f, (thin.r + (thick.r - thin.r) * depth) * grain),
                          (thin.g + (thick.g - thin.g) * depth) * grain,
                          (thin.b + (thick.b - thin.b) * depth) * grain, 0.95f * cover);
            p.Blend(x, y, c);
        }
    return p;
}

std::shared_ptr<AnimationClip> FlashClip() {
    auto clip = std::make_shared<AnimationClip>("BloodAnim", kBloodFlashLength);
    // The blood slams in, holds for a moment, then drains away before the overlay hides.
    clip->Property("", "color.a", 0.f, 0.f, KeyTangent::Linear)
        .Property("", "color.a", 0.06f, 1.f, KeyTangent::Linear)
        .Property("", "color.a", 0.2f, 0.95f)
        .Property("", "color.a", 0.45f, 0.55f)
        .Property("", "color.a", 0.7f, 0.f, KeyTangent::Constant);
    // It closes in from beyond the screen's edges, and recedes out past them as it drains, so
    // what is left of it is the thick blood at the rim.
    clip->Scale("", 0.f, Vector3(1.2f, 1.2f, 1))
        .Scale("", 0.1f, Vector3(1, 1, 1))
        .Scale("", 0.25f, Vector3(1, 1, 1))
        .Scale("", 0.7f, Vector3(1.3f, 1.3f, 1));
    return clip;
}

}  // namespace

std::shared_ptr<Sprite> BloodVignetteSprite() {
    return PaintedSprite("ui/blood", PaintVignette);
}

std::shared_ptr<AnimatorController> BloodOverlayController(Assets& assets) {
    if (auto made = assets.Get<AnimatorController>(kBloodOverlayController)) return made;
    return assets.Add<AnimatorController>(kBloodOverlayController,
                                          AnimatorControllerBuilder(kBloodOverlayController)
                                              .State("Idle")
                                              .State("BloodAnim", kBloodFlashLength)
                                              .Clip(FlashClip())
                                              .Build());
}

Entity& BuildBloodOverlay(Entity& canvas) {
    Entity& blood = canvas.CreateChild("Blood Overlay");
    Fill(blood);
    AddImage(blood, BloodVignetteSprite(), Color(1, 1, 1, 0));
    blood.AddComponent<Animator>(BloodOverlayController(blood.GetEngine().GetAssets()));
    blood.SetActive(false);
    return blood;
}

}  // namespace content::ui
