#include "content/ui/GameCanvas.h"

#include <string>

#include "content/ui/KeyShortcut.h"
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

LabelStyle Body(float size = 44) {
    LabelStyle s;
    s.size = size;
    s.color = palette::kInk;
    s.shadow = false;
    return s;
}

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
    ButtonLook off = on;
    off.icon = offIcon;
    off.color = palette::kGrey;
    const Vector2 size(330, 120);
    ButtonParts a = MakeButton(parent, name + " On", Vector2(0.5f), position, size, on);
    ButtonParts b = MakeButton(parent, name + " Off", Vector2(0.5f), position, size, off);
    b.entity->SetActive(false);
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
    return {a.button, b.button};
}

void BuildHud(Entity& canvas, GameCanvasParts& parts, const std::string& mapName) {
    if (!mapName.empty()) {
        Entity& plate = canvas.CreateChild("Map Name");
        Place(plate, Vector2(0.5f, 1), Vector2(0, -36), Vector2(560, 92));
        AddImage(plate, ShapeSprite(Shape::Flat, 560, 92, 46), palette::kPanel);
        LabelStyle name;
        name.size = 46;
        AddLabel(plate, "Text", mapName, name);
    }

    parts.home =
        Small(canvas, "Home Button", Vector2(0, 1), Vector2(36, -36), Icon::Home, palette::kBlue);
    parts.pause = Small(canvas, "Pause Button", Vector2(0, 1), Vector2(172, -36), Icon::Pause,
                        palette::kBlue);
    AddKeyShortcut(*parts.pause, KeyCode::Escape);

    ButtonLook fight;
    fight.icon = Icon::Fight;
    fight.label = "FIGHT!";
    fight.color = palette::kRed;
    fight.fontSize = 52;
    fight.radius = 40;
    ButtonParts f = MakeButton(canvas, "Fight Button", Vector2(1, 1), Vector2(-40, -200),
                               Vector2(340, 140), fight);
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

void BuildPausePanel(Entity& canvas, GameCanvasParts& parts) {
    parts.pausePanel =
        MakePopup(canvas, "Pause Panel", Vector2(1040, 760), "PAUSED", palette::kBlue);
    Entity& card = *parts.pausePanel.card;

    LabelStyle left = Body(42);
    left.alignment = TextAlignment::Left;
    Entity& label = card.CreateChild("Sensitivity Label");
    Place(label, Vector2(0.5f), Vector2(-220, 150), Vector2(480, 60));
    AddLabel(label, "Text", "LOOK SENSITIVITY", left);
    parts.sensitivity = &MakeSlider(card, "Sensitivity Slider", Vector2(0.5f), Vector2(0, 70),
                                    Vector2(880, 40), 0.1f, 3.f, 1.f);

    auto [soundOn, soundOff] =
        Switch(card, "Sound", Vector2(-190, -80), Icon::SoundOn, Icon::SoundOff, "SOUND");
    parts.soundOn = soundOn;
    parts.soundOff = soundOff;
    auto [musicOn, musicOff] =
        Switch(card, "Music", Vector2(190, -80), Icon::MusicOn, Icon::MusicOff, "MUSIC");
    parts.musicOn = musicOn;
    parts.musicOff = musicOff;

    ButtonLook resume;
    resume.icon = Icon::Play;
    resume.label = "RESUME";
    resume.color = palette::kGreen;
    parts.resume = MakeButton(card, "Resume Button", Vector2(0.5f, 0), Vector2(0, 50),
                              Vector2(520, 140), resume)
                       .button;
    AddKeyShortcut(*parts.resume, KeyCode::Escape);
    parts.pausePanel.root->SetActive(false);
}

void BuildAdsPopup(Entity& canvas, GameCanvasParts& parts) {
    parts.adsPopup =
        MakePopup(canvas, "Ads Popup", Vector2(1100, 700), "FREE REWARD", palette::kOrange);
    Entity& card = *parts.adsPopup.card;

    Entity& badge = card.CreateChild("Badge");
    Place(badge, Vector2(0.5f), Vector2(-330, 40), Vector2(240));
    AddImage(badge, ShapeSprite(Shape::Flat, 240, 240, 120), palette::kOrange);
    Entity& icon = badge.CreateChild("Icon");
    Place(icon, Vector2(0.5f), Vector2(0), Vector2(150));
    AddImage(icon, IconSprite(Icon::Video), Color::White());

    LabelStyle text = Body(42);
    text.alignment = TextAlignment::Left;
    TextBlock(card, "Offer", Vector2(130, 40), Vector2(640, 280),
              "Watch a short video and get:\n+ a speed boost\n+ a full "
              "jetpack\n+ a weapon",
              text);

    ButtonLook close;
    close.label = "NO THANKS";
    close.color = palette::kGrey;
    close.fontSize = 44;
    parts.closeAd = MakeButton(card, "Close Button", Vector2(0.5f, 0), Vector2(-250, 50),
                               Vector2(440, 140), close)
                        .button;
    AddKeyShortcut(*parts.closeAd, KeyCode::Escape);
    ButtonLook watch;
    watch.icon = Icon::Video;
    watch.label = "WATCH";
    watch.color = palette::kGreen;
    parts.watchAd = MakeButton(card, "Watch Button", Vector2(0.5f, 0), Vector2(250, 50),
                               Vector2(440, 140), watch)
                        .button;
    AddKeyShortcut(*parts.watchAd, KeyCode::Return);
    parts.adsPopup.root->SetActive(false);
}

void BuildNoAdsPopup(Entity& canvas, GameCanvasParts& parts) {
    parts.noAdsPopup =
        MakePopup(canvas, "No Ads Popup", Vector2(900, 620), "NO VIDEO", palette::kBlue);
    Entity& card = *parts.noAdsPopup.card;
    Entity& icon = card.CreateChild("Icon");
    Place(icon, Vector2(0.5f), Vector2(0, 70), Vector2(140));
    AddImage(icon, IconSprite(Icon::Sad), palette::kMuted);
    TextBlock(card, "Message", Vector2(0, -60), Vector2(800, 120),
              "No video is ready right now.\nPlease try again in a moment.", Body(40));
    ButtonLook ok;
    ok.label = "OK";
    ok.color = palette::kGreen;
    ButtonParts b =
        MakeButton(card, "Ok Button", Vector2(0.5f, 0), Vector2(0, 44), Vector2(360, 130), ok);
    parts.noAdsOk = b.button;
    Entity* root = parts.noAdsPopup.root;
    b.button->onClick.AddListener([root] { root->SetActive(false); });
    AddKeyShortcut(*b.button, KeyCode::Escape);
    AddKeyShortcut(*b.button, KeyCode::Return);
    parts.noAdsPopup.root->SetActive(false);
}

void BuildRatePopup(Entity& canvas, GameCanvasParts& parts) {
    parts.ratePopup =
        MakePopup(canvas, "Rate Popup", Vector2(1060, 680), "RATE US", palette::kOrange);
    Entity& card = *parts.ratePopup.card;
    TextBlock(card, "Question", Vector2(0, 130), Vector2(900, 70),
              "Enjoying Spawnfield? Tap a star!", Body(44));

    constexpr KeyCode kDigits[5] = {KeyCode::Alpha1, KeyCode::Alpha2, KeyCode::Alpha3,
                                    KeyCode::Alpha4, KeyCode::Alpha5};
    for (int i = 0; i < 5; ++i) {
        Entity& slot = card.CreateChild("Star " + std::to_string(i + 1));
        Place(slot, Vector2(0.5f), Vector2(float(i - 2) * 170.f, 0), Vector2(150));
        Image& empty = AddImage(slot, StarSprite(false), Color::White(), true);
        Button& button = slot.AddComponent<Button>();
        button.targetGraphic = Ref<Graphic>(empty);
        parts.starButtons[std::size_t(i)] = &button;
        AddKeyShortcut(button, kDigits[i]);
        Entity& lit = slot.CreateChild("Lit");
        Fill(lit);
        AddImage(lit, StarSprite(true), Color::White());
        parts.stars[std::size_t(i)] = &lit;
    }

    ButtonLook rate;
    rate.label = "RATE";
    rate.color = palette::kOrange;
    ButtonParts r =
        MakeButton(card, "Rate Button", Vector2(0.5f, 0), Vector2(0, 50), Vector2(440, 140), rate);
    parts.buttonRate = r.entity;
    parts.rate = r.button;
    AddKeyShortcut(*r.button, KeyCode::Return);
    ButtonLook ok;
    ok.label = "OK";
    ok.color = palette::kGreen;
    ButtonParts o =
        MakeButton(card, "Rate Ok Button", Vector2(0.5f, 0), Vector2(0, 50), Vector2(440, 140), ok);
    parts.buttonOk = o.entity;
    parts.ok = o.button;
    AddKeyShortcut(*o.button, KeyCode::Return);

    ButtonLook later;
    later.icon = Icon::Close;
    later.color = palette::kRed;
    later.radius = 24;
    parts.rateLater =
        MakeButton(card, "Later Button", Vector2(1, 1), Vector2(-44, -43), Vector2(104, 104), later)
            .button;
    AddKeyShortcut(*parts.rateLater, KeyCode::Escape);
    parts.ratePopup.root->SetActive(false);
}

void BuildPlayerHealth(Entity& canvas, GameCanvasParts& parts) {
    Entity& bar = canvas.CreateChild("Health Bar");
    Place(bar, Vector2(0, 0), Vector2(36, 36), Vector2(520, 64));
    AddImage(bar, ShapeSprite(Shape::Flat, 520, 64, 32), palette::kPanel);
    Entity& fill = bar.CreateChild("Fill");
    Place(fill, Vector2(0.5f), Vector2(0), Vector2(500, 44));
    Image& image = AddImage(fill, ShapeSprite(Shape::Flat, 500, 44, 22), palette::kRed);
    image.type = Image::Type::Filled;
    image.fillMethod = Image::FillMethod::Horizontal;
    LabelStyle s;
    s.size = 36;
    s.shadow = false;  // a shadow copy would keep the first value while the label changes
    parts.healthBar = &bar;
    parts.healthFill = &image;
    parts.healthText = &AddLabel(bar, "Text", "500/500", s);

    // Over the HUD, under every popup; it never takes a tap.
    Entity& blood = canvas.CreateChild("Blood Overlay");
    Fill(blood);
    AddImage(blood, nullptr, Color(0.75f, 0.02f, 0.02f, 0.35f));
    parts.bloodOverlay = &blood;
    blood.SetActive(false);
}

void BuildDeathView(Entity& canvas, GameCanvasParts& parts) {
    parts.deathView =
        MakePopup(canvas, "Death View", Vector2(1100, 620), "YOU DIED", palette::kRed);
    Entity& card = *parts.deathView.card;
    TextBlock(card, "Message", Vector2(0, 60), Vector2(900, 120),
              "Watch a short video to get back up where you fell,\nor start the map again.",
              Body(40));
    ButtonLook restart;
    restart.icon = Icon::Play;
    restart.label = "RESTART";
    restart.color = palette::kBlue;
    parts.restart = MakeButton(card, "Restart Button", Vector2(0.5f, 0), Vector2(-250, 50),
                               Vector2(440, 140), restart)
                        .button;
    AddKeyShortcut(*parts.restart, KeyCode::R);
    ButtonLook revive;
    revive.icon = Icon::Video;
    revive.label = "REVIVE";
    revive.color = palette::kGreen;
    parts.revive = MakeButton(card, "Revive Button", Vector2(0.5f, 0), Vector2(250, 50),
                              Vector2(440, 140), revive)
                       .button;
    AddKeyShortcut(*parts.revive, KeyCode::Return);
    parts.deathView.root->SetActive(false);
}

}  // namespace

GameCanvasParts BuildGameCanvas(Scene& scene, const std::string& mapName) {
    GameCanvasParts parts;
    Entity& canvas = MakeCanvas(scene, "Game Canvas", 10);
    parts.canvas = &canvas;
    BuildHud(canvas, parts, mapName);
    BuildPlayerHealth(canvas, parts);
    BuildDeathView(canvas, parts);
    BuildPausePanel(canvas, parts);
    BuildAdsPopup(canvas, parts);
    BuildNoAdsPopup(canvas, parts);
    BuildRatePopup(canvas, parts);
    return parts;
}

}  // namespace content::ui
