// The weapon boxes' holder and the picture over a box: the boxes trade places once, a taken
// box comes back ten seconds of game time later, and the picture turns ten times a second.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "support/EngineFixture.h"
#include "tools/Switch_Gun_Box.h"
#include "tools/WeaponHolderManager.h"
#include "tools/WeaponSpriteRotation.h"

namespace {

using namespace platform;

using Place = std::tuple<float, float, float>;
// Tuples compare member by member and exactly, so the checks below allow no rounding: a box must
// stand on precisely the recorded coordinates.
Place PlaceOf(const Entity& e) {
    const Vector3 p = e.GetTransform().Position();
    return {p.x, p.y, p.z};
}

class WeaponHolderTest : public testing_support::EngineFixture {
  protected:
    // A holder over five boxes at distinct places, the third one the middle of the list.
    WeaponHolderManager& Holder() {
        Scene& s = engine().ActiveScene();
        auto& holder = s.CreateEntity("WeaponHolderManager").AddComponent<WeaponHolderManager>();
        // Holder() runs once per seed in the first test, so pointers left from the previous round
        // have to go before new ones are added.
        boxes.clear();
        for (int i = 0; i < 5; ++i) {
            Entity& box = s.CreateEntity("Box " + std::to_string(i));
            // The x step of 3 alone keeps the places distinct: box 3 stands at (9, 1, -3), box 4
            // at (12, 0, -4). Two equal places would hide a swap between them.
            box.GetTransform().SetPosition(Vector3(float(i) * 3, float(i % 2), -float(i)));
            holder.objects.emplace_back(box);
            boxes.push_back(&box);
        }
        return holder;
    }
    // Non-owning, in creation order. The tests need this second list because holder.objects is
    // empty after the first frame.
    std::vector<Entity*> boxes;
};

TEST_F(WeaponHolderTest, TheBoxesTradePlacesAndKeepTheSetOfPlaces) {
    // Over a few maps' openings the order changes at least once; every opening keeps the places.
    int moved = 0;
    // A shuffle may happen to leave every box where it was, so one seed can't show that places
    // change; only the sum over six seeds is checked.
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        Restart(seed);
        WeaponHolderManager& holder = Holder();
        std::vector<Place> before;
        // Must be read before Frames(1), as the trade happens in that frame.
        for (Entity* b : boxes) before.push_back(PlaceOf(*b));
        Frames(1);

        EXPECT_TRUE(holder.objects.empty());
        // An ASSERT, since the loop below indexes pos by the number of boxes.
        ASSERT_EQ(holder.pos.size(), boxes.size());
        for (std::size_t i = 0; i < boxes.size(); ++i)
            EXPECT_EQ((Place{holder.pos[i].x, holder.pos[i].y, holder.pos[i].z}), before[i])
                << "places are recorded in list order";
        ASSERT_EQ(holder.objectsTaget.size(), boxes.size());
        std::set<Entity*> shuffled;
        for (std::size_t i = 0; i < holder.objectsTaget.size(); ++i) {
            shuffled.insert(holder.objectsTaget[i].Get());
            const Vector3 at = holder.objectsTaget[i]->GetTransform().Position();
            EXPECT_EQ((Place{at.x, at.y, at.z}), before[i])
                << "box " << i << " stands on place " << i;
        }
        // With the size already checked, equal sets mean that no box was lost or listed twice.
        EXPECT_EQ(shuffled, (std::set<Entity*>(boxes.begin(), boxes.end())));
        // Read in creation order, unlike objectsTaget, so a difference from before means that some
        // box moved.
        std::vector<Place> after;
        for (Entity* b : boxes) after.push_back(PlaceOf(*b));
        EXPECT_TRUE(std::is_permutation(after.begin(), after.end(), before.begin()))
            << "no two boxes share a place";
        moved += after != before;
    }
    EXPECT_GT(moved, 0);
}

// Game time is frames * 0.25 * timeScale. The frame that lands exactly on ten seconds (40, or 20
// at double time) lies between the two counts and is not checked, so rounding there can't decide
// the result.
struct ReturnCase {
    const char* name;
    float timeScale;
    int framesBefore,
        framesAfter;  ///< frames of 0.25 s: the last one still hidden, the first shown
    // googletest finds this by argument-dependent lookup and prints the case's name in its
    // messages.
    friend void PrintTo(const ReturnCase& c, std::ostream* os) { *os << c.name; }
};

class InitBoxTest : public WeaponHolderTest, public testing::WithParamInterface<ReturnCase> {};

