/*
 * Builds the interface drawn over a map: the HUD, the player's health bar, the popups and the
 * statistics overlay, and returns pointers to the pieces the game drives in a GameCanvasParts.
 * BuildGameCanvas calls one builder after another, and each adds entities to the canvas and fills
 * its own fields of the shared parts. The order matters twice: later siblings draw over earlier
 * ones, and some builders read fields that an earlier one filled. Popups are described as data and
 * go through BuildPopup, which leaves them hidden. Few listeners are added here, and they only
 * switch what is shown; the rest is bound through the returned buttons.
 */
#include "content/ui/GameCanvas.h"

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "content/ui/BannerSafeArea.h"
#include "content/ui/BloodOverlay.h"
#include "content/ui/KeyShortcut.h"
#include "content/ui/StatsOverlay.h"
#include "content/ui/UiArt.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace content::ui {

using namespace platform;

namespace {

// Dark text without a shadow, for the light cards of the popups; LeftBody differs only in
// alignment.
LabelStyle Body(float size = 44) {
    LabelStyle s;
    s.size = size;
    s.color = palette::kInk;
    s.shadow = false;
    return s;
}

LabelStyle LeftBody(float size) {
    LabelStyle s = Body(size);
    s.alignment = TextAlignment::Left;
    return s;
}

// The position is measured from the parent's centre. The label is a child of the new entity, so
// moving or hiding that entity takes the text with it.
Entity& TextBlock(Entity& parent, const std::string& name, Vector2 position, Vector2 size,
                  const std::string& text, const LabelStyle& style) {
    Entity& e = parent.CreateChild(name);
    Place(e, Vector2(0.5f), position, size);
    AddLabel(e, "Text", text, style);
    return e;
}

Button* Small(Entity& parent, const std::string& name, Vector2 anchor, Vector2 position, Icon icon,
              Color color) {
    ButtonLook look;
    look.icon = icon;
    look.color = color;
    look.radius = 26;
    return MakeButton(parent, name, anchor, position, Vector2(116, 116), look).button;
}

// Two buttons in one place: tapping the shown one hides it and shows the other, the way a
// switch looks on a phone. Returns {on, off}; "on" is shown.
std::pair<Button*, Button*> Switch(Entity& parent, const std::string& name, Vector2 position,
                                   Icon onIcon, Icon offIcon, const std::string& text) {
    ButtonLook on;
    on.icon = onIcon;
    on.label = text;
    on.color = palette::kBlue;
    on.fontSize = 40;
    // Copying "on" keeps the label, font size and button size the same in both states, so only the
    // icon and the colour change when the two swap.
    ButtonLook off = on;
    off.icon = offIcon;
    off.color = palette::kGrey;
    const Vector2 size(330, 120);
    ButtonParts a = MakeButton(parent, name + " On", Vector2(0.5f), position, size, on);
    ButtonParts b = MakeButton(parent, name + " Off", Vector2(0.5f), position, size, off);
    // Exactly one of the pair is active from here on: each listener below hides its own button and
    // shows the other.
    b.entity->SetActive(false);
    // The listeners outlive this call, so they copy the entity pointers and do not refer to the
    // locals a and b.
    Entity* ea = a.entity;
    Entity* eb = b.entity;
    a.button->onClick.AddListener([ea, eb] {
        ea->SetActive(false);
        eb->SetActive(true);
    });
    b.button->onClick.AddListener([ea, eb] {
        eb->SetActive(false);
        ea->SetActive(true);
    });
    // Callers unpack this with std::tie, so the order on, off must match the order of the fields
    // they name.
    return {a.button, b.button};
}

// BuildGameCanvas passes the safe area as canvas here, so everything below is a child of that
// layer and not of the canvas itself.
void BuildHud(Entity& canvas, GameCanvasParts& parts, const std::string& mapName) {
    // An empty map name leaves the plate out altogether instead of showing an empty one.
    if (!mapName.empty()) {
        Entity& plate = canvas.CreateChild("Map Name");
        Place(plate, Vector2(0.5f, 1), Vector2(0, -36), Vector2(560, 92));
        // The corner radius of 46 is half the height of 92, which gives the plate fully round
        // ends. The health bar does the same with 32 of 64.
        AddImage(plate, ShapeSprite(Shape::Flat, 560, 92, 46), palette::kPanel);
        LabelStyle name;
        name.size = 46;
        AddLabel(plate, "Text", mapName, name);
    }

    parts.home =
        Small(canvas, "Home Button", Vector2(0, 1), Vector2(36, -36), Icon::Home, palette::kBlue);
    // The x of 172 is the home button's 36 plus its width of 116 and a gap of 20. Change it
    // together with the size in Small.
    parts.pause = Small(canvas, "Pause Button", Vector2(0, 1), Vector2(172, -36), Icon::Pause,
                        palette::kBlue);
    // Escape is also bound to Resume and to the closing choices of the ad, no-video and rating
    // popups, so one key both opens and leaves them.
    AddKeyShortcut(*parts.pause, KeyCode::Escape);

    ButtonLook fight;
    fight.icon = Icon::Fight;
    fight.label = "FIGHT!";
    fight.color = palette::kRed;
    fight.fontSize = 52;
    fight.radius = 40;
    ButtonParts f = MakeButton(canvas, "Fight Button", Vector2(1, 1), Vector2(-40, -200),
                               Vector2(340, 140), fight);
    // Both are kept: the entity to show and hide the button, the Button to attach listeners to.
    parts.fightButton = f.entity;
    parts.fight = f.button;
    AddKeyShortcut(*parts.fight, KeyCode::T);
    f.entity->SetActive(false);

    Entity& fps = canvas.CreateChild("FPS");
    Place(fps, Vector2(1, 1), Vector2(-36, -20), Vector2(300, 50));
    parts.fpsLabel = &fps;
    LabelStyle s;
    s.size = 32;
    parts.fpsText = &AddLabel(fps, "Text", "FPS", s);
}

// Must run after the HUD and before the popups, because the place of the blood overlay and the
// health layer in the drawing order comes from when they are created.
void BuildPlayerHealth(Entity& canvas, GameCanvasParts& parts) {
    // Over the HUD, under every popup; it never takes a tap.
    parts.bloodOverlay = &BuildBloodOverlay(canvas);

    // The health bar is what a player looks at when hit: it stays over the blood, on a layer of
    // its own that keeps clear of the banner as the HUD's does.
    Entity& layer = canvas.CreateChild("Health Layer");
    layer.AddComponent<RectTransform>();
    layer.AddComponent<BannerSafeArea>();
    Entity& bar = layer.CreateChild("Health Bar");
    Place(bar, Vector2(0, 0), Vector2(36, 36), Vector2(520, 64));
    AddImage(bar, ShapeSprite(Shape::Flat, 520, 64, 32), palette::kPanel);
    Entity& fill = bar.CreateChild("Fill");
    // Centred in the 520 x 64 bar, 500 x 44 leaves a rim of 10 units on every side.
    Place(fill, Vector2(0.5f), Vector2(0), Vector2(500, 44));
    Image& image = AddImage(fill, ShapeSprite(Shape::Flat, 500, 44, 22), palette::kRed);
    // A filled image shows a share of its sprite, so the bar shrinks from one end while its
    // rectangle keeps its size.
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    LabelStyle s;
    s.size = 36;
    // The text changes during play, and a shadow copy would keep its first value, as in
    // BuildRoundBanner.
    s.shadow = false;
    // A dark outline keeps the label readable on the red fill, also under the blood overlay:
    // copies of it all round, which the health bar sets with the label.
    LabelStyle edge = s;
    edge.color = Color(0.08f, 0.02f, 0.02f, 0.9f);
    constexpr float kEdge = 2.5f;
    // Eight copies stand 45 degrees apart on a circle of radius 2.5. For example, i = 1 is shifted
    // by about (1.77, 1.77) and i = 2 by (0, 2.5).
    for (int i = 0; i < 8; ++i) {
        const float angle = float(i) * 3.14159265f / 4.f;
        Text& copy = AddLabel(bar, "Text Outline " + std::to_string(i + 1), "500/500", edge);
        copy.GetComponent<RectTransform>()->anchoredPosition =
            Vector2(std::cos(angle), std::sin(angle)) * kEdge;
        parts.healthOutline.push_back(&copy);
    }
    parts.healthBar = &bar;
    parts.healthFill = &image;
    // Added after the outline copies so that it draws on top of them. It starts with the same
    // string as they do, and the texts must stay equal or the old digits show round the new ones.
    parts.healthText = &AddLabel(bar, "Text", "500/500", s);
}

// ---- Popups ------------------------------------------------------------------------------
// Every popup is a titled card holding a block of text, a few widgets of its own and its
// choices, hidden until the game brings it up. What differs between them is data for one
// builder.

// A button of a popup: its look, where it stands on the card, the keys that press it, and the
// parts it fills in (its entity too, where the game shows one of two choices in one place).
struct Choice {
    // The popups below use designated initializers, which must follow the order of these members.
    // Members with a default may be left out, as most choices do with size and anchor.
    const char* name;
    ButtonLook look;
    Vector2 position;  // from the anchor
    Vector2 size = Vector2(440, 140);
    Vector2 anchor = Vector2(0.5f, 0);  // the card's bottom middle
    // Each key listed gets its own shortcut to the same button; an empty list leaves the button to
    // taps.
    std::vector<KeyCode> keys;
    // Names the field of GameCanvasParts that receives the button. It has no default and
    // BuildPopup writes through it unchecked, so every choice must set it; entity may stay null.
    Button* GameCanvasParts::*button;
    Entity* GameCanvasParts::*entity = nullptr;
};

// The position is taken from the card's centre, unlike a Choice, which is placed from its own
// anchor.
struct TextContent {
    const char* name;
    Vector2 position;
    Vector2 size;
    const char* text;
    LabelStyle style;
};

// Needed only while BuildPopup runs. The choices are created in list order, so where two overlap
// the later one lies on top.
struct PopupContent {
    const char* name;
    Vector2 size;
    const char* title;
    Color accent;
    TextContent text;
    std::vector<Choice> choices;
};

// Builds content's popup on canvas, hidden; widgets (when given) add the popup's own pieces to
// the card before its text and its choices.
PopupParts BuildPopup(Entity& canvas, GameCanvasParts& parts, const PopupContent& content,
                      const std::function<void(Entity& card)>& widgets = {}) {
    PopupParts popup = MakePopup(canvas, content.name, content.size, content.title, content.accent);
    Entity& card = *popup.card;
    // Calling an empty std::function throws, so a popup without widgets, such as the death view,
    // must skip this.
    if (widgets) widgets(card);
    const TextContent& t = content.text;
    TextBlock(card, t.name, t.position, t.size, t.text, t.style);
    for (const Choice& c : content.choices) {
        ButtonParts b = MakeButton(card, c.name, c.anchor, c.position, c.size, c.look);
        // Writes to whichever field the choice names: for the Resume button this line amounts to
        // parts.resume = b.button.
        parts.*c.button = b.button;
        if (c.entity) parts.*c.entity = b.entity;
        for (KeyCode key : c.keys) AddKeyShortcut(*b.button, key);
    }
    // Hidden only once it is complete; the game shows the popup by activating the root, which
    // brings the whole card with it.
    popup.root->SetActive(false);
    return popup;
}

// Besides the panel this fills parts.stats, which BuildStatsOverlay needs later for its listener.
void BuildPausePanel(Entity& canvas, GameCanvasParts& parts) {
    const PopupContent content{
        .name = "Pause Panel",
        .size = Vector2(1040, 760),
        .title = "PAUSED",
        .accent = palette::kBlue,
        .text = {"Sensitivity Label", Vector2(-220, 150), Vector2(480, 60), "LOOK SENSITIVITY",
                 LeftBody(42)},
        .choices = {{.name = "Resume Button",
                     .look = {.label = "RESUME", .icon = Icon::Play, .color = palette::kGreen},
                     .position = Vector2(0, 50),
                     .size = Vector2(520, 140),
                     .keys = {KeyCode::Escape},
                     .button = &GameCanvasParts::resume},
                    {.name = "Stats Button",
                     .look = {.label = "STATS", .color = palette::kGrey, .fontSize = 36},
                     .position = Vector2(-130, -70),
                     .size = Vector2(200, 90),
                     .anchor = Vector2(1, 1),
                     .keys = {},
                     .button = &GameCanvasParts::stats}},
    };
    // Capturing parts by reference is fine because BuildPopup calls the lambda before it returns
    // and does not keep it.
    parts.pausePanel = BuildPopup(canvas, parts, content, [&parts](Entity& card) {
        parts.sensitivity = &MakeSlider(card, "Sensitivity Slider", Vector2(0.5f), Vector2(0, 70),
                                        Vector2(880, 40), 0.3f, 3.f, 1.f);
        // The two switches have centres 380 apart and are 330 wide, which leaves 50 between them.
        std::tie(parts.soundOn, parts.soundOff) =
            Switch(card, "Sound", Vector2(-190, -80), Icon::SoundOn, Icon::SoundOff, "SOUND");
        std::tie(parts.musicOn, parts.musicOff) =
            Switch(card, "Music", Vector2(190, -80), Icon::MusicOn, Icon::MusicOff, "MUSIC");
    });
}

void BuildAdsPopup(Entity& canvas, GameCanvasParts& parts) {
    // The text block is 640 wide round x = 130, so it starts at -190. The badge added below is 240
    // wide round -330 and ends at -210, 20 units before the text. The two choices, 440 wide at
    // -250 and 250, stand 60 apart.
    const PopupContent content{
        .name = "Ads Popup",
        .size = Vector2(1100, 700),
        .title = "FREE REWARD",
        .accent = palette::kOrange,
        .text = {"Offer", Vector2(130, 40), Vector2(640, 280),
                 "Watch a short video and get:\n+ a speed boost\n+ a full jetpack\n+ a weapon",
                 LeftBody(42)},
        .choices = {{.name = "Close Button",
                     .look = {.label = "NO THANKS", .color = palette::kGrey, .fontSize = 44},
                     .position = Vector2(-250, 50),
                     .keys = {KeyCode::Escape},
                     .button = &GameCanvasParts::closeAd},
                    {.name = "Watch Button",
                     .look = {.label = "WATCH", .icon = Icon::Video, .color = palette::kGreen},
                     .position = Vector2(250, 50),
                     .keys = {KeyCode::Return},
                     .button = &GameCanvasParts::watchAd}},
    };
    // The lambda captures nothing: the badge is pure decoration, and the game gets no pointer to
    // it.
    parts.adsPopup = BuildPopup(canvas, parts, content, [](Entity& card) {
        Entity& badge = card.CreateChild("Badge");
        Place(badge, Vector2(0.5f), Vector2(-330, 40), Vector2(240));
        // A radius of 120 on a 240 square makes a disc, and the 150 icon is centred in it.
        AddImage(badge, ShapeSprite(Shape::Flat, 240, 240, 120), palette::kOrange);
        Entity& icon = badge.CreateChild("Icon");
        Place(icon, Vector2(0.5f), Vector2(0), Vector2(150));
        AddImage(icon, IconSprite(Icon::Video), Color::White());
    });
}

void BuildNoAdsPopup(Entity& canvas, GameCanvasParts& parts) {
    // One button answers both Escape and Return, since this popup offers no choice.
    const PopupContent content{
        .name = "No Ads Popup",
        .size = Vector2(900, 620),
        .title = "NO VIDEO",
        .accent = palette::kBlue,
        .text = {"Message", Vector2(0, -60), Vector2(800, 120),
                 "No video is ready right now.\nPlease try again in a moment.", Body(40)},
        .choices = {{.name = "Ok Button",
                     .look = {.label = "OK", .color = palette::kGreen},
                     .position = Vector2(0, 44),
                     .size = Vector2(360, 130),
                     .keys = {KeyCode::Escape, KeyCode::Return},
                     .button = &GameCanvasParts::noAdsOk}},
    };
    parts.noAdsPopup = BuildPopup(canvas, parts, content, [](Entity& card) {
        Entity& icon = card.CreateChild("Icon");
        Place(icon, Vector2(0.5f), Vector2(0, 70), Vector2(140));
        AddImage(icon, IconSprite(Icon::Sad), palette::kMuted);
    });
    // Copies the root pointer because the listener runs long after this call, when the parts
    // object used here may be gone. No other popup built here gets a listener that hides it.
    Entity* root = parts.noAdsPopup.root;
    parts.noAdsOk->onClick.AddListener([root] { root->SetActive(false); });
}

// The rate and OK buttons share a place; the game shows one of them.
void BuildRatePopup(Entity& canvas, GameCanvasParts& parts) {
    // Both buttons have the same position, size and key, so only one should be active at a time.
    // The entity fields are filled for this purpose: the game switches between buttonRate and
    // buttonOk.
    const PopupContent content{
        .name = "Rate Popup",
        .size = Vector2(1060, 680),
        .title = "RATE US",
        .accent = palette::kOrange,
        .text = {"Question", Vector2(0, 130), Vector2(900, 70), "Enjoying Spawnfield? Tap a star!",
                 Body(44)},
        .choices = {{.name = "Rate Button",
                     .look = {.label = "RATE", .color = palette::kOrange},
                     .position = Vector2(0, 50),
                     .keys = {KeyCode::Return},
                     .button = &GameCanvasParts::rate,
                     .entity = &GameCanvasParts::buttonRate},
                    {.name = "Rate Ok Button",
                     .look = {.label = "OK", .color = palette::kGreen},
                     .position = Vector2(0, 50),
                     .keys = {KeyCode::Return},
                     .button = &GameCanvasParts::ok,
                     .entity = &GameCanvasParts::buttonOk},
                    {.name = "Later Button",
                     .look = {.icon = Icon::Close, .color = palette::kRed, .radius = 24},
                     .position = Vector2(-44, -43),
                     .size = Vector2(104, 104),
                     .anchor = Vector2(1, 1),
                     .keys = {KeyCode::Escape},
                     .button = &GameCanvasParts::rateLater}},
    };
    parts.ratePopup = BuildPopup(canvas, parts, content, [&parts](Entity& card) {
        constexpr KeyCode kDigits[5] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                        KeyCode::Alpha4, KeyCode::Alpha5};
        for (int i = 0; i < 5; ++i) {
            Entity& slot = card.CreateChild("Star " + std::to_string(i + 1));
            // The stars stand 170 apart round the centre, at -340, -170, 0, 170 and 340. With a
            // width of 150 that leaves 20 between neighbours.
            Place(slot, Vector2(0.5f), Vector2(float(i - 2) * 170.f, 0), Vector2(150));
            Image& empty = AddImage(slot, StarSprite(false), Color::White(), true);
            Button& button = slot.AddComponent<Button>();
            // The empty star is the button's graphic. The lit star is a separate child, so it can
            // be switched on and off while the button stays active and can still be tapped.
            button.targetGraphic = Ref<Graphic>(empty);
            // Indices run from 0 while names and keys run from 1: the entity "Star 1" with key 1
            // is starButtons[0] and stars[0].
            parts.starButtons[std::size_t(i)] = &button;
            AddKeyShortcut(button, kDigits[i]);
            Entity& lit = slot.CreateChild("Lit");
            // Stretches the lit star over its slot, so it covers the empty one exactly whatever
            // the slot's size.
            Fill(lit);
            AddImage(lit, StarSprite(true), Color::White());
            parts.stars[std::size_t(i)] = &lit;
        }
    });
}

