/*
 * Builds the drag tool on the player and wires it to its line, hum and joystick. BuildDragTool
 * puts the line renderer, its curve and the audio source on one child entity, then adds the tool
 * to the player's root and gives it references to them. BindDragControl comes later, as it needs
 * both the finished tool and the on-screen control.
 */
#include "content/templates/DragTool.h"

#include "content/sound/GameSounds.h"
#include "content/sound/SoundNames.h"
#include "content/templates/ArmsViewPoint.h"
#include "content/templates/PlayerRig.h"
#include "content/ui/DragControl.h"
#include "content/worlds/Worlds.h"
#include "controls/Drag_JoyStick.h"
#include "core/vocabulary/Layers.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Assets.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "tools/BezierCurveRender.h"
#include "tools/Drag_Object_Player.h"

namespace content::templates {

using namespace platform;

namespace {
constexpr int kDefaultLayer = 0;
constexpr int kLinePoints = 40;
constexpr float kHumVolume = 0.5f;
}  // namespace

// Each layer number becomes one bit of the mask, so layer 0 gives 1.
std::uint32_t DragLayers() {
    return 1u << kDefaultLayer | 1u << GameLayer::enemyBody | 1u << GameLayer::convertedAlly;
}

// Shared with the placing of things in the world: changing kPlaceableLayers also changes what
// holds back a carried thing.
std::uint32_t DragBlockLayers() {
    return worlds::kPlaceableLayers;
}

// The root and cameraWorld must be set, as they are used unchecked; cameraDepth is needed only
// when there is a muzzle.
DragToolParts BuildDragTool(const PlayerRigParts& player) {
    DragToolParts parts;
    Entity& root = *player.root;
    Assets& assets = root.GetEngine().GetAssets();
    content::RegisterGameSounds(assets);  // made once; the loading scene usually did it

    Entity& lineEntity = root.CreateChild("Drag Line");
    LineRenderer& line = lineEntity.AddComponent<LineRenderer>();
    line.startWidth = 0.03f;
    line.endWidth = 0.09f;
    line.startColor = Color(0.55f, 0.95f, 1.f, 0.9f);
    line.endColor = Color(0.2f, 0.7f, 1.f, 0.75f);
    // Hidden until something enables it, so no line shows while nothing is dragged.
    line.SetEnabled(false);
    Entity& control = lineEntity.CreateChild("Drag Line Control");
    BezierCurveRender& curve = lineEntity.AddComponent<BezierCurveRender>();
    curve.lineRenderer = Ref<LineRenderer>(line);
    curve.controlPoint = Ref<Transform>(control.GetTransform());
    curve.numPoints = kLinePoints;

    AudioSource& hum = lineEntity.AddComponent<AudioSource>();
    // The clip is looked up by name, so the sounds must be registered before this point.
    hum.SetClip(assets.Get<AudioClip>(std::string(sound::names::kDragLoop) + "_1"));
    hum.SetLoop(true);
    hum.SetPlayOnAwake(false);
    hum.SetVolume(kHumVolume);

    Drag_Object_Player& tool = root.AddComponent<Drag_Object_Player>();
    tool._camera = Ref<Camera>(*player.cameraWorld);
    tool.maxdis = kDragReach;
    tool.speed = kDragSpeed;
    tool.layerNPC = LayerMask(DragLayers());
    tool.layerGroud = LayerMask(DragBlockLayers());
    tool.curveRender = Ref<BezierCurveRender>(curve);
    if (player.muzzle) {
        // The line leaves the gun where the gun is drawn, at its muzzle.
        Entity& start = root.CreateChild("Drag Line Start");
        auto& point = start.AddComponent<ArmsViewPoint>();
        point.source = Ref<Transform>(player.muzzle->GetTransform());
        point.world = Ref<Camera>(*player.cameraWorld);
        point.arms = Ref<Camera>(*player.cameraDepth);
        // Apparent() works from the three references above, so they are set first. Placing the
        // entity now gives the line a proper start from the outset.
        start.GetTransform().SetPosition(point.Apparent());
        tool.lineStart = Ref<Transform>(start.GetTransform());
    }
    tool.audioSource = Ref<AudioSource>(hum);

    // The entities own these components; the pointers are good only as long as the player's entity
    // and its line live.
    parts.tool = &tool;
    parts.curve = &curve;
    parts.line = &line;
    parts.lineEntity = &lineEntity;
    return parts;
}

void BindDragControl(Drag_Object_Player& tool, const ui::DragControlParts& control) {
    // In the control, stick is the Joystick component and joystick is the entity. Both are
    // dereferenced, so neither may be null.
    tool.joystick = Ref<Joystick>(*control.stick);
    tool.dragjoyStick = Ref<Entity>(*control.joystick);
    control.stick->drag = Ref<Drag_Object_Player>(tool);
}

}  // namespace content::templates
