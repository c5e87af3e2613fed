/*
 * Holds the table of maps and builds the menu canvas from it. BuildMenuLayout lays out the
 * backdrop, title, quit button, card row, loading bar and banner strip, and MakeCard builds one
 * card for each table entry. Nothing here reacts to a press: the returned MenuParts carries the
 * buttons, the chosen card looks and the hidden loading view to the caller, which wires them.
 * MapDisplayName reads the same table, so the cards and the names shown elsewhere agree.
 */
#include "content/ui/MenuLayout.h"

#include <algorithm>

#include "content/ui/UiArt.h"
#include "content/ui/UiKit.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace content::ui {

using namespace platform;

namespace {

// In canvas units. The sizes are also the pixel sizes of the painted card sprites, and the offsets
// in MakeCard are fitted to them by hand.
constexpr float kCardWidth = 336, kCardHeight = 452, kCardGap = 26;
constexpr float kPictureWidth = 300, kPictureHeight = 188;
constexpr float kBannerHeight = 150;  // the adaptive banner's share of a landscape phone

const Color kCardFace{0.12f, 0.15f, 0.27f};
const Color kCardChosen{0.98f, 0.6f, 0.16f};

// Builds one card centred at x in the row. The face colour is painted into the sprite and the
// image tint stays white, so putting chosenLook in the background's place is enough to recolour
// the card.
MapCardParts MakeCard(Entity& row, const MapEntry& map, float x) {
    MapCardParts parts;
    Entity& card = row.CreateChild(std::string("Map Button ") + map.sceneName);
    Place(card, Vector2(0.5f), Vector2(x, 0), Vector2(kCardWidth, kCardHeight));
    parts.background = &AddImage(
        card, ShapeSprite(Shape::Button, int(kCardWidth), int(kCardHeight), 34, kCardFace),
        Color::White(), true);
    // Same size and radius as the normal face, so the card's outline stays put when the two are
    // swapped.
    parts.chosenLook =
        ShapeSprite(Shape::Button, int(kCardWidth), int(kCardHeight), 34, kCardChosen);
    Button& button = card.AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(*parts.background);
    parts.button = &button;

    // The frame is 12 units larger than the picture, which leaves a light border of 6 on each
    // side.
    Entity& frame = card.CreateChild("Picture Frame");
    Place(frame, Vector2(0.5f, 1), Vector2(0, -18),
          Vector2(kPictureWidth + 12, kPictureHeight + 12));
    AddImage(frame, ShapeSprite(Shape::Flat, int(kPictureWidth + 12), int(kPictureHeight + 12), 20),
             Color(1, 1, 1, 0.9f));
    Entity& picture = frame.CreateChild("Picture");
    Place(picture, Vector2(0.5f), Vector2(0), Vector2(kPictureWidth, kPictureHeight));
    AddImage(picture, MapPicture(map.sceneName), Color::White());

    // The frame ends 18 + 200 = 218 below the card's top, so the name starts 14 under it and ends
    // at 352. The kind tag begins at 452 - 34 - 56 = 362. A title of two lines at size 44 fits in
    // the 120 between.
    Entity& name = card.CreateChild("Name");
    Place(name, Vector2(0.5f, 1), Vector2(0, -232), Vector2(kCardWidth - 20, 120));
    LabelStyle title;
    title.size = 44;
    AddLabel(name, "Text", map.title, title);

    Entity& tag = card.CreateChild("Kind");
    Place(tag, Vector2(0.5f, 0), Vector2(0, 34), Vector2(200, 56));
    AddImage(tag, ShapeSprite(Shape::Flat, 200, 56, 28), Color(0, 0, 0, 0.3f));
    LabelStyle small;
    small.size = 30;
    small.color = Color(1, 0.85f, 0.6f);
    small.shadow = false;
    AddLabel(tag, "Text", map.kind, small);
    return parts;
}

}  // namespace

// Built on the first call and kept for the program's life, so references to it stay valid. The
// order here is the order of the cards, and the size must match MenuParts::cards. A line break in
// a title is for the narrow card only.
const std::array<MapEntry, 5>& MenuMaps() {
    static const std::array<MapEntry, 5> maps{{
        {"Game_1", "BATTLESHIP", "SANDBOX"},
        {"Game_2", "SPACE\nCOLONIES", "SANDBOX"},
        {"Game_3", "URBAN\nMONSTERS", "SANDBOX"},
        {"Game_4", "SURVIVAL", "WAVES"},
        {"Game_5", "HUNT", "NEXTBOT"},
    }};
    return maps;
}