// Keep this the first popup built: BuildStatsOverlay uses its place among the canvas's children as
// the lower edge of all popups.
void BuildDeathView(Entity& canvas, GameCanvasParts& parts) {
    const PopupContent content{
        .name = "Death View",
        .size = Vector2(1100, 620),
        .title = "YOU DIED",
        .accent = palette::kRed,
        .text = {"Message", Vector2(0, 60), Vector2(900, 120),
                 "Watch a short video to get back up where you fell,\nor start the map again.",
                 Body(40)},
        .choices = {{.name = "Restart Button",
                     .look = {.label = "RESTART", .icon = Icon::Play, .color = palette::kBlue},
                     .position = Vector2(-250, 50),
                     .keys = {kRestartKey},
                     .button = &GameCanvasParts::restart},
                    {.name = "Revive Button",
                     .look = {.label = "REVIVE", .icon = Icon::Video, .color = palette::kGreen},
                     .position = Vector2(250, 50),
                     .keys = {KeyCode::Return},
                     .button = &GameCanvasParts::revive}},
    };
    parts.deathView = BuildPopup(canvas, parts, content);
}

}  // namespace

// Top left under the home and pause buttons, over the world and under the popups.
void BuildStatsOverlay(Entity& canvas, GameCanvasParts& parts) {
    Entity& panel = canvas.CreateChild("Stats Overlay");
    Place(panel, Vector2(0, 1), Vector2(36, -170), Vector2(680, 140), Vector2(0, 1));
    // A new child comes last, above the popups. Taking the death view's index moves that view and
    // all later siblings up by one: with the death view at 5, the panel becomes 5 and the death
    // view 6.
    panel.GetTransform().SetSiblingIndex(parts.deathView.root->GetTransform().GetSiblingIndex());
    AddImage(panel, ShapeSprite(Shape::Flat, 680, 140, 24), palette::kPanel);
    LabelStyle s;
    s.size = 28;
    s.alignment = TextAlignment::Left;
    s.shadow = false;
    // The component sits on the canvas and not on the panel, because the panel is deactivated
    // below while the component has to stay active to bring it back.
    auto& overlay = canvas.AddComponent<StatsOverlay>();
    overlay.panel = Ref<Entity>(panel);
    Text& text = AddLabel(panel, "Text", "", s);
    // Replaces the label's default placement: 640 x 116 inside 680 x 140 leaves margins of 20 at
    // the sides and 12 above and below.
    Place(text.GetEntity(), Vector2(0, 1), Vector2(20, -12), Vector2(640, 116), Vector2(0, 1));
    overlay.text = Ref<Text>(text);
    panel.SetActive(false);
    parts.statsPanel = &panel;
    // The listener keeps its own Ref and tests it at each tap, so a tap without a live overlay
    // does nothing.
    Ref<StatsOverlay> toggle(overlay);
    parts.stats->onClick.AddListener([toggle] {
        if (toggle) toggle->Toggle();
    });
}

