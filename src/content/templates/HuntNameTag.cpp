/*
 * Hangs a camera-facing world-space canvas over an enemy, with one text label as its child. The
 * icon atlas is registered first because the label refers to it by name, and the
 * IndicatorNameNpcHunt script comes last because it is handed the finished label.
 */
#include "content/templates/HuntNameTag.h"

#include "content/art/HuntArt.h"
#include "modes/IndicatorNameNpcHunt.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace content::templates {

using namespace platform;

namespace {
constexpr float kAboveHead = 0.45f;                // metres between the head and the tag's foot
constexpr float kMetresPerUnit = 0.01f;            // tag units to metres
constexpr float kTagWidth = 520, kTagHeight = 80;  // tag units
constexpr float kFontSize = 56;
}  // namespace

void AddHuntNameTag(Entity& root, float height) {
    art::RegisterHuntIcons(root.GetScene().GetEngine().GetAssets());
    Entity& tag = root.CreateChild("Name Tag");
    tag.GetTransform().SetLocalPosition({0, height + kAboveHead, 0});
    // The canvas is laid out in tag units and shrunk here: 520 by 80 units become 5.2 by 0.8 m,
    // and the font size of 56 becomes 0.56 m.
    tag.GetTransform().SetLocalScale(Vector3(kMetresPerUnit));
    auto& canvas = tag.AddComponent<Canvas>();
    canvas.renderMode = Canvas::RenderMode::WorldSpace;
    canvas.faceCamera = true;
    tag.AddComponent<RectTransform>().sizeDelta = Vector2(kTagWidth, kTagHeight);
    Entity& label = tag.CreateChild("Name");
    label.AddComponent<RectTransform>().Stretch();
    Text& text = label.AddComponent<Text>();
    text.fontSize = kFontSize;
    text.alignment = TextAlignment::Bottom;
    text.spriteAtlas = art::kHuntIconAtlas;
    // The label starts switched off, so an enemy shows no tag until the label is enabled.
    text.SetEnabled(false);
    tag.AddComponent<IndicatorNameNpcHunt>().text = Ref<Text>(text);
}

}  // namespace content::templates
