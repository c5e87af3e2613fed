#pragma once
#include <cstdint>
#include <memory>

#include "core/vocabulary/Enums.h"

namespace platform {
class Template;
struct Sprite;
}  // namespace platform

/// One NPC, nextbot or ally kind, authored as an asset. Shared by every instance of the kind
/// and never written at run time: holders keep a `std::shared_ptr<const Character_Data>`.
struct Character_Data {
    std::int32_t id = 0;                             ///< authored identifier; nothing reads it
    StateAds stateAds = StateAds::free;              ///< offered behind a rewarded ad or not
    std::shared_ptr<const platform::Template> npc;   ///< template a pool clones for the kind
    std::shared_ptr<const platform::Sprite> iconUi;  ///< icon in the spawn menu
    float health = 0;       ///< starting health, copied at every (re)initialisation
    float attack = 0;       ///< damage of one hit
    float speed = 0;        ///< navigation agent speed, metres per second
    float attack_rate = 0;  ///< seconds between two melee hits
};
