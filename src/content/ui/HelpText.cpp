/*
 * Builds a corner prompt and a larger key list under one Help entity, then hands both to a
 * TextTutorial component on that entity. The component holds references to the two children, so
 * they are made before it is added. The prompt starts shown and the list hidden.
 */
#include "content/ui/HelpText.h"

#include "content/ui/UiArt.h"
#include "content/ui/UiKit.h"
#include "frontline/interface/TextTutorial.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"

namespace content::ui {

using namespace platform;

namespace {
// Kept by hand: nothing here reads the input bindings, so a changed key must be changed here too.
// Five lines at size 36 take about 180 units of the 330 high panel.
constexpr const char* kKeys =
    "MOVE  W A S D    RUN  Shift    LOOK  mouse\n"
    "JUMP  Space    CROUCH  C    JETPACK  hold Q\n"
    "FIRE  left mouse    AIM  right mouse    RELOAD  R\n"
    "GUN MODES  1 2 3    NEXT WEAPON  wheel, E\n"
    "SPAWN MENU  N    SPAWN  B    FIGHT  T    DRAG  hold Z";
}  // namespace

void BuildHelpText(Entity& layer, const Entity& above) {
    Entity& help = layer.CreateChild("Help");
    help.GetTransform().SetSiblingIndex(above.GetTransform().GetSiblingIndex() + 1);
    Place(help, Vector2(0, 1), Vector2(40, -160), Vector2(1000, 330));

    Entity& prompt = help.CreateChild(kHelpPrompt);
    Place(prompt, Vector2(0, 1), Vector2(0, 0), Vector2(300, 50));
    LabelStyle small;
    small.size = 30;
    small.alignment = TextAlignment::Left;
    AddLabel(prompt, "Label", "F1: CONTROLS", small);

    Entity& text = help.CreateChild(kHelpText);
    Fill(text);
    AddImage(text, ShapeSprite(Shape::Flat, 1000, 330, 28), Color(0.05f, 0.07f, 0.1f, 0.8f));
    Entity& lines = text.CreateChild("Lines");
    Fill(lines);
    LabelStyle keys;
    keys.size = 36;
    AddLabel(lines, "Label", kKeys, keys);

    auto& element = help.AddComponent<Solvane::Frontline::Interface::TextTutorial>();
    element.textPrompt = Ref<Entity>(prompt);
    element.textTutorial = Ref<Entity>(text);
    text.SetActive(false);
}

}  // namespace content::ui
