#pragma once
// The hunt's own pictures, drawn by code: the faces the player can wear as a nextbot (none of
// them a wandering nextbot's) and the 36 icons of the enemies' name tags, "hunt/icon/0" ...
// "hunt/icon/35": six shapes in six colours on a round badge.
#include <memory>
#include <string_view>
#include <vector>

namespace platform {
class Assets;
struct Sprite;
}  // namespace platform

namespace content::art {

/// Sprite atlas of the name tags' inline icons.
inline constexpr const char* kHuntIconAtlas = "hunt/icon";
inline constexpr int kHuntIcons = 36;

/// A face the hunting player can wear, with the name the ad popup offers it by.
struct HuntFace {
    std::string_view name;
    std::shared_ptr<platform::Sprite> sprite;
};

/// The player's faces, in the order of their chase sounds; made once per assets.
std::vector<HuntFace> HuntPlayerFaces(platform::Assets& assets);
/// Registers the tag icons under kHuntIconAtlas (once per assets).
void RegisterHuntIcons(platform::Assets& assets);

}  // namespace content::art