TEST_P(InitBoxTest, ATakenBoxComesBackAfterTenSecondsOfGameTime) {
    const ReturnCase& c = GetParam();
    WeaponHolderManager& holder = Holder();
    Entity& middle = *boxes[2];
    auto& box = middle.AddComponent<Switch_Gun_Box>();
    // Lets the boxes trade places before the middle one is hidden, and keeps this frame out of the
    // countdown.
    Frames(1);
    middle.SetActive(false);
    Time::SetTimeScale(c.timeScale);
    holder.Delay_InitBox(Ref<Switch_Gun_Box>(box));
    Frames(c.framesBefore, 0.25f);
    EXPECT_FALSE(middle.ActiveSelf()) << "one frame early";
    // Only the remaining frames are run: 2 in the moving cases, 361 with time stopped.
    Frames(c.framesAfter - c.framesBefore, 0.25f);
    EXPECT_EQ(middle.ActiveSelf(), c.timeScale > 0) << "one frame late";
    for (Entity* other : boxes) {
        if (other != &middle) {
            EXPECT_TRUE(other->ActiveSelf());
        }
    }
}

// Hidden at 39 * 0.25 = 9.75 s and shown at 10.25 s; at double time 9.5 s and 10.5 s. With scale
// 0, 400 frames make 100 unscaled seconds and still no game time.
INSTANTIATE_TEST_SUITE_P(Scales, InitBoxTest,
                         testing::Values(ReturnCase{"normal_time", 1, 39, 41},
                                         ReturnCase{"double_time", 2, 19, 21},
                                         ReturnCase{"stopped_time_never", 0, 39, 400}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WeaponHolderTest, ABoxThatWentWithItsSceneIsNotBroughtBack) {
    WeaponHolderManager& holder = Holder();
    auto& box = boxes[2]->AddComponent<Switch_Gun_Box>();
    Frames(1);
    holder.Delay_InitBox(Ref<Switch_Gun_Box>(box));
    // The wait is already running and holds a Ref to the box's component, so the ten seconds end
    // with the target gone.
    engine().Destroy(*boxes[2]);
    Frames(1);
    RunFor(11);  // nothing to activate, nothing logged
}

// ---- The picture over a box -----------------------------------------------------------------

struct TurnCase {
    const char* name;
    float timeScale;
    // Normal time: 3 * 0.03 = 0.09 s, then 0.12 s. Double time: 0.06 s, then 0.12 s.
    int framesEarly;  ///< frames of 0.03 s still short of 0.1 s of game time; the next turns
    friend void PrintTo(const TurnCase& c, std::ostream* os) { *os << c.name; }
};

class SpriteRotationTest : public testing_support::EngineFixture,
                           public testing::WithParamInterface<TurnCase> {};

TEST_P(SpriteRotationTest, ThePictureTakesThePlayersHeadingEveryTenthOfASecond) {
    const TurnCase& c = GetParam();
    Scene& s = engine().ActiveScene();
    Entity& player = s.CreateEntity("Player");
    Entity& picture = s.CreateEntity("Weapon Picture");
    auto& rotation = picture.AddComponent<WeaponSpriteRotation>();
    rotation.player = Ref<Transform>(player.GetTransform());
    // Tilted and rolled, so a turn shows it keeps only the heading.
    player.GetTransform().SetRotation(math::Euler(20, 70, 10));
    Frames(1, 0);  // starts it on a frame that adds no time
    Time::SetTimeScale(c.timeScale);
    auto yaw = [&] { return picture.GetTransform().EulerAngles().y; };

    // The second pass shows that the turning repeats and that its interval starts afresh.
    for (int turn = 0; turn < 2; ++turn) {
        SCOPED_TRACE(turn);
        const float heading = turn == 0 ? 70.f : 130.f;
        player.GetTransform().SetRotation(math::Euler(20, heading, 10));
        // Each pass compares with the yaw it starts from: in the moving cases the second starts at
        // 70 and must hold it until the turn to 130.
        const float old = yaw();
        Frames(c.framesEarly, 0.03f);
        EXPECT_NEAR(yaw(), old, 1e-3f) << "one frame early";
        Frames(1, 0.03f);
        // With time stopped the picture must keep its old yaw, so the checks of a finished turn
        // don't apply.
        if (c.timeScale == 0) {
            EXPECT_NEAR(yaw(), old, 1e-3f);
            continue;
        }
        EXPECT_NEAR(yaw(), heading, 1e-3f);
        EXPECT_NEAR(picture.GetTransform().EulerAngles().x, 0, 1e-3f);
        EXPECT_NEAR(picture.GetTransform().EulerAngles().z, 0, 1e-3f);
        // The 0.02 s overshoot is dropped. Carried over, it would make 0.02 + 0.09 = 0.11 s at
        // normal time and turn the picture a frame early in the second pass.
        EXPECT_EQ(rotation.nextUpdate, 0.f);
    }
}

INSTANTIATE_TEST_SUITE_P(Scales, SpriteRotationTest,
                         testing::Values(TurnCase{"normal_time", 1, 3},
                                         TurnCase{"double_time", 2, 1},
                                         TurnCase{"stopped_time_never", 0, 30}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
