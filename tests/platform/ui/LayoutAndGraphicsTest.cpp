/*
 * Checks the numbers the UI computes: screen rectangles, canvas scale, image triangles, combined
 * alpha, slider values and rich text runs. Nearly all tests set fields on a component and read the
 * result straight back, without running a frame; dragging the slider is the exception, as it needs
 * input to be routed. Rows that share one procedure sit in tables and feed parameterised tests,
 * while behaviour that depends on a sequence of calls has a test of its own. Expected values are
 * worked out for the fixture's 1280 x 720 screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ui_test {
namespace {

// The tolerance is a thousandth of a pixel, as the values pass through scales and anchor
// fractions. The checks don't stop at the first failure, so a wrong rectangle reports all its
// wrong sides.
void ExpectRect(const ScreenRect& r, Vector2 min, Vector2 size) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f);
    EXPECT_NEAR(r.min.y, min.y, 1e-3f);
    EXPECT_NEAR(r.size.x, size.x, 1e-3f);
    EXPECT_NEAR(r.size.y, size.y, 1e-3f);
}

// ---- Layout --------------------------------------------------------------------------------

struct LayoutCase {
    const char* name;
    // Anchors are fractions of the parent's rectangle and the pivot is a fraction of the element's
    // own. The position moves the pivot away from the anchors, and sizeDelta is added to the span
    // between the anchors, so it is the plain size when they coincide.
    Vector2 anchorMin, anchorMax, pivot, position, sizeDelta;
    float parentScale;              // > 0: inside a centred 100 x 100 parent of this scale
    Vector2 referenceSize;          // non-zero: the canvas scales with the screen from this size
    Vector2 expectMin, expectSize;  // on the 1280 x 720 screen
    friend void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.name; }
};

// Worked for the first row: the centre (640, 360) plus (10, 20) puts the pivot at (650, 380), and
// taking off half the size gives (600, 355). Stretched, 1280 - 40 leaves a width of 1240 and a
// margin of 20 each side. The parent scaled by 2 covers 200 x 200 pixels from (540, 260), so a
// child of 10 becomes 20. In the last row the canvas scale is 2, so the offset of 10 is 20 pixels:
// 640 + 20 - 100 = 560.
const LayoutCase kLayoutCases[] = {
    {"centred_anchors_place_the_pivot_at_the_centre_plus_the_offset",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {10, 20},
     {100, 50},
     0,
     {0, 0},
     {600, 355},
     {100, 50}},
    {"stretched_anchors_keep_the_margins",
     {0, 0},
     {1, 1},
     {.5f, .5f},
     {0, 0},
     {-40, -20},
     0,
     {0, 0},
     {20, 10},
     {1240, 700}},
    {"a_top_right_pivot_hangs_from_the_corner",
     {1, 1},
     {1, 1},
     {1, 1},
     {-10, -10},
     {200, 100},
     0,
     {0, 0},
     {1070, 610},
     {200, 100}},
    {"a_scaled_parent_scales_the_child_and_its_offsets",
     {0, 0},
     {0, 0},
     {0, 0},
     {0, 0},
     {10, 10},
     2,
     {0, 0},
     {540, 260},
     {20, 20}},
    {"a_canvas_made_for_half_the_screen_doubles_everything",
     {.5f, .5f},
     {.5f, .5f},
     {.5f, .5f},
     {10, 0},
     {100, 50},
     0,
     {640, 360},
     {560, 310},
     {200, 100}},
};

class Layout : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(Layout, GivesTheScreenRectangle) {
    const LayoutCase& c = GetParam();
    // A zero reference size means the row keeps the fixture's constant pixel canvas.
    if (c.referenceSize != Vector2(0)) {
        canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
        canvas->referenceResolution = c.referenceSize;
    }
    Entity* parent = &canvas->GetEntity();
    if (c.parentScale > 0) {
        parent = &parent->CreateChild("Parent");
        auto& prt = parent->AddComponent<RectTransform>();
        prt.sizeDelta = Vector2(100, 100);
        // The scale is set on the Transform, not on the size, so it also has to carry through to
        // the child's rectangle and back again in the conversion below.
        parent->GetTransform().SetLocalScale(Vector3(c.parentScale, c.parentScale, 1));
    }
    Entity& e = parent->CreateChild("Element");
    auto& rt = e.AddComponent<RectTransform>();
    rt.anchorMin = c.anchorMin;
    rt.anchorMax = c.anchorMax;
    rt.pivot = c.pivot;
    rt.anchoredPosition = c.position;
    rt.sizeDelta = c.sizeDelta;
    ExpectRect(rt.GetScreenRect(), c.expectMin, c.expectSize);

    // Converting the rectangle's centre back lands on the centre of the local rectangle.
    const Vector2 local = rt.ScreenPointToLocal(rt.GetScreenRect().Center());
    // The round trip checks that the conversion undoes the same canvas and parent scales that the
    // screen rectangle applied.
    EXPECT_NEAR(local.x, rt.Rect().Center().x, 1e-3f);
    EXPECT_NEAR(local.y, rt.Rect().Center().y, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(Cases, Layout, ::testing::ValuesIn(kLayoutCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, CanvasScaleMatchesWidthOrHeightOnALogScale) {
    canvas->scaleMode = Canvas::ScaleMode::ScaleWithScreenSize;
    canvas->referenceResolution = Vector2(800, 600);  // 1280 x 720 is 1.6 times wider, 1.2 taller
    struct Case {
        float match, factor;
    };
    // The factor is 1.6^(1 - match) * 1.2^match. Half-way this is the square root of 1.92, about
    // 1.3856; a plain average would give 1.4, which the tolerance of 1e-4 rejects.
    for (Case c : {Case{0, 1.6f}, Case{1, 1.2f}, Case{0.5f, std::sqrt(1.6f * 1.2f)}}) {
        canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas->ScaleFactor(), c.factor, 1e-4f) << "match " << c.match;
    }
    canvas->scaleMode = Canvas::ScaleMode::ConstantPixelSize;
    // In constant pixel mode the factor is taken as it stands, and the reference resolution and
    // match set above no longer count. The canvas measures itself in its own units, so 720 pixels
    // become 240.
    canvas->scaleFactor = 3;
    EXPECT_FLOAT_EQ(canvas->ScaleFactor(), 3.f);
    ExpectRect(canvas->CanvasRect(), {0, 0}, {1280.f / 3, 240});
}

// ---- Image ---------------------------------------------------------------------------------

float TriangleArea(Vector2 a, Vector2 b, Vector2 c) {
    return std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
}

// A point is in a triangle when the three triangles it forms with the edges add up to the whole;
// outside they add up to more. For (0, 0), (200, 0), (0, 100) the whole is 10000: the point (50,
// 25) gives 10000, the point (200, 100) gives 30000.
bool Covers(const std::vector<UiVertex>& v, Vector2 p) {
    // Adding 2 to i, rather than subtracting from the unsigned size, keeps the bound right for an
    // empty list, which covers nothing.
    for (std::size_t i = 0; i + 2 < v.size(); i += 3) {
        const float whole = TriangleArea(v[i].position, v[i + 1].position, v[i + 2].position);
        const float parts = TriangleArea(p, v[i + 1].position, v[i + 2].position) +
                            TriangleArea(v[i].position, p, v[i + 2].position) +
                            TriangleArea(v[i].position, v[i + 1].position, p);
        // Triangles without area are skipped, since a point on their line would match with all
        // areas at zero. The fixed part of the tolerance keeps very small triangles usable.
        if (whole > 0 && std::abs(parts - whole) < 1e-3f * whole + 1e-3f) return true;
    }
    return false;
}

struct FillCase {
    const char* name;
    Image::FillMethod method;
    // What the number means depends on the method: 1 is the right for a horizontal fill, the top
    // for a vertical one and the left edge for Radial180.
    int origin;
    bool clockwise;
    float amount;
    float area;       // share of the rectangle covered
    Vector2 in, out;  // points of the unit square inside and outside the fill
    friend void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }
};

using FM = Image::FillMethod;
// Radial angles are measured in the unit square, before it is stretched to the image. A quarter of
// Radial180 from the left edge is 45 degrees from (0, 0.5), cutting off the triangle up to (0.5,
// 1) with area 0.125; measured in pixels on a 200 x 100 image it would be half that. The full fill
// leaves no uncovered point inside the square, so its outside point is (2, 2).
const FillCase kFillCases[] = {
    {"horizontal_from_the_left", FM::Horizontal, 0, true, 0.3f, 0.3f, {0.2f, 0.5f}, {0.4f, 0.5f}},
    {"horizontal_from_the_right", FM::Horizontal, 1, true, 0.3f, 0.3f, {0.8f, 0.5f}, {0.6f, 0.5f}},
    {"vertical_from_the_top", FM::Vertical, 1, true, 0.5f, 0.5f, {0.5f, 0.75f}, {0.5f, 0.25f}},
    {"radial360_from_the_bottom_clockwise",
     FM::Radial360,
     0,
     true,
     0.25f,
     0.25f,
     {0.25f, 0.25f},
     {0.75f, 0.25f}},
    {"radial360_from_the_bottom_counter_clockwise",
     FM::Radial360,
     0,
     false,
     0.25f,
     0.25f,
     {0.75f, 0.25f},
     {0.25f, 0.25f}},
    {"radial360_from_the_top_an_eighth",
     FM::Radial360,
     2,
     true,
     0.125f,
     0.125f,
     {0.6f, 0.9f},
     {0.4f, 0.9f}},
    {"radial360_full", FM::Radial360, 3, true, 1.f, 1.f, {0.01f, 0.99f}, {2.f, 2.f}},
    {"radial90_from_the_bottom_left_corner",
     FM::Radial90,
     0,
     true,
     0.5f,
     0.5f,
     {0.2f, 0.8f},
     {0.8f, 0.2f}},
    {"radial180_from_the_bottom_edge",
     FM::Radial180,
     0,
     true,
     0.5f,
     0.5f,
     {0.2f, 0.5f},
     {0.8f, 0.5f}},
    {"radial180_from_the_left_edge_a_quarter",
     FM::Radial180,
     1,
     true,
     0.25f,
     0.125f,
     {0.1f, 0.9f},
     {0.6f, 0.9f}},
};

class ImageFill : public UiFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(ImageFill, CoversTheExpectedShareAndSide) {
    const FillCase& c = GetParam();
    // The image starts at pixel (0, 0), which lets the checks below scale unit points by the size
    // alone, without an offset.
    Image& image = *Element(canvas->GetEntity(), "Bar", 0, 0, 200, 100).GetComponent<Image>();
    image.type = Image::Type::Filled;
    image.fillMethod = c.method;
    image.fillOrigin = static_cast<Image::FillOrigin>(c.origin);
    image.fillClockwise = c.clockwise;
    image.SetFillAmount(c.amount);
    const std::vector<UiVertex> v = image.Geometry();
    // The geometry is a plain triangle list. This must hold before the loop below, which reads
    // three vertices at a time.
    ASSERT_EQ(v.size() % 3, 0u);
    float area = 0;
    for (std::size_t i = 0; i < v.size(); i += 3)
        area += TriangleArea(v[i].position, v[i + 1].position, v[i + 2].position);
    // Overlapping triangles would be counted twice and push the sum above the expected share, so
    // this also checks that they don't overlap.
    EXPECT_NEAR(area / (200 * 100), c.area, 1e-3f);
    EXPECT_TRUE(Covers(v, c.in * Vector2(200, 100)));
    EXPECT_FALSE(Covers(v, c.out * Vector2(200, 100)));
    // A partial fill must crop the picture rather than squeeze it: at x = 60 of 200 the texture
    // coordinate is 0.3, whatever the fill amount.
    for (const UiVertex& x : v)
        EXPECT_NEAR(x.uv.x * 200, x.position.x, 1e-3f) << "uv follows position";
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageFill, ::testing::ValuesIn(kFillCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, ImageFillAmountClampsAndAnEmptyFillDrawsNothing) {
    Image& image = *Element(canvas->GetEntity(), "Bar", 0, 0, 200, 100).GetComponent<Image>();
    image.type = Image::Type::Filled;
    image.SetFillAmount(1.7f);
    EXPECT_EQ(image.FillAmount(), 1.f);
    image.SetFillAmount(-2.f);
    EXPECT_EQ(image.FillAmount(), 0.f);
    // The amount is 0 after clamping, and no triangles are made at all, rather than triangles
    // without area.
    EXPECT_TRUE(image.Geometry().empty());
    image.type = Image::Type::Simple;
    // Six vertices are the two triangles of the full rectangle, although the amount is still 0.
    EXPECT_EQ(image.Geometry().size(), 6u) << "a simple image ignores the fill";
}

TEST_F(UiFixture, NativeSizeAndPreservedAspect) {
    Entity& e = Element(canvas->GetEntity(), "Icon", 0, 0, 200, 100);
    Image& image = *e.GetComponent<Image>();
    auto sprite = std::make_shared<Sprite>();
    sprite->rect = Vector4(0, 0, 50, 50);
    image.sprite = sprite;
    image.preserveAspect = true;
    // A square sprite in 200 x 100 is limited by the height, giving 100 x 100. The spare 100
    // pixels are split evenly, hence x = 50, even though the element's pivot is its lower left
    // corner.
    ExpectRect(image.DrawRect(), {50, 0}, {100, 100});

    // The image shares this sprite, so the new rectangle counts without assigning the sprite
    // again.
    sprite->rect = Vector4(0, 0, 64, 32);
    image.SetNativeSize();
    ExpectRect(e.GetComponent<RectTransform>()->GetScreenRect(), {0, 0}, {64, 32});
    auto& rt = *e.GetComponent<RectTransform>();
    // Once the anchors are stretched, sizeDelta is no longer the size itself, yet the native size
    // must still come out as 64 x 32. It is laid around the pivot in the middle of the screen: 640
    // - 32 = 608 and 360 - 16 = 344.
    rt.Stretch();
    rt.pivot = Vector2(0.5f);
    image.SetNativeSize();
    ExpectRect(rt.GetScreenRect(), {608, 344}, {64, 32});
}

// ---- Canvas group --------------------------------------------------------------------------

TEST_F(UiFixture, NestedCanvasGroupsMultiplyAlpha) {
    Entity& outer = Element(canvas->GetEntity(), "Outer", 0, 0, 10, 10);
    Entity& inner = Element(outer, "Inner", 0, 0, 10, 10);
    Image& image = *Element(inner, "Leaf", 0, 0, 10, 10).GetComponent<Image>();
    image.color = Color(1, 1, 1, 0.5f);
    outer.AddComponent<CanvasGroup>().alpha = 0.5f;
    CanvasGroup& g = inner.AddComponent<CanvasGroup>();
    g.alpha = 0.4f;
    // The leaf's own alpha times both groups: 0.5 * 0.4 * 0.5 = 0.1. Once the inner group ignores
    // its parents, the outer factor drops out and 0.5 * 0.4 = 0.2 remains.
    EXPECT_NEAR(image.EffectiveColor().a, 0.1f, 1e-6f);
    g.ignoreParentGroups = true;
    EXPECT_NEAR(image.EffectiveColor().a, 0.2f, 1e-6f);
}

// ---- Slider --------------------------------------------------------------------------------

TEST_F(UiFixture, SliderClampsRoundsAndNotifiesOnlyOnChange) {
    Slider& s = Element(canvas->GetEntity(), "Slider", 0, 0, 200, 20).AddComponent<Slider>();
    std::vector<float> seen;
    s.onValueChanged.AddListener([&](float v) { seen.push_back(v); });
    // The order of calls matters, since each setter fits the current value to the limits at once.
    // 12 is cut to 10 and reported, setting 10 again is silent, 3.3 is set silently, whole numbers
    // turn it into 3, and the new minimum lifts it to 5. Hence 10, 3, 5 in the list.
    s.SetMaxValue(10);
    s.SetValue(12);
    EXPECT_EQ(s.Value(), 10.f);
    s.SetValue(10);
    s.SetValueWithoutNotify(3.3f);
    EXPECT_FLOAT_EQ(s.Value(), 3.3f);
    s.SetWholeNumbers(true);
    EXPECT_EQ(s.Value(), 3.f);
    s.SetMinValue(5);
    EXPECT_EQ(s.Value(), 5.f);
    EXPECT_EQ(seen, (std::vector<float>{10, 3, 5}));
    EXPECT_FLOAT_EQ(s.NormalizedValue(), 0.f);
}

TEST_F(UiFixture, DraggingASliderSetsItsValueAndMovesItsFill) {
    Entity& se = Element(canvas->GetEntity(), "Slider", 100, 0, 200, 20);
    Slider& s = se.AddComponent<Slider>();
    Entity& area = se.CreateChild("Fill Area");
    area.AddComponent<RectTransform>().Stretch();
    // The fill has no size of its own, so its width comes entirely from the anchors, which the
    // slider moves.
    Entity& fill = Element(area, "Fill", 0, 0, 0, 0);
    fill.GetComponent<Image>()->raycastTarget = false;
    s.fillRect = Ref<RectTransform>(fill.GetComponent<RectTransform>());
    s.SetMaxValue(8);

    Input::InjectTouchBegin(1, {150, 10});
    Frames(1);
    // Pressing is enough, no drag is needed: the slider spans x 100 to 300, so 150 is a quarter of
    // the way, and a quarter of 8 is 2. The fill's right anchor takes the same fraction.
    EXPECT_FLOAT_EQ(s.Value(), 2.f);
    EXPECT_FLOAT_EQ(fill.GetComponent<RectTransform>()->anchorMax.x, 0.25f);
    Input::InjectTouchMove(1, {350, 10});  // past the end
    Frames(1);
    // x = 350 would be a fraction of 1.25, which is held at 1. The finger has left the slider, but
    // the drag still belongs to it.
    EXPECT_FLOAT_EQ(s.Value(), 8.f);
    Input::InjectTouchEnd(1, {350, 10});
    Frames(1);

    s.interactable = false;
    Input::InjectTouchBegin(1, {150, 10});
    Frames(1);
    EXPECT_FLOAT_EQ(s.Value(), 8.f);
}

// ---- Text ----------------------------------------------------------------------------------

struct RunCase {
    const char* name;
    const char* text;
    // In a run with a sprite the text is empty; in a text run the sprite index is -1.
    std::vector<TextRun> runs;
    friend void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }
};

// A voffset tag makes no run of its own but sets the offset of the runs after it, so the sprite
// gets 0.3 and the name, after the reset, 0. An offset without a unit is read as em. A tag that
// can't be read is kept as text and doesn't split the run around it.
const RunCase kRunCases[] = {
    {"a_name_tag_with_an_icon",
     "<voffset=0.3em><sprite index=2><voffset=0em>FerretFolkSilt",
     {{"", 2, 0.3f}, {"FerretFolkSilt", -1, 0}}},
    {"a_short_sprite_tag_between_words", "a<sprite=5>b", {{"a", -1, 0}, {"", 5, 0}, {"b", -1, 0}}},
    {"unknown_and_broken_tags_stay_as_characters",
     "<b>x</b><sprite index=q>",
     {{"<b>x</b><sprite index=q>", -1, 0}}},
    {"a_closing_voffset_resets_the_offset",
     "<voffset=-2>lo</voffset>hi",
     {{"lo", -1, -2}, {"hi", -1, 0}}},
};

// Parsing is a static function on a string, so these cases need neither the scene nor the screen
// of UiFixture.
class RichText : public ::testing::TestWithParam<RunCase> {};

TEST_P(RichText, SplitsIntoRuns) {
    const auto runs = Text::ParseRuns(GetParam().text);
    // Stops the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(runs.size(), GetParam().runs.size());
    for (std::size_t i = 0; i < runs.size(); ++i) {
        EXPECT_EQ(runs[i].text, GetParam().runs[i].text) << i;
        EXPECT_EQ(runs[i].spriteIndex, GetParam().runs[i].spriteIndex) << i;
        EXPECT_FLOAT_EQ(runs[i].voffsetEm, GetParam().runs[i].voffsetEm) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RichText, ::testing::ValuesIn(kRunCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextLabel, KeepsTheStringAsWrittenAndCanTurnRichTextOff) {
    Text t;
    t.SetText("<sprite index=1>KILL 3");
    EXPECT_EQ(t.GetText(), "<sprite index=1>KILL 3");
    // The sprite tag adds no characters to the plain text. Switching richText off changes the
    // answer without setting the string again, as the tags then count as ordinary characters.
    EXPECT_EQ(t.PlainText(), "KILL 3");
    t.richText = false;
    EXPECT_EQ(t.PlainText(), "<sprite index=1>KILL 3");
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

TEST_F(UiFixture, LocalPositionIsThePivotInTheParentsOwnSpace) {
    Entity& parent = canvas->GetEntity().CreateChild("Parent");
    auto& prt = parent.AddComponent<RectTransform>();
    prt.sizeDelta = Vector2(200, 100);  // centred: own space runs from (-100, -50) to (100, 50)
    Entity& child = parent.CreateChild("Child");
    auto& rt = child.AddComponent<RectTransform>();
    rt.anchorMin = Vector2(0, 0);
    rt.anchorMax = Vector2(0, 1);
    rt.pivot = Vector2(0, 0.5f);
    rt.anchoredPosition = Vector2(30, 5);
    const Vector3 p = rt.LocalPosition();
    EXPECT_NEAR(p.x, -70.f, 1e-4f);  // left edge -100, then 30 in
    EXPECT_NEAR(p.y, 5.f, 1e-4f);    // half-way up the stretched anchors, then 5 up
    // The inverse of the reading above. The anchor reference is the middle of the parent's left
    // edge, (-100, 0) in its own space, so a pivot at the origin needs an anchored position of
    // (100, 0). Depth has no anchored counterpart and goes to the Transform.
    rt.SetLocalPosition(Vector3(0, 0, 2));
    EXPECT_EQ(rt.anchoredPosition, Vector2(100, 0));
    EXPECT_EQ(child.GetTransform().LocalPosition().z, 2.f);
    EXPECT_NEAR(rt.GetScreenRect().min.x, 640.f, 1e-3f)
        << "the pivot (left edge) at the parent's centre";
}

}  // namespace
}  // namespace ui_test
