// The shared vocabulary: enumerations that scenes refer to by number, and the single live
// instance that every manager publishes.
#include <gtest/gtest.h>

#include "audio/ModSfxGame.h"
#include "audio/SFXManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/IsFightCanvas.h"
#include "core/vocabulary/Enums.h"
#include "frontline/Character.h"
#include "frontline/Movement.h"
#include "frontline/ServiceKit.h"
#include "modes/Game_Tutorial_Manager.h"
#include "modes/ManagerHunt.h"
#include "modes/ManagerSurvival.h"
#include "spawn/PoolingManager.h"
#include "support/EngineFixture.h"

namespace {

// Integer setters accept exactly the listed values: 0 up to the last one.
template <class E>
void ExpectRange(std::int32_t last) {
    // The values next to both ends, -1 and last + 1, must be refused. An enumeration that grows
    // therefore fails here until its last value is raised in the test below.
    EXPECT_FALSE(FromInt<E>(-1));
    for (std::int32_t v = 0; v <= last; ++v) {
        // The assertion ends the check before the next line could dereference an empty result.
        ASSERT_TRUE(FromInt<E>(v)) << v;
        EXPECT_EQ(ToInt(*FromInt<E>(v)), v);
    }
    EXPECT_FALSE(FromInt<E>(last + 1));
}

// The argument is the highest value, not the number of values: StateNPC with 5 has the six values
// 0 to 5.
TEST(EnumsTest, accept_exactly_their_listed_values) {
    ExpectRange<StateNPC>(5);
    ExpectRange<TitleNpc>(2);
    ExpectRange<StateRagdoll>(1);
    ExpectRange<StateSpawn>(4);
    ExpectRange<State_Gun>(2);
    ExpectRange<State_Bullet>(10);
    ExpectRange<Tool_Title>(7);
    ExpectRange<Title_Item>(1);
    ExpectRange<StateAds>(1);
    ExpectRange<ControlState>(1);
    // Values that stored scenes and menus use by number.
    EXPECT_EQ(ToInt(StateSpawn::toolGun), 4);
    EXPECT_EQ(ToInt(State_Bullet::tool_death), 10);
    EXPECT_EQ(ToInt(Tool_Title::orbitalStrike), 7);
}

// Built once for each type in Managers. The game-mode service is registered before a test creates
// its component, so a type that asks for it on creation finds it.
template <class T>
class SingleInstanceTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        frontline_test::RegisterGameModeService();
    }
};

using Managers = testing::Types<GameManager, IsFightCanvas, PoolingManager, ManagerSurvival,
                                ManagerHunt, Game_Tutorial_Manager, Solvane::Frontline::Character,
                                Solvane::Frontline::Movement, SFXManager, ModSfxGame>;
TYPED_TEST_SUITE(SingleInstanceTest, Managers);

// Both objects are alive in scene A, so the second takes over ins without the first being
// destroyed. Scene B has no manager, which leaves ins pointing at a destroyed object: it tests as
// false, and using it throws instead of reading freed memory.
TYPED_TEST(SingleInstanceTest, the_last_created_wins_and_a_scene_change_leaves_it_dead) {
    this->engine().RegisterScene("A", [](platform::Scene& s) {
        s.CreateEntity("first").template AddComponent<TypeParam>();
        s.CreateEntity("second").template AddComponent<TypeParam>();
    });
    this->engine().RegisterScene("B", [](platform::Scene& s) { s.CreateEntity("empty"); });
    ASSERT_TRUE(this->engine().LoadSceneNow("A"));
    ASSERT_TRUE(TypeParam::ins);
    EXPECT_EQ(TypeParam::ins->GetEntity().Name(), "second");

    ASSERT_TRUE(this->engine().LoadSceneNow("B"));
    EXPECT_FALSE(TypeParam::ins) << "nothing clears it, but the liveness test reports it gone";
    EXPECT_THROW((void)TypeParam::ins->Name(), platform::MissingReferenceError);
}

}  // namespace
