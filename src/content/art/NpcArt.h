#pragma once
// The NPCs' pictures, drawn by code: the nextbots' faces, a spawn-menu icon per kind, the
// allies' team mark and the health bar pieces. Each is made on first use and kept in the assets
// under its name, so every clone and every scene shares one texture.
#include <memory>
#include <string_view>

#include "content/templates/NpcLooks.h"

namespace platform {
class Assets;
struct Sprite;
}  // namespace platform

namespace content::art {

/// Pixel size of a nextbot face and of an icon.
inline constexpr int kFacePixels = 256;
inline constexpr int kIconPixels = 128;

/// The face of a nextbot kind ("npc/face/<kind>"): a disc with its features on clear, one metre
/// across at scale 1, pivot in the middle.
std::shared_ptr<platform::Sprite> NextbotFace(platform::Assets& assets, std::string_view kind,
                                              const templates::NextbotLook& look);
/// A soldier's or ally's icon: its head and shoulders on a card; an ally's carries the team
/// chevron and a rounded head, an enemy's a square head.
std::shared_ptr<platform::Sprite> SoldierIcon(platform::Assets& assets, std::string_view kind,
                                              const templates::SoldierLook& look, bool ally);
/// A nextbot's icon: its face on a card.
std::shared_ptr<platform::Sprite> NextbotIcon(platform::Assets& assets, std::string_view kind,
                                              const templates::NextbotLook& look);
/// The allies' team mark ("npc/mark/ally"): an upward double chevron in a ring, white with a
/// dark rim, 0.5 m across, pivot in the middle.
std::shared_ptr<platform::Sprite> AllyMark(platform::Assets& assets);
/// The health bar's frame ("npc/bar/frame", 0.9 m wide, pivot in the middle) and its fill
/// ("npc/bar/fill", the inner width, pivot at its left end so scaling x empties it).
std::shared_ptr<platform::Sprite> HealthBarFrame(platform::Assets& assets);
std::shared_ptr<platform::Sprite> HealthBarFill(platform::Assets& assets);

/// Width of the bar frame and of its fill in metres, and the fill's left end from the centre.
inline constexpr float kBarWidth = 0.9f;
inline constexpr float kBarFillWidth = 0.84f;

}  // namespace content::art
