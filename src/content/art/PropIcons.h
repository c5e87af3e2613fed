#pragma once
// The spawn menu's pictures of the props and of the tool guns, drawn by code: each a dark card
// with the thing on it, made on first use and kept in the assets under its name.
#include <memory>

#include "content/templates/Props.h"
#include "core/vocabulary/Enums.h"

namespace platform {
class Assets;
struct Sprite;
}  // namespace platform

namespace content::art {

/// The prop's icon ("prop/icon/<name>"), 128 x 128.
std::shared_ptr<platform::Sprite> PropIcon(platform::Assets& assets, templates::Prop prop);
/// The icon of a tool gun's tool ("tool/icon/<n>"), 128 x 128, for State_Bullet tool_orbital to
/// tool_death.
std::shared_ptr<platform::Sprite> ToolIcon(platform::Assets& assets, State_Bullet tool);

}  // namespace content::art
