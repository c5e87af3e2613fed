/*
 * Draws the UI's canvases as textured triangles through a shared Batch, either flat over the
 * screen or as panels standing in the world. Both paths ask the EventSystem for the canvases, walk
 * each one's graphics in draw order and send images and labels to their own drawing methods.
 * Labels use a glyph atlas baked from a font file when the first one is drawn. Lists and layout
 * buffers are members reused from one graphic to the next, so drawing is not reentrant. Without
 * the UI library the same class is built with empty methods.
 */
#include "app/gl/GlCanvas.h"

#include "app/gl/GlDevice.h"

#if SPAWNFIELD_GL_HAS_UI
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "app/gl/GlDevice.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Texture.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>

namespace app::gl {

using namespace platform;

namespace {

// The font file: Debian's DejaVu Sans on the desktop, an asset packed with the browser build.
#ifndef SPAWNFIELD_FONT_FILE
#define SPAWNFIELD_FONT_FILE "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"
#endif
constexpr const char* kFontPath = SPAWNFIELD_FONT_FILE;
constexpr int kAtlasSize = 1024;
// Glyphs are baked once at this height and scaled for every label, so larger text is a stretched
// bitmap.
constexpr float kBakePixels = 48.f;
constexpr int kFirstChar = 32, kCharCount = 224;  // Latin-1 from the space on

// Next code point of UTF-8 text at i (advancing i); bad bytes read as '?'.
std::uint32_t NextCodePoint(std::string_view s, std::size_t& i) {
    // The caller must ensure i < s.size(); at least one byte is consumed per call, so a loop over
    // the text ends.
    auto b = static_cast<unsigned char>(s[i++]);
    if (b < 0x80) return b;
    // The -1 case takes continuation bytes without a lead byte, and bytes that can start no
    // sequence.
    int extra = (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) return '?';
    // Keeps the payload bits of the lead byte: 5, 4 or 3 of them for 1, 2 or 3 extra bytes. For C3
    // A9 that gives 3, and the loop makes 3 * 64 + 41 = 233.
    std::uint32_t cp = b & (0x3F >> extra);
    for (int k = 0; k < extra; ++k) {
        // The offending byte is not consumed, so after a cut-off sequence it is read again as a
        // character of its own.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return '?';
        cp = (cp << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return cp;
}

}  // namespace

// Holds references to the cache and the batch, so both must outlive the drawer.
struct CanvasDrawer::Impl {
    TextureCache& textures;
    Batch& batch;

    bool fontTried = false;
    std::shared_ptr<Texture> fontTexture;
    std::array<stbtt_bakedchar, kCharCount> glyphs{};
    float ascent = 0, descent = 0, lineGap = 0;  // in baked pixels, descent negative

    Impl(TextureCache& t, Batch& b) : textures(t), batch(b) {}

    bool LoadFont() {
        // The font is tried once. A failure is remembered too, so a missing file logs one error
        // instead of one for every label in every frame.
        if (fontTried) return fontTexture != nullptr;
        fontTried = true;
        std::ifstream in(kFontPath, std::ios::binary);
        std::vector<unsigned char> ttf((std::istreambuf_iterator<char>(in)),
                                       std::istreambuf_iterator<char>());
        stbtt_fontinfo info;
        if (ttf.empty() ||
            !stbtt_InitFont(&info, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0))) {
            Log::Error(std::string("GlRenderer: font not loaded from ") + kFontPath +
                       "; text is not drawn");
            return false;
        }
        std::vector<unsigned char> alpha(std::size_t(kAtlasSize) * kAtlasSize);
        if (stbtt_BakeFontBitmap(ttf.data(), 0, kBakePixels, alpha.data(), kAtlasSize, kAtlasSize,
                                 kFirstChar, kCharCount, glyphs.data()) == 0) {
            Log::Error("GlRenderer: font atlas too small; text is not drawn");
            return false;
        }
        int a = 0, d = 0, g = 0;
        stbtt_GetFontVMetrics(&info, &a, &d, &g);
        const float scale = stbtt_ScaleForPixelHeight(&info, kBakePixels);
        ascent = float(a) * scale;
        descent = float(d) * scale;
        lineGap = float(g) * scale;
        // The atlas is white everywhere with the glyph coverage in alpha, so the vertex colour
        // alone decides the colour of the text.
        std::vector<std::uint8_t> rgba(alpha.size() * 4, 255);
        for (std::size_t i = 0; i < alpha.size(); ++i) rgba[i * 4 + 3] = alpha[i];
        fontTexture = std::make_shared<Texture>("DejaVuSans", kAtlasSize, kAtlasSize);
        fontTexture->SetPixels(kAtlasSize, kAtlasSize, std::move(rgba));
        return true;
    }

    // What a frame's drawing reads and lays out, kept between frames so that it allocates
    // nothing once the UI has been seen.
    std::vector<UiVertex> geometry;
    std::vector<Canvas*> canvases;
    std::vector<Graphic*> graphics;
    std::vector<TextRunView> runs;
    std::string spriteName;

    // Geometry yields a plain triangle list, three vertices per triangle, with uv from 0 to 1
    // across the sprite; these are remapped to the sprite's part of its texture.
    void DrawImage(const Image& image) {
        image.Geometry(geometry);
        if (geometry.empty()) return;
        const Color color = image.EffectiveColor();
        if (color.a <= 0.f) return;
        const Sprite* sp = image.sprite.get();
        const unsigned tex = textures.Get(sp ? sp->texture : nullptr);
        float u0 = 0, v0 = 0, du = 1, dv = 1;
        if (sp && sp->texture) {
            const float tw = float(sp->texture->Width()), th = float(sp->texture->Height());
            // The rect holds x, y, width and height in texture pixels. With x 64 and width 32 in a
            // 256 pixel wide texture, u0 is 0.25 and du 0.125, so uv 1 lands on 0.375.
            u0 = sp->rect.x / tw;
            v0 = sp->rect.y / th;
            du = sp->rect.z / tw;
            dv = sp->rect.w / th;
        }
        for (std::size_t i = 0; i + 2 < geometry.size(); i += 3) {
            Vector3 c[3];
            Vector2 uv[3];
            for (int k = 0; k < 3; ++k) {
                const UiVertex& v = geometry[i + std::size_t(k)];
                c[k] = Vector3(v.position, 0);
                uv[k] = {u0 + v.uv.x * du, v0 + v.uv.y * dv};
            }
            batch.Triangle(tex, c, uv, color);
        }
    }

    struct Item {
        std::uint32_t codepoint = 0;  // 0 for a sprite
        std::shared_ptr<Sprite> sprite;
        float advance = 0;  // pixels
        float voffset = 0;  // pixels up
    };

    std::vector<Item> items;
    std::vector<std::size_t> lineStarts;

    // Characters outside 32 to 255 are shown as a question mark. DrawText uses this for both the
    // advance and the quad, so the layout matches what is drawn.
    const stbtt_bakedchar* Glyph(std::uint32_t cp) const {
        if (cp < std::uint32_t(kFirstChar) || cp >= std::uint32_t(kFirstChar + kCharCount))
            cp = '?';
        return &glyphs[cp - kFirstChar];
    }

    // Works in two passes: the first breaks the text into lines, the second places and draws them.
    // Vertical alignment needs the number of lines and horizontal alignment each line's width, so
    // nothing can be drawn during the first.
    void DrawText(Engine& engine, const Text& text) {
        const RectTransform* rt = text.GetRectTransform();
        if (!rt || text.text.empty() || !LoadFont()) return;
        const Color color = text.EffectiveColor();
        if (color.a <= 0.f) return;
        const ScreenRect rect = rt->GetScreenRect();
        const float sizePx = text.fontSize * rt->ScreenScale().y;
        if (sizePx <= 0.f) return;
        // Converts baked pixels to screen pixels: text 24 pixels high gives 0.5.
        const float s = sizePx / kBakePixels;
        static const std::string kDefaultAtlas = "sprites";
        const std::string& atlas = text.spriteAtlas.empty() ? kDefaultAtlas : text.spriteAtlas;

        // Lines of items, wrapped at spaces to the rectangle's width: every item in one list,
        // each line from its start to the next line's.
        items.clear();
        lineStarts.assign(1, 0);
        float lineWidth = 0;
        // Counted from the start of the line, not of items; -1 means there is no space to break
        // at.
        int lastSpace = -1;  // in the current line
        auto newLine = [&](std::size_t start) {
            lineStarts.push_back(start);
            lineWidth = 0;
            lastSpace = -1;
        };
        auto place = [&](Item item) {
            const std::size_t lineStart = lineStarts.back();
            // An item wider than the rectangle still goes on an empty line, otherwise wrapping
            // would only make empty lines. Spaces never cause a wrap and may hang past the edge. A
            // width of zero or less turns wrapping off.
            if (rect.size.x > 0 && lineWidth + item.advance > rect.size.x &&
                items.size() > lineStart && item.codepoint != ' ') {
                if (lastSpace >= 0) {
                    // The space goes; what follows it starts the next line.
                    const std::size_t space = lineStart + std::size_t(lastSpace);
                    // When "e" overflows the line "ab cd", the space at index 2 is erased, the new
                    // line starts at index 2 and its width begins as that of "cd".
                    items.erase(items.begin() + std::ptrdiff_t(space));
                    newLine(space);
                    for (std::size_t k = space; k < items.size(); ++k)
                        lineWidth += items[k].advance;
                } else {
                    // A single long word is broken right before the item that does not fit.
                    newLine(items.size());
                }
            }
            // Must come after the wrap above, which may have moved the start of the line.
            if (item.codepoint == ' ') lastSpace = int(items.size() - lineStarts.back());
            lineWidth += item.advance;
            items.push_back(std::move(item));
        };
        text.Runs(runs);
        for (const TextRunView& run : runs) {
            const float voffset = run.voffsetEm * sizePx;
            if (run.spriteIndex >= 0) {
                Item item;
                char digits[16];
                const auto written =
                    std::to_chars(digits, digits + sizeof digits, run.spriteIndex).ptr;
                spriteName.assign(atlas);
                spriteName.push_back('/');
                spriteName.append(digits, written);
                item.sprite = engine.GetAssets().Get<Sprite>(spriteName);
                // A missing sprite, or one without height, takes up a square, so the text after it
                // keeps a sensible place.
                float aspect = 1.f;
                if (item.sprite && item.sprite->rect.w > 0)
                    aspect = item.sprite->rect.z / item.sprite->rect.w;
                // Adds a gap of 5% of the text size. At 40 pixels a 64 by 32 sprite advances 80 +
                // 2 = 82, and the gap is taken off again when it is drawn.
                item.advance = sizePx * aspect + sizePx * 0.05f;
                item.voffset = voffset;
                place(std::move(item));
                continue;
            }
            for (std::size_t i = 0; i < run.text.size();) {
                std::uint32_t cp = NextCodePoint(run.text, i);
                if (cp == '\n') {
                    // The newline itself is not stored; two in a row give two equal line starts,
                    // which is an empty line.
                    newLine(items.size());
                    continue;
                }
                Item item;
                item.codepoint = cp;
                item.advance = Glyph(cp)->xadvance * s;
                item.voffset = voffset;
                place(std::move(item));
            }
        }

        // The descent is negative, so subtracting it adds its height. The gap lies only between
        // lines, hence one is taken off the block: with ascent 45, descent -11, gap 4 and scale
        // 0.5, a line is 30 high and three lines are 88.
        const float lineHeight = (ascent - descent + lineGap) * s;
        const float blockHeight = lineHeight * float(lineStarts.size()) - lineGap * s;
        // Alignment counts row by row from the top left: 5 gives column 2 and row 1, right and
        // middle.
        const int a = int(text.alignment);
        const int column = a % 3, row = a / 3;  // 0 left/top, 1 centre, 2 right/bottom
        float top = rect.Max().y;
        // With y pointing up, a block of 40 in a height of 100 starts at 70, leaving 30 above and
        // below.
        if (row == 1) top = rect.min.y + (rect.size.y + blockHeight) * 0.5f;
        if (row == 2) top = rect.min.y + blockHeight;
        float baseline = top - ascent * s;
        const float invAtlas = 1.f / float(kAtlasSize);
        for (std::size_t l = 0; l < lineStarts.size(); ++l) {
            const auto first = items.begin() + std::ptrdiff_t(lineStarts[l]);
            const auto last = l + 1 < lineStarts.size()
                                  ? items.begin() + std::ptrdiff_t(lineStarts[l + 1])
                                  : items.end();
            float width = 0;
            for (auto it = first; it != last; ++it) width += it->advance;
            float x = rect.min.x;
            if (column == 1) x = rect.min.x + (rect.size.x - width) * 0.5f;
            if (column == 2) x = rect.Max().x - width;
            for (auto item = first; item != last; ++item) {
                const Item& it = *item;
                // An item whose sprite was not found draws nothing but still moves x on below.
                if (it.codepoint == 0) {
                    if (it.sprite)
                        DrawInlineSprite(*it.sprite, x, baseline + it.voffset,
                                         it.advance - sizePx * 0.05f, sizePx, color);
                } else if (it.codepoint != ' ') {
                    const stbtt_bakedchar* g = Glyph(it.codepoint);
                    const float left = x + g->xoff * s, right = left + float(g->x1 - g->x0) * s;
                    // The baked offset counts downwards from the baseline while the screen's y
                    // counts up, so it is subtracted: an offset of -36 at scale 0.5 puts the top
                    // 18 pixels above the baseline.
                    const float topY = baseline + it.voffset - g->yoff * s;
                    const float bottomY = topY - float(g->y1 - g->y0) * s;
                    const Vector3 c[4] = {
                        {left, bottomY, 0}, {right, bottomY, 0}, {right, topY, 0}, {left, topY, 0}};
                    const float gu0 = float(g->x0) * invAtlas, gu1 = float(g->x1) * invAtlas;
                    // The atlas was baked with its first row at the top, while v grows upwards:
                    // row 256 of 1024 becomes v 0.75.
                    const float gvTop = 1.f - float(g->y0) * invAtlas,
                                gvBottom = 1.f - float(g->y1) * invAtlas;
                    const Vector2 uv[4] = {
                        {gu0, gvBottom}, {gu1, gvBottom}, {gu1, gvTop}, {gu0, gvTop}};
                    batch.Quad(textures.Get(fontTexture), c, uv, color);
                }
                x += it.advance;
            }
            baseline -= lineHeight;
        }
    }

    // An inline sprite one em high, standing on the baseline lowered by the font's descent share.
    void DrawInlineSprite(const Sprite& sp, float x, float baseline, float width, float height,
                          const Color& tint) {
        // The descent is negative, so this lowers the sprite by half the font's descent at this
        // size: -12 of 48 baked pixels at height 40 gives 5 pixels.
        const float bottom = baseline + descent / kBakePixels * height * 0.5f;
        const Vector3 c[4] = {{x, bottom, 0},
                              {x + width, bottom, 0},
                              {x + width, bottom + height, 0},
                              {x, bottom + height, 0}};
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
        if (sp.texture) {
            const float tw = float(sp.texture->Width()), th = float(sp.texture->Height());
            u0 = sp.rect.x / tw;
            v0 = sp.rect.y / th;
            u1 = (sp.rect.x + sp.rect.z) / tw;
            v1 = (sp.rect.y + sp.rect.w) / th;
        }
        const Vector2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        // Sprites keep their own colours; only the label's alpha applies.
        batch.Quad(textures.Get(sp.texture), c, uv, Color(1, 1, 1, tint.a));
    }

    void Draw(Engine& engine) {
        auto* events = engine.FindSystem<EventSystem>();
        if (!events) return;
        events->CanvasesInDrawOrder(canvases);
        if (canvases.empty()) return;
        // One unit is one pixel with the origin at the bottom left, the space in which the labels'
        // screen rectangles are laid out.
        batch.Begin(
            glm::ortho(0.f, float(Screen::Width()), 0.f, float(Screen::Height()), -1.f, 1.f));
        for (const Canvas* canvas : canvases) DrawGraphics(engine, *canvas);
        batch.Flush();
    }

    void DrawGraphics(Engine& engine, const Canvas& canvas) {
        canvas.GraphicsInDrawOrder(graphics);
        for (const Graphic* g : graphics) {
            // Graphics of other types are skipped without a message.
            if (const auto* image = dynamic_cast<const Image*>(g))
                DrawImage(*image);
            else if (const auto* label = dynamic_cast<const Text*>(g))
                DrawText(engine, *label);
        }
    }

    // A world canvas with its sort keys; index is its place among the visible panels and settles
    // ties, because std::sort does not keep the order of equal elements.
    struct Panel {
        const Canvas* canvas;
        float distance;
        std::size_t index;
    };
    std::vector<Panel> panels;

    void DrawWorld(Engine& engine, const Camera& camera, const Matrix4& viewProj) {
        auto* events = engine.FindSystem<EventSystem>();
        if (!events) return;
        const Vector3 eye = camera.GetTransform().Position();
        const Quaternion facing = camera.GetTransform().Rotation();
        events->WorldCanvases(canvases);
        panels.clear();
        for (const Canvas* c : canvases)
            if (camera.SeesLayer(c->GetEntity().Layer()))
                panels.push_back(
                    {c, glm::distance(c->GetTransform().Position(), eye), panels.size()});
        // Blended panels: the farther ones first, so nearer ones cover them; equal ones in
        // the event system's order.
        std::sort(panels.begin(), panels.end(), [](const Panel& a, const Panel& b) {
            // The sorting order outranks distance: a panel of order 1 at distance 9 is drawn
            // after, and so over, one of order 0 at distance 2.
            if (a.canvas->sortingOrder != b.canvas->sortingOrder)
                return a.canvas->sortingOrder < b.canvas->sortingOrder;
            if (a.distance != b.distance) return a.distance > b.distance;
            return a.index < b.index;
        });
        for (const Panel& it : panels) {
            // Each panel has a plane of its own, so each needs its own matrix. Panels that face
            // the camera are given its rotation; the others pass null.
            batch.Begin(viewProj *
                        it.canvas->PlaneToWorld(it.canvas->faceCamera ? &facing : nullptr));
            DrawGraphics(engine, *it.canvas);
        }
        batch.Flush();
    }
};

CanvasDrawer::CanvasDrawer(TextureCache& textures, Batch& batch)
    : impl_(std::make_unique<Impl>(textures, batch)) {}
// Defined here because the unique_ptr can only delete Impl where the type is complete.
CanvasDrawer::~CanvasDrawer() = default;

// The two sizes are ignored; the projection takes its size from Screen.
void CanvasDrawer::Draw(Engine& engine, int, int) {
    impl_->Draw(engine);
}

void CanvasDrawer::DrawWorld(Engine& engine, const Camera& camera, const Matrix4& viewProj) {
    impl_->DrawWorld(engine, camera, viewProj);
}

}  // namespace app::gl

#else
// Built without the UI library: there are no canvases to draw.
namespace app::gl {
// Still defined, though empty, because the destructor below needs a complete type.
struct CanvasDrawer::Impl {};
CanvasDrawer::CanvasDrawer(TextureCache&, Batch&) {}
CanvasDrawer::~CanvasDrawer() = default;
void CanvasDrawer::Draw(platform::Engine&, int, int) {}
void CanvasDrawer::DrawWorld(platform::Engine&, const platform::Camera&, const platform::Matrix4&) {
}
}  // namespace app::gl
#endif
