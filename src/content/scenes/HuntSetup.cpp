#include "content/scenes/HuntSetup.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/worlds/Worlds.h"
#include "modes/ManagerHunt.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace content::scenes {

using namespace platform;

namespace {

// The table has four enemy kinds and four nextbot kinds, so 0-3 name a kind of both. Every
// enemy kind appears twice, so the wandering crowd is an even mix; the first six give the
// nextbots every face, the first two kinds a little more often.
constexpr std::array<std::int32_t, 8> kRecords = {0, 1, 2, 3, 0, 1, 2, 3};

constexpr std::array<std::string_view, 32> kNames = {
    "MossyKnees",  "Quill_77",    "TeaKettleTom", "xXPebbleXx",   "SoggyWaffle",  "LunaRakes",
    "BrambleJax",  "NoodleArm42", "PixelPoppet",  "GrumpyTurnip", "Zed_Pancake",  "SirSnorelot",
    "KiwiKomet",   "DustyBoots",  "WobbleMoth",   "JellyFlan9",   "OrbitOtter",   "FizzWidget",
    "LazyLlama_3", "ToastyGhost", "MarbleMunch",  "SkippyFern",   "RustyHinge",   "PuddleJumpr",
    "ChalkDust88", "VelvetGnat",  "BogWalker",    "TinCanTed",    "PepperMint_Q", "ZigZagZoe",
    "OatmealOwl",  "Crumpet_Kid"};

}  // namespace

ManagerHunt& BuildHuntManager(Scene& scene, const worlds::WorldInfo& world) {
    Entity& e = scene.CreateEntity("ManagerHunt");
    ManagerHunt& hunt = e.AddComponent<ManagerHunt>();
    Entity& points = scene.CreateEntity("Hunt Points");
    for (std::size_t i = 0; i < world.waypoints.size(); ++i) {
        Entity& point = points.CreateChild("Hunt Point " + std::to_string(i + 1));
        point.GetTransform().SetPosition(world.waypoints[i]);
        hunt.pos.emplace_back(point.GetTransform());
    }
    hunt.indexs.assign(kRecords.begin(), kRecords.end());
    for (std::string_view name : kNames) hunt.nameNPC.emplace_back(name);
    return hunt;
}

}  // namespace content::scenes
