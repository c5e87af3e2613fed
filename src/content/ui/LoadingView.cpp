/*
 * Builds a full-cover loading screen out of nested entities and returns pointers to the parts a
 * loader needs. The layers are created from back to front: backdrop, glow, emblem, texts, then the
 * bar. The bar is a horizontally filled image that starts empty, and a FillPercentLabel component
 * is given both that image and the percent text. A loader drives the view through the returned
 * bar.
 */
#include "content/ui/LoadingView.h"

#include "content/ui/FillPercentLabel.h"
#include "content/ui/UiArt.h"
#include "content/ui/UiKit.h"
#include "platform/core/Entity.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content::ui {

using namespace platform;

LoadingViewParts BuildLoadingView(Entity& parent, const std::string& caption) {
    LoadingViewParts parts;
    Entity& root = parent.CreateChild("Loading View");
    parts.root = &root;
    Fill(root);
    parts.background = &AddImage(root, MenuBackdrop(), Color::White(), true);

    Entity& glow = root.CreateChild("Glow");
    Place(glow, Vector2(0.5f), Vector2(0, 170), Vector2(900));
    AddImage(glow, GlowSprite(), Color(1, 0.7f, 0.35f, 0.35f));
    Entity& emblem = root.CreateChild("Emblem");
    Place(emblem, Vector2(0.5f), Vector2(0, 190), Vector2(440));
    AddImage(emblem, TitleEmblem(), Color::White());

    Entity& title = root.CreateChild("Title");
    Place(title, Vector2(0.5f), Vector2(0, -110), Vector2(1600, 170));
    LabelStyle big;
    big.size = 150;
    AddLabel(title, "Name", "SPAWNFIELD", big);
    Entity& tagline = root.CreateChild("Tagline");
    Place(tagline, Vector2(0.5f), Vector2(0, -200), Vector2(1600, 60));
    LabelStyle small;
    small.size = 44;
    small.color = Color(1, 0.83f, 0.55f);
    AddLabel(tagline, "Text", "SPAWN  \xC2\xB7  FIGHT  \xC2\xB7  SURVIVE", small);

    // The track is 16 units larger than the fill each way, which leaves a rim of 8 around it. The
    // corner radii are half the heights, 31 of 62 and 23 of 46, so both have fully round ends;
    // change them together with kBarHeight.
    constexpr float kBarWidth = 1100, kBarHeight = 46;
    Entity& track = root.CreateChild("Bar Track");
    Place(track, Vector2(0.5f, 0), Vector2(0, 190), Vector2(kBarWidth + 16, kBarHeight + 16));
    AddImage(track, ShapeSprite(Shape::Flat, int(kBarWidth + 16), int(kBarHeight + 16), 31),
             Color(0, 0, 0, 0.45f));
    Entity& fill = track.CreateChild("Bar Fill");
    Place(fill, Vector2(0.5f), Vector2(0), Vector2(kBarWidth, kBarHeight));
    // The colour is in the sprite, so a loader may tint the image towards white freely.
    Image& bar = AddImage(
        fill, ShapeSprite(Shape::Button, int(kBarWidth), int(kBarHeight), 23, palette::kOrange),
        Color::White());
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillOrigin = Image::kLeft;
    bar.SetFillAmount(0);
    parts.bar = &bar;

    // Lined up with the bar's left end: the centre is at -550 + 230 = -320, and half the width of
    // 460 reaches back to -550.
    Entity& captionEntity = root.CreateChild("Caption");
    Place(captionEntity, Vector2(0.5f, 0), Vector2(-kBarWidth * 0.5f + 230, 250), Vector2(460, 60));
    LabelStyle left;
    left.size = 40;
    left.alignment = TextAlignment::Left;
    AddLabel(captionEntity, "Text", caption, left);

    // The mirror of the caption: the centre is at 550 - 120 = 430 and half of 240 reaches the
    // bar's right end at 550. The text starts as 0% to agree with the empty fill.
    Entity& percent = root.CreateChild("Percent");
    Place(percent, Vector2(0.5f, 0), Vector2(kBarWidth * 0.5f - 120, 250), Vector2(240, 60));
    LabelStyle right = left;
    right.alignment = TextAlignment::Right;
    Text& percentText = AddLabel(percent, "Text", "0%", right);
    FillPercentLabel& counter = percent.AddComponent<FillPercentLabel>();
    counter.image = Ref<Image>(bar);
    counter.label = Ref<Text>(percentText);
    return parts;
}

}  // namespace content::ui
