/*
 * Builds the interface's widgets out of entities: a canvas, then labels, buttons, popups and
 * sliders hung below it. Place and Fill set an entity's rectangle, AddImage and AddLabel give it
 * something to show, and the Make functions combine these with sprites from UiArt.h. Children are
 * created back to front, shadow before text and fill before handle. In these rectangles y grows
 * upward, opposite to the painted sprites.
 */
#include "content/ui/UiKit.h"

#include "content/ui/FitCanvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerRelease.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"

namespace content::ui {

using namespace platform;

Entity& MakeCanvas(Scene& scene, const std::string& name, int sortingOrder) {
    Entity& root = scene.CreateEntity(name);
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.referenceResolution = kReferenceResolution;
    canvas.sortingOrder = sortingOrder;
    root.AddComponent<FitCanvas>();
    root.AddComponent<RectTransform>().Stretch();
    return root;
}

// Both anchors get the same point, so size is the element's real size and does not follow the
// parent's. The pivot defaults to the anchor: with anchor (1, 1) and position (-20, -20) the
// element's top right corner sits 20 in from the parent's. An existing RectTransform is reused, so
// an entity can be placed again.
RectTransform& Place(Entity& e, Vector2 anchor, Vector2 position, Vector2 size,
                     std::optional<Vector2> pivot) {
    RectTransform* rt = e.GetComponent<RectTransform>();
    if (!rt) rt = &e.AddComponent<RectTransform>();
    rt->anchorMin = rt->anchorMax = anchor;
    rt->pivot = pivot.value_or(anchor);
    rt->anchoredPosition = position;
    rt->sizeDelta = size;
    return *rt;
}

RectTransform& Fill(Entity& e) {
    RectTransform* rt = e.GetComponent<RectTransform>();
    if (!rt) rt = &e.AddComponent<RectTransform>();
    rt->Stretch();
    return *rt;
}

// Adds a new Image on each call, unlike Place and Fill, which reuse their component; call it once
// per entity. The sprite may be null, as for the popup's dimmed background.
Image& AddImage(Entity& e, std::shared_ptr<Sprite> sprite, Color color, bool raycast) {
    Image& image = e.AddComponent<Image>();
    image.sprite = std::move(sprite);
    image.color = color;
    image.raycastTarget = raycast;
    return image;
}

// Returns only the front text. The shadow is a separate sibling with its own text, so a caller
// that changes the wording later has to change the "Shadow" child too, or make the label without a
// shadow.
Text& AddLabel(Entity& parent, const std::string& name, const std::string& text,
               const LabelStyle& style) {
    auto makeText = [&](Entity& e, Color color) -> Text& {
        Text& t = e.AddComponent<Text>();
        t.text = text;
        t.fontSize = style.size;
        t.color = color;
        t.alignment = style.alignment;
        // Leaves the pointer to whatever lies behind, so a label does not block the button it is
        // on.
        t.raycastTarget = false;
        return t;
    };
    if (style.shadow) {
        Entity& shadow = parent.CreateChild(name + " Shadow");
        RectTransform& rt = Fill(shadow);
        // The shadow falls down and half as far to the right: size 64 gives 3.84 and 1.92, while
        // small text keeps at least 2 down.
        const float offset = std::max(2.f, style.size * 0.06f);
        rt.anchoredPosition = Vector2(offset * 0.5f, -offset);
        makeText(shadow, Color(0, 0, 0, 0.35f * style.color.a));
    }
    Entity& e = parent.CreateChild(name);
    Fill(e);
    return makeText(e, style.color);
}

ButtonParts MakeButton(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position,
                       Vector2 size, const ButtonLook& look) {
    ButtonParts parts;
    Entity& e = parent.CreateChild(name);
    parts.entity = &e;
    Place(e, anchor, position, size);
    parts.background = &AddImage(
        e, ShapeSprite(Shape::Button, int(size.x), int(size.y), look.radius), look.color, true);
    Button& button = e.AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(*parts.background);
    parts.button = &button;

    // The face sits above the darker lip along the bottom edge.
    const float lip = std::max(4.f, size.y * 0.08f);
    Entity& face = e.CreateChild("Face");
    RectTransform& faceRect = Fill(face);
    faceRect.sizeDelta = Vector2(0, -lip);
    faceRect.anchoredPosition = Vector2(0, lip * 0.5f);

    const bool both = look.icon && !look.label.empty();
    if (look.icon) {
        Entity& icon = face.CreateChild("Icon");
        // The smaller side limits the icon, so it also fits a narrow button. A 300 x 100 button
        // with a label gets an icon of 92 * 0.62, about 57.
        const float side = std::min(size.y - lip, size.x) * (both ? 0.62f : 0.6f);
        if (both) {
            Place(icon, Vector2(0, 0.5f), Vector2(size.y * 0.3f, 0), Vector2(side),
                  Vector2(0, 0.5f));
        } else {
            Place(icon, Vector2(0.5f), Vector2(0), Vector2(side));
        }
        parts.icon = &AddImage(icon, IconSprite(*look.icon), look.labelColor);
        parts.icon->preserveAspect = true;
    }
    if (!look.label.empty()) {
        Entity& box = face.CreateChild("Text");
        RectTransform& boxRect = Fill(box);
        if (both) {
            // Left margin plus icon width, about 30 + 57 = 87 in that example. The box narrows by
            // this and shifts by half, so its left edge moves past the icon and its right edge
            // stays. The inset is on the box because AddLabel stretches text and shadow over their
            // parent.
            const float iconRoom = size.y * 0.3f + std::min(size.y - lip, size.x) * 0.62f;
            boxRect.sizeDelta = Vector2(-iconRoom, 0);
            boxRect.anchoredPosition = Vector2(iconRoom * 0.5f, 0);
        }
        LabelStyle style;
        style.size = look.fontSize;
        style.color = look.labelColor;
        parts.label = &AddLabel(box, "Label", std::string(look.label), style);
    }
    return parts;
}

// The root covers the whole canvas and takes the pointer, so nothing beneath the popup can be
// pressed. The header ends 28 + 130 = 158 below the card's top; callers put their own content on
// the card below that.
PopupParts MakePopup(Entity& canvasRoot, const std::string& name, Vector2 cardSize,
                     const std::string& title, Color accent) {
    PopupParts parts;
    Entity& root = canvasRoot.CreateChild(name);
    parts.root = &root;
    Fill(root);
    AddImage(root, nullptr, palette::kDim, true);
    root.AddComponent<PointerRelease>();  // a popup is worked with the pointer, not mouse look

    Entity& card = root.CreateChild("Card");
    parts.card = &card;
    Place(card, Vector2(0.5f), Vector2(0), cardSize);
    AddImage(card, ShapeSprite(Shape::Card, int(cardSize.x), int(cardSize.y), 40), Color::White(),
             true);

    Entity& header = card.CreateChild("Header");
    Place(header, Vector2(0.5f, 1), Vector2(0, -28), Vector2(cardSize.x - 56, 130));
    AddImage(header, ShapeSprite(Shape::Flat, int(cardSize.x - 56), 130, 28), accent);
    LabelStyle style;
    style.size = 64;
    AddLabel(header, "Title", title, style);
    return parts;
}

Slider& MakeSlider(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position,
                   Vector2 size, float min, float max, float value) {
    Entity& e = parent.CreateChild(name);
    Place(e, anchor, position, size);
    // Half the height makes the ends of track and fill full half circles.
    const int radius = int(size.y * 0.5f);
    Image& track = AddImage(e, ShapeSprite(Shape::Flat, int(size.x), int(size.y), radius),
                            Color(0.82f, 0.85f, 0.9f), true);
    (void)track;
    Slider& slider = e.AddComponent<Slider>();

    Entity& fillArea = e.CreateChild("Fill Area");
    Fill(fillArea);
    Entity& fill = fillArea.CreateChild("Fill");
    RectTransform& fillRect = Fill(fill);
    AddImage(fill, ShapeSprite(Shape::Flat, int(size.x), int(size.y), radius), palette::kOrange);
    slider.fillRect = Ref<RectTransform>(fillRect);

    Entity& handleArea = e.CreateChild("Handle Area");
    Fill(handleArea);
    Entity& handle = handleArea.CreateChild("Handle");
    RectTransform& handleRect = handle.AddComponent<RectTransform>();
    handleRect.sizeDelta = Vector2(size.y * 1.9f, size.y * 0.9f);
    // The knob's sprite is square with a radius of half its side, so a slider 40 high gets a 76 x
    // 76 circle. preserveAspect keeps it round although its rectangle is not square.
    Image& knob = AddImage(
        handle,
        ShapeSprite(Shape::Button, int(size.y * 1.9f), int(size.y * 1.9f), int(size.y * 0.95f)),
        Color::White());
    knob.preserveAspect = true;
    slider.handleRect = Ref<RectTransform>(handleRect);
    slider.targetGraphic = Ref<Graphic>(knob);

    // The range is set before the value so that the value meets its final limits, and it is set
    // without notifying because the slider is still being built.
    slider.SetMinValue(min);
    slider.SetMaxValue(max);
    slider.SetValueWithoutNotify(value);
    return slider;
}

}  // namespace content::ui