// The tutorial has no card, so it is answered before the table is searched. Line breaks become
// spaces: Game_2 gives "SPACE COLONIES".
std::string MapDisplayName(std::string_view sceneName) {
    if (sceneName == "Game_Tutorial") return "TUTORIAL";
    for (const MapEntry& map : MenuMaps()) {
        if (sceneName != map.sceneName) continue;
        std::string name = map.title;
        std::replace(name.begin(), name.end(), '\n', ' ');
        return name;
    }
    return {};
}

MenuParts BuildMenuLayout(Scene& scene) {
    MenuParts parts;
    Entity& canvas = MakeCanvas(scene, "Menu Canvas");
    parts.canvas = &canvas;

    Entity& backdrop = canvas.CreateChild("Backdrop");
    Fill(backdrop);
    AddImage(backdrop, MenuBackdrop(), Color::White());

    // Title, top left.
    Entity& emblem = canvas.CreateChild("Emblem");
    Place(emblem, Vector2(0, 1), Vector2(60, -40), Vector2(170));
    AddImage(emblem, TitleEmblem(), Color::White());
    Entity& title = canvas.CreateChild("Title");
    Place(title, Vector2(0, 1), Vector2(252, -52), Vector2(900, 110));
    LabelStyle big;
    big.size = 96;
    big.alignment = TextAlignment::Left;
    AddLabel(title, "Text", "SPAWNFIELD", big);
    Entity& subtitle = canvas.CreateChild("Subtitle");
    Place(subtitle, Vector2(0, 1), Vector2(256, -160), Vector2(900, 50));
    LabelStyle sub;
    sub.size = 38;
    sub.alignment = TextAlignment::Left;
    sub.color = Color(1, 0.83f, 0.55f);
    AddLabel(subtitle, "Text", "CHOOSE A MAP", sub);

    ButtonLook quitLook;
    quitLook.icon = Icon::Quit;
    quitLook.color = palette::kRed;
    quitLook.radius = 30;
    parts.quit = MakeButton(canvas, "Quit Button", Vector2(1, 1), Vector2(-56, -48),
                            Vector2(132, 132), quitLook)
                     .button;

    // The five maps in a row, a little above the middle to leave the banner its place.
    Entity& row = canvas.CreateChild("Maps");
    Place(row, Vector2(0.5f), Vector2(0, -30), Vector2(5 * kCardWidth + 4 * kCardGap, kCardHeight));
    // Card centres are 336 + 26 = 362 apart, so the first of five is at -724 and the last at 724.
    // Half a card more reaches 892, half the row's width of 1784. The factor -2 holds for five
    // cards only.
    const float firstX = -2.f * (kCardWidth + kCardGap);
    for (std::size_t i = 0; i < MenuMaps().size(); ++i)
        parts.cards[i] = MakeCard(row, MenuMaps()[i], firstX + float(i) * (kCardWidth + kCardGap));

    // Loading bar, shown once a map is chosen, just above the banner.
    Entity& loading = canvas.CreateChild("Loading View");
    parts.loadingView = &loading;
    Place(loading, Vector2(0.5f, 0), Vector2(0, kBannerHeight + 12), Vector2(1000, 90));
    Entity& caption = loading.CreateChild("Caption");
    Place(caption, Vector2(0.5f, 1), Vector2(0, 0), Vector2(1000, 50));
    LabelStyle cap;
    cap.size = 36;
    AddLabel(caption, "Text", "LOADING MAP...", cap);
    Entity& track = loading.CreateChild("Bar Track");
    Place(track, Vector2(0.5f, 0), Vector2(0, 0), Vector2(1000, 36));
    AddImage(track, ShapeSprite(Shape::Flat, 1000, 36, 18), Color(0, 0, 0, 0.5f));
    // Smaller than the track by 12 across and 10 down, so the track shows as a rim of 6 at the
    // ends and 5 above and below.
    Entity& fill = track.CreateChild("Bar Fill");
    Place(fill, Vector2(0.5f), Vector2(0), Vector2(988, 26));
    Image& bar = AddImage(fill, ShapeSprite(Shape::Flat, 988, 26, 13), palette::kOrange);
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    bar.fillOrigin = Image::kLeft;
    bar.SetFillAmount(0);
    parts.loadingBar = &bar;
    // Hidden only after its children are built; the pointers in parts still reach the view and its
    // bar.
    loading.SetActive(false);

    // Where the banner ad sits on a phone: kept clear of controls.
    Entity& banner = canvas.CreateChild("Banner Place");
    // The width of 0 is added to the span between the anchors, so once they are stretched below
    // the strip is as wide as the canvas.
    RectTransform& bannerRect =
        Place(banner, Vector2(0.5f, 0), Vector2(0), Vector2(0, kBannerHeight));
    bannerRect.SetAnchors(Vector2(0, 0), Vector2(1, 0));  // the screen's whole width
    AddImage(banner, nullptr, Color(0, 0, 0, 0.22f));
    return parts;
}

}  // namespace content::ui
