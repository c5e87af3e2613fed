#pragma once
// The spawn gun's drag tool on the player, as the scene sets it: its reach and carry speed,
// what it grabs (NPCs of both sides and loose rigid bodies on the default layer: props,
// ragdolls) and what holds a carried thing back (the map's ground and walls), the curved line
// from the gun's muzzle and the looping hum.
#include <cstdint>

namespace platform {
class Entity;
class LineRenderer;
}  // namespace platform

class BezierCurveRender;
class Drag_Object_Player;

namespace content::ui {
struct DragControlParts;
}

namespace content::templates {

struct PlayerRigParts;

/// Reach of the grab probe, metres.
inline constexpr float kDragReach = 14.f;
/// Carry speed, metres per second: a quick swing of the view flings what is carried.
inline constexpr float kDragSpeed = 14.f;
/// Layers whose rigid bodies the tool grabs.
std::uint32_t DragLayers();
/// Layers that hold a carried thing back.
std::uint32_t DragBlockLayers();

struct DragToolParts {
    Drag_Object_Player* tool = nullptr;
    BezierCurveRender* curve = nullptr;
    platform::LineRenderer* line = nullptr;
    platform::Entity* lineEntity = nullptr;  ///< "Drag Line", under the player
};

/// Adds the drag tool to the player's entity, beside its gun modes.
DragToolParts BuildDragTool(const PlayerRigParts& player);

/// Hands the tool its on-screen joystick (and the joystick its tool).
void BindDragControl(Drag_Object_Player& tool, const ui::DragControlParts& control);

}  // namespace content::templates
