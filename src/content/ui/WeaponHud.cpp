/*
 * Builds the entity tree of the weapon display and wires the frontline components to the images,
 * texts and groups they work on. Two branches come out of it: a crosshair layer directly on the
 * canvas, and a "Weapon HUD" root in the safe area that holds the weapon panel and the prompt.
 * Each branch has its own CanvasAlpha over its own CanvasGroup, since neither is a parent of the
 * other. The helpers fill one WeaponHudParts as they go; its raw pointers refer to entities and
 * components that belong to the scene, so they must not outlive it.
 */
#include "content/ui/WeaponHud.h"

#include <string>

#include "content/ui/Painter.h"
#include "content/ui/UiArt.h"
#include "content/ui/UiKit.h"
#include "frontline/interface/CanvasAlpha.h"
#include "frontline/interface/Crosshair.h"
#include "frontline/interface/Crosshair_ChangeColor.h"
#include "frontline/interface/ImageWeapon.h"
#include "frontline/interface/TextAmmunitionCurrent.h"
#include "frontline/interface/TextGrenadesCurrent.h"
#include "frontline/interface/TextInteraction.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::ui {

using namespace platform;
using namespace Solvane::Frontline::Interface;

namespace {

// Used as anchor and pivot at once, with a zero offset, this puts a piece's middle on its parent's
// middle.
const Vector2 kCentre{0.5f, 0.5f};

// The crosshair's pieces: white, tinted red over an NPC, each over a thin dark outline that
// keeps it readable against a bright sky.
constexpr Color kCrosshairWhite{1, 1, 1, 0.95f};
constexpr Color kCrosshairRed{0.98f, 0.22f, 0.16f, 1};
constexpr Color kOutline{0, 0, 0, 0.45f};
constexpr float kLineLength = 18, kLineWidth = 5, kDotSize = 8, kOutlineWidth = 2;

// Size the crosshair adds, canvas units, for the shots of a burst: quick at first, then
// levelling off so a long burst stays within the size limit.
AnimationCurve SpreadCurve() {
    // Keys are shots against added size. The average step falls from about 9.3 units a shot up to
    // the third (28 / 3), to 6 up to the tenth (42 / 7), then 2.5 up to the thirtieth (50 / 20).
    AnimationCurve c;
    c.AddKey(0, 0);
    c.AddKey(3, 28);
    c.AddKey(10, 70);
    c.AddKey(30, 120);
    return c;
}

// A grenade, 128 x 128, white for tinting: the body, its cap, the lever and the pin's ring.
std::shared_ptr<Sprite> GrenadeSprite() {
    return PaintedSprite("ui/hud/grenade", [] {
        const Color white = Color::White();
        Painter p(128, 128);
        p.Ellipse(62, 80, 36, 42, white);
        p.RoundedRect(46, 22, 32, 20, 4, white);
        p.Polygon({{74, 24}, {104, 30}, {100, 56}, {92, 56}, {94, 36}, {74, 34}}, white);
        p.Ring(36, 26, 14, 5, white);
        return p;
    });
}

// Creates the outline before the piece, so the piece, as the later sibling, draws over it. The
// outline is larger by kOutlineWidth on each side: an 18 x 5 line gets a 22 x 9 backing. Only the
// front image is returned, so a caller that tints the result leaves the outline dark.
Image& Piece(Entity& parent, const std::string& name, Vector2 anchor, Vector2 size,
             std::shared_ptr<Sprite> sprite) {
    Entity& outline = parent.CreateChild(name + " Outline");
    Place(outline, anchor, Vector2(0), size + Vector2(kOutlineWidth * 2), kCentre);
    AddImage(outline, sprite, kOutline);
    Entity& e = parent.CreateChild(name);
    // The pivot is given because Place would otherwise reuse the anchor and tuck the piece inside
    // its parent's edge. With the root at 50, the centres of opposite lines would then be 32 apart
    // instead of 50.
    Place(e, anchor, Vector2(0), size, kCentre);
    return AddImage(e, std::move(sprite), kCrosshairWhite);
}

// Gives e a group that neither reacts to input nor blocks raycasts, so touches reach the controls
// beneath. The caller may use the same group to fade e and its children.
CanvasGroup& QuietGroup(Entity& e) {
    CanvasGroup& group = e.AddComponent<CanvasGroup>();
    group.interactable = false;
    group.blocksRaycasts = false;
    return group;
}

void BuildCrosshair(Entity& canvas, Entity& safeArea, WeaponHudParts& parts) {
    Entity& layer = canvas.CreateChild("Crosshair Layer");
    Fill(layer);
    // A sibling index means something only among children of one parent. When the safe area is not
    // directly on the canvas, the layer stays where CreateChild put it.
    if (safeArea.GetTransform().Parent() == &canvas.GetTransform())
        layer.GetTransform().SetSiblingIndex(safeArea.GetTransform().GetSiblingIndex() + 1);
    parts.crosshairLayer = &layer;
    CanvasAlpha& alpha = layer.AddComponent<CanvasAlpha>();
    alpha.canvasGroup = QuietGroup(layer);
    parts.crosshairAlpha = &alpha;

    // The root's size is the distance between opposite lines; each line sits across the middle
    // of one edge.
    Entity& root = layer.CreateChild("Crosshair");
    RectTransform& rect = Place(root, kCentre, Vector2(0), Vector2(50), kCentre);
    // Starts at zero scale in x and y, so nothing of the crosshair shows until its scale is set.
    root.GetTransform().SetLocalScale(Vector3(0, 0, 1));
    Entity& lines = root.CreateChild("Lines");
    Fill(lines);
    Entity& dot = root.CreateChild("Dot");
    Fill(dot);

    // Holds the front images of the four lines and the dot, five in all.
    Crosshair_ChangeColor& tint = root.AddComponent<Crosshair_ChangeColor>();
    tint.red = kCrosshairRed;
    tint.white = kCrosshairWhite;
    tint.npc = kCrosshairNpcLayers;
    // Each anchor is the middle of one edge of the root, which Lines fills. Resizing the root
    // therefore moves the lines apart without changing their length or width.
    const struct {
        const char* name;
        Vector2 anchor, size;
    } kLines[] = {{"Top", {0.5f, 1}, {kLineWidth, kLineLength}},
                  {"Bottom", {0.5f, 0}, {kLineWidth, kLineLength}},
                  {"Left", {0, 0.5f}, {kLineLength, kLineWidth}},
                  {"Right", {1, 0.5f}, {kLineLength, kLineWidth}}};
    for (const auto& line : kLines)
        tint.images.emplace_back(Piece(lines, line.name, line.anchor, line.size, nullptr));
    // The dot's sprite is made at the outline's size, 8 + 2 * 2 = 12, with a radius of 6, which
    // makes it a circle. The outline and the smaller front piece share it.
    const int d = int(kDotSize + kOutlineWidth * 2);
    tint.images.emplace_back(
        Piece(dot, "Centre", kCentre, Vector2(kDotSize), ShapeSprite(Shape::Flat, d, d, d / 2)));
    parts.tint = &tint;

    Crosshair& crosshair = root.AddComponent<Crosshair>();
    // Lines and dot have separate groups so that one can be hidden while the other shows; the dot
    // starts hidden.
    crosshair.crosshairCanvasGroup = QuietGroup(lines);
    crosshair.dotCanvasGroup = QuietGroup(dot);
    crosshair.dotCanvasGroup->alpha = 0;
    crosshair.mainRectTransform = rect;
    crosshair.spreadIncrease = SpreadCurve();
    parts.crosshair = &crosshair;
}

// The prompt's controller: hidden, or shown while "Visible" is set, fading between the two.
std::shared_ptr<AnimatorController> PromptController(Assets& assets) {
    // The controller is stored under its asset name, so building the display again with the same
    // Assets reuses it rather than adding a second one.
    if (auto made = assets.Get<AnimatorController>(kInteractionPromptController)) return made;
    // Each clip holds one constant alpha key. The fade comes from blending between the states
    // during a transition: 0.12 s to appear, 0.25 s to disappear.
    auto hidden = std::make_shared<AnimationClip>("Prompt Hidden", 0.1f);
    hidden->Property("", "alpha", 0, 0.f);
    auto shown = std::make_shared<AnimationClip>("Prompt Shown", 0.1f);
    shown->Property("", "alpha", 0, 1.f);
    return assets.Add<AnimatorController>(kInteractionPromptController,
                                          AnimatorControllerBuilder(kInteractionPromptController)
                                              .Bool("Visible")
                                              .State("Hidden")
                                              .Loop()
                                              .Clip(hidden)
                                              .State("Shown")
                                              .Loop()
                                              .Clip(shown)
                                              .Transition("Hidden", "Shown")
                                              .If("Visible")
                                              .FixedDuration(0.12f)
                                              .Transition("Shown", "Hidden")
                                              .IfNot("Visible")
                                              .FixedDuration(0.25f)
                                              .Build());
}

// The alpha set here matches the Hidden clip, so the prompt does not flash up before the animator
// first runs.
void BuildPrompt(Entity& root, WeaponHudParts& parts) {
    Entity& prompt = root.CreateChild("Interaction");
    Place(prompt, kCentre, Vector2(0, -170), Vector2(640, 84), kCentre);
    QuietGroup(prompt).alpha = 0;
    // A radius of 42 is half the height of 84, which rounds the plate's ends into half circles.
    AddImage(prompt, ShapeSprite(Shape::Flat, 640, 84, 42), palette::kPanel);
    LabelStyle s;
    s.size = 40;
    s.shadow = false;  // a shadow copy would keep the first text
    parts.interactionText = &AddLabel(prompt, "Text", "", s);
    prompt.AddComponent<Animator>(PromptController(prompt.GetEngine().GetAssets()));
    TextInteraction& interaction = prompt.AddComponent<TextInteraction>();
    interaction.textToModify = *parts.interactionText;
    parts.interaction = &interaction;
}

// An image over the whole picture: the attachments are drawn on the body's frame.
Ref<Image> Layer(Entity& picture, const std::string& name) {
    Entity& e = picture.CreateChild(name);
    Fill(e);
    Image& image = AddImage(e, nullptr, Color::White());
    image.preserveAspect = true;
    // An image without a sprite draws as a plain rectangle, so it stays disabled until there is a
    // picture to show. The same goes for the weapon's body.
    image.SetEnabled(false);
    return image;
}

// The panel's columns are measured along its 460 units: the picture takes 18 to 218, the rounds
// 226 to 350 and the grenades 354 to 446. Widening one means moving its neighbours or the panel's
// edge.
void BuildWeaponPanel(Entity& root, WeaponHudParts& parts) {
    constexpr Vector2 kPanel(460, 132);
    Entity& panel = root.CreateChild("Weapon Panel");
    // Beside the health bar, left of the weapon in the hands.
    Place(panel, Vector2(0.5f, 0), Vector2(-130, 30), kPanel, Vector2(0.5f, 0));
    AddImage(panel, ShapeSprite(Shape::Flat, int(kPanel.x), int(kPanel.y), 30), palette::kPanel);
    parts.weaponPanel = &panel;

    Entity& picture = panel.CreateChild("Weapon Picture");
    Place(picture, Vector2(0, 0.5f), Vector2(18, 0), Vector2(200, 104), Vector2(0, 0.5f));
    Image& body = AddImage(picture, nullptr, Color::White());
    body.preserveAspect = true;
    body.SetEnabled(false);
    ImageWeapon& image = picture.AddComponent<ImageWeapon>();
    image.imageWeaponBody = body;
    // The layers are created in drawing order, each over the body and over those before it. They
    // line up with the body only if their sprites share its proportions, because each is fitted to
    // the same frame with its aspect kept.
    image.imageWeaponScopeDefault = Layer(picture, "Scope Default");
    image.imageWeaponScope = Layer(picture, "Scope");
    image.imageWeaponMagazine = Layer(picture, "Magazine");
    image.imageWeaponLaser = Layer(picture, "Laser");
    image.imageWeaponGrip = Layer(picture, "Grip");
    image.imageWeaponMuzzle = Layer(picture, "Muzzle");
    parts.picture = &image;

    // The rounds left, large, over a bullet; the grenades beside them.
    Entity& rounds = panel.CreateChild("Rounds");
    // The column is filled exactly: 76 for the count, 30 for the icon and 4 beneath it make 110.
    Place(rounds, Vector2(0, 0.5f), Vector2(226, 0), Vector2(124, 110), Vector2(0, 0.5f));
    Entity& bullet = rounds.CreateChild("Icon");
    Place(bullet, Vector2(0.5f, 0), Vector2(0, 4), Vector2(30), Vector2(0.5f, 0));
    AddImage(bullet, IconSprite(Icon::Bullet), Color(1, 1, 1, 0.7f));
    Entity& count = rounds.CreateChild("Count");
    Place(count, Vector2(0.5f, 1), Vector2(0, 0), Vector2(124, 76), Vector2(0.5f, 1));
    LabelStyle big;
    big.size = 68;
    big.shadow = false;
    Text& label = AddLabel(count, "Ammunition", "", big);
    TextAmmunitionCurrent& ammunition = label.GetEntity().AddComponent<TextAmmunitionCurrent>();
    // One label: the count and its colour.
    ammunition.text = label;
    parts.ammunition = &ammunition;

    Entity& grenades = panel.CreateChild("Grenades");
    Place(grenades, Vector2(1, 0.5f), Vector2(-14, 0), Vector2(92, 110), Vector2(1, 0.5f));
    Entity& icon = grenades.CreateChild("Icon");
    Place(icon, Vector2(0.5f, 0), Vector2(0, 4), Vector2(44), Vector2(0.5f, 0));
    AddImage(icon, GrenadeSprite(), Color(1, 1, 1, 0.7f));
    Entity& held = grenades.CreateChild("Count");
    Place(held, Vector2(0.5f, 1), Vector2(0, 0), Vector2(92, 60), Vector2(0.5f, 1));
    // Copying the style also keeps the shadow off, which matters for a count whose text changes.
    LabelStyle small = big;
    small.size = 48;
    parts.grenades =
        &AddLabel(held, "Grenades", "", small).GetEntity().AddComponent<TextGrenadesCurrent>();
}

}  // namespace

// The root is added as the last child of the safe area, so it draws over what is already there;
// call this after building whatever should lie beneath. Within the root, the prompt comes after
// the panel and fades through its own group as well as the root's.
WeaponHudParts BuildWeaponHud(Entity& canvas, Entity& safeArea) {
    WeaponHudParts parts;
    BuildCrosshair(canvas, safeArea, parts);
    Entity& root = safeArea.CreateChild("Weapon HUD");
    Fill(root);
    parts.root = &root;
    CanvasAlpha& alpha = root.AddComponent<CanvasAlpha>();
    alpha.canvasGroup = QuietGroup(root);
    parts.hudAlpha = &alpha;
    BuildWeaponPanel(root, parts);
    BuildPrompt(root, parts);
    return parts;
}

}  // namespace content::ui
