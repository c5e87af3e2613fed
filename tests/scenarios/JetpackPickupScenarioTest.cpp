// Every map holds a jetpack box; the player who walks into it gets a full jetpack and the box
// goes away.
#include <gtest/gtest.h>

#include <string>

#include "ScenarioFixture.h"
#include "frontline/JeckpackHolderManager.h"
#include "frontline/Jeckpack_Box.h"
#include "frontline/Movement.h"
#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/PlayerPrefs.h"
#include "platform/core/Transform.h"

namespace {

using namespace platform;
using Solvane::Frontline::JeckpackHolderManager;
using Solvane::Frontline::Movement;

// The parameter is a scene name, so each map runs as a test of its own with a fresh fixture.
class JetpackPickupScenario : public scenarios::ScenarioFixture,
                              public ::testing::WithParamInterface<const char*> {};

TEST_P(JetpackPickupScenario, ThePlayerTakesTheMapsJetpackBox) {
    const std::string map = GetParam();
    // The menu stores the chosen map under this key; loading the scene directly skips the menu, so
    // the test writes it itself.
    PlayerPrefs::SetString("Map", map);
    ASSERT_TRUE(engine().LoadSceneNow(map));
    Frames(2);
    auto* holder = Find("JeckpackHolderManager").GetComponent<JeckpackHolderManager>();
    ASSERT_NE(holder, nullptr);
    ASSERT_FALSE(holder->jeckpack_Boxes.empty());
    Entity& box = holder->jeckpack_Boxes.front()->GetEntity();
    ASSERT_TRUE(box.ActiveSelf());
    ASSERT_TRUE(Movement::ins);

    // A known low charge, so that a reading of kFullFuel afterwards must come from the pickup.
    Movement::ins->manaFly = 1;
    Transform& player = Movement::ins->GetTransform();
    // Puts the player's origin 0.4 below the box's instead of walking there; the frames that
    // follow let the pickup happen.
    player.SetPosition(box.GetTransform().Position() - Vector3(0, 0.4f, 0));
    Frames(10);
    EXPECT_EQ(Movement::ins->manaFly, Movement::kFullFuel);
    EXPECT_FALSE(box.ActiveSelf());
}

// Scene names double as case names, as in ".../Game_4"; gtest needs them unique and free of spaces
// and dashes.
INSTANTIATE_TEST_SUITE_P(Maps, JetpackPickupScenario,
                         ::testing::Values("Game_1", "Game_2", "Game_3", "Game_4", "Game_5",
                                           "Game_Tutorial"),
                         [](const auto& i) { return std::string(i.param); });

}  // namespace