// The result holds plain pointers into the scene's entities and does not keep them alive, so it
// must not be used after the canvas is destroyed.
GameCanvasParts BuildGameCanvas(Scene& scene, const std::string& mapName) {
    GameCanvasParts parts;
    Entity& canvas = MakeCanvas(scene, "Game Canvas", 10);
    parts.canvas = &canvas;
    // The HUD and the controls stay above the banner; the popups and the overlays keep the
    // whole screen.
    Entity& safeArea = canvas.CreateChild("Safe Area");
    safeArea.AddComponent<RectTransform>();
    safeArea.AddComponent<BannerSafeArea>();
    parts.safeArea = &safeArea;
    BuildHud(safeArea, parts, mapName);
    parts.hud = BuildWeaponHud(canvas, safeArea);
    // From here on the calls follow the drawing order from bottom to top: blood and health, then
    // the popups.
    BuildPlayerHealth(canvas, parts);
    BuildDeathView(canvas, parts);
    BuildPausePanel(canvas, parts);
    BuildAdsPopup(canvas, parts);
    BuildNoAdsPopup(canvas, parts);
    BuildRatePopup(canvas, parts);
    // Comes last because it reads parts.deathView.root and parts.stats, which are null until the
    // death view and the pause panel are built.
    BuildStatsOverlay(canvas, parts);
    return parts;
}

// Call it with the parts returned by BuildGameCanvas; it uses safeArea and fightButton without
// checking them. The caller updates the banner through the returned label.
Text& BuildRoundBanner(const GameCanvasParts& parts, const std::string& initialText) {
    Entity& plate = parts.safeArea->CreateChild("Round Banner");
    Place(plate, Vector2(0.5f, 1), Vector2(0, -256), Vector2(620, 104));
    // Both are children of the safe area, so the banner lands directly above the fight button and
    // below whatever was added to the layer after that button.
    plate.GetTransform().SetSiblingIndex(parts.fightButton->GetTransform().GetSiblingIndex() + 1);
    AddImage(plate, ShapeSprite(Shape::Flat, 620, 104, 52), palette::kPanel);
    LabelStyle s;
    s.size = 64;
    s.color = palette::kOrange;
    s.shadow = false;  // a shadow copy would keep the first value while the label changes
    return AddLabel(plate, "Text", initialText, s);
}

}  // namespace content::ui
