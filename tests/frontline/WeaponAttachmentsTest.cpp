// What a weapon carries besides its rounds: the attachment draw (one of each kind shown, the
// built-in sights for a scope draw of -1), the laser hidden while aiming or running, the
// lowering rules, and the casings a weapon keeps for reuse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontline/Bootstraper.h"
#include "frontline/CharacterTestKit.h"
#include "frontline/FrameworkStubs.h"
#include "frontline/Grip.h"
#include "frontline/ItemAnimationData.h"
#include "frontline/Laser.h"
#include "frontline/LaserToggleInput.h"
#include "frontline/LowerWeapon.h"
#include "frontline/Magazine.h"
#include "frontline/Muzzle.h"
#include "frontline/Scope.h"
#include "frontline/UtilitiesWeapons.h"
#include "frontline/WallAvoidance.h"
#include "frontline/Weapon.h"
#include "frontline/WeaponAttachmentManager.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "spawn/ReturnObjectPool.h"
#include "support/EngineFixture.h"

using namespace platform;
using namespace Solvane::Frontline;

namespace {

// Children of one kind below a weapon: entities with component T, in order.
template <class T>
std::vector<Ref<T>> Attach(Entity& weapon, const std::string& kind, int count) {
    // The number in a child's name is its index in the returned vector: a count of 3 gives "Grip
    // 0", "Grip 1" and "Grip 2" at 0, 1 and 2.
    std::vector<Ref<T>> out;
    for (int i = 0; i < count; ++i)
        out.emplace_back(weapon.CreateChild(kind + " " + std::to_string(i)).AddComponent<T>());
    return out;
}

template <class T>
int Shown(const std::vector<Ref<T>>& array) {
    // Counts by each entity's own active flag, so a hidden parent would not lower the result.
    // Every Ref in the array is dereferenced and must be set.
    int n = 0;
    for (const auto& a : array) n += a->GetEntity().ActiveSelf() ? 1 : 0;
    return n;
}

class WeaponAttachments : public testing_support::EngineFixture {
  protected:
    // A scene built by build, loaded, and one frame run.
    void Load(const std::function<void(Scene&)>& build) {
        // Load returns void because ASSERT_TRUE leaves the enclosing function with a plain return.
        // The closing frame means components have been through an update before a test body
        // touches them.
        Bootstraper::InstallOn(engine());
        engine().RegisterScene("attachments", build);
        ASSERT_TRUE(engine().LoadSceneNow("attachments"));
        Frames(1);
    }
};

TEST_F(WeaponAttachments, SelectAndSetActiveShowsExactlyTheElementAtAValidIndex) {
    Load([](Scene& s) {
        Entity& weapon = s.CreateEntity("Weapon");
        const auto grips = Attach<Grip>(weapon, "Grip", 3);
        const struct {
            int index;
            // With three grips the valid indices are 0 to 2; -1 and 3 lie just outside on either
            // side and must hide everything and return an empty Ref.
            int picked;  // -1: none
        } cases[] = {{1, 1}, {0, 0}, {2, 2}, {-1, -1}, {3, -1}};
        // The cases share the same grips with no reset between them, so each one also proves that
        // the previous pick is hidden: going from 1 to 0 must switch grip 1 off, and -1 must
        // switch off grip 2.
        for (const auto& c : cases) {
            SCOPED_TRACE(c.index);
            const Ref<Grip> picked = UtilitiesWeapons::SelectAndSetActive(grips, c.index);
            EXPECT_EQ(Shown(grips), c.picked < 0 ? 0 : 1);
            if (c.picked < 0) {
                EXPECT_FALSE(picked);
            } else {
                ASSERT_TRUE(picked);
                EXPECT_EQ(picked.Get(), grips[std::size_t(c.picked)].Get());
                EXPECT_TRUE(picked->GetEntity().ActiveSelf());
            }
        }
        EXPECT_FALSE(UtilitiesWeapons::SelectAndSetActive(std::vector<Ref<Grip>>{}, 0));
    });
}

// Every kind drawn at random over many weapons: one of each shown, the pick the one shown;
// scopes drawn from -1 show the built-in sights (when asked to) for a draw of -1.
TEST_F(WeaponAttachments, RandomDrawsShowOneOfEachKindAndAScopeDrawOfMinusOneTheSights) {
    Bootstraper::InstallOn(engine());
    // A fixed seed repeats the same draws on every run, so the counts checked at the end do not
    // vary by chance.
    Random::InitState(7);
    for (const bool showSights : {true, false}) {
        SCOPED_TRACE(showSights);
        int sightsDrawn = 0, scopesDrawn = 0;
        for (int round = 0; round < 40; ++round) {
            // Filled in by the scene builder and read after the load, so they have to live outside
            // the lambda. They are declared inside the loop so that no round sees pointers into
            // the previous round's scene.
            WeaponAttachmentManager* manager = nullptr;
            std::vector<Ref<Scope>> scopes;
            std::vector<Ref<Magazine>> magazines;
            std::vector<Ref<Muzzle>> muzzles;
            std::vector<Ref<LaserBehaviour>> lasers;
            std::vector<Ref<GripBehaviour>> grips;
            Scope* sights = nullptr;
            // Every round registers its builder under the same name and loads it at once, while
            // the locals captured by reference are still alive.
            engine().RegisterScene("draw", [&](Scene& s) {
                Entity& weapon = s.CreateEntity("Weapon");
                sights = &weapon.CreateChild("Sights").AddComponent<Scope>();
                scopes = Attach<Scope>(weapon, "Scope", 2);
                magazines = Attach<Magazine>(weapon, "Magazine", 3);
                muzzles = Attach<Muzzle>(weapon, "Muzzle", 2);
                // The manager holds lasers and grips by their base type, and a vector of
                // Ref<Laser> does not convert to one of Ref<LaserBehaviour>, so the elements are
                // converted one at a time.
                for (auto& l : Attach<Laser>(weapon, "Laser", 2)) lasers.emplace_back(l.Get());
                for (auto& g : Attach<Grip>(weapon, "Grip", 3)) grips.emplace_back(g.Get());
                auto& m = weapon.AddComponent<WeaponAttachmentManager>();
                // These fields are set after AddComponent has returned, so the draw has to happen
                // later than that to see them.
                m.scopeDefaultBehaviour = Ref<ScopeBehaviour>(*sights);
                m.scopeDefaultShow = showSights;
                m.scopeIndexRandom = true;
                m.scopeArray = scopes;
                m.magazineArray = magazines;
                m.muzzleArray = muzzles;
                m.laserArray = lasers;
                m.gripArray = grips;
                manager = &m;
            });
            ASSERT_TRUE(engine().LoadSceneNow("draw"));
            // No frame is run first: the draw must be finished by the time LoadSceneNow returns.
            EXPECT_EQ(Shown(magazines), 1);
            EXPECT_EQ(Shown(muzzles), 1);
            EXPECT_EQ(Shown(lasers), 1);
            EXPECT_EQ(Shown(grips), 1);
            EXPECT_TRUE(manager->GetEquippedMagazine()->GetEntity().ActiveSelf());
            EXPECT_TRUE(manager->GetEquippedMuzzle()->GetEntity().ActiveSelf());
            EXPECT_TRUE(manager->GetEquippedLaser()->GetEntity().ActiveSelf());
            EXPECT_TRUE(manager->GetEquippedGrip()->GetEntity().ActiveSelf());
            // The manager leaves its draw in scopeIndex: -1 stands for the built-in sights, 0 or 1
            // for an entry of the two-element scopes.
            if (manager->scopeIndex == -1) {
                ++sightsDrawn;
                EXPECT_EQ(Shown(scopes), 0);
                // The sights are the equipped scope even when scopeDefaultShow is false; that flag
                // decides only whether they are visible.
                EXPECT_EQ(manager->GetEquippedScope(), sights);
                EXPECT_EQ(sights->GetEntity().ActiveSelf(), showSights);
            } else {
                ++scopesDrawn;
                EXPECT_EQ(Shown(scopes), 1);
                EXPECT_EQ(manager->GetEquippedScope(),
                          scopes[std::size_t(manager->scopeIndex)].Get());
            }
        }
        // Both branches above must have run at least once in the 40 rounds, otherwise their checks
        // would have passed without being tried.
        EXPECT_GT(sightsDrawn, 0) << "-1 is among the draws";
        EXPECT_GT(scopesDrawn, 0);
    }
}

// A weapon whose laser the toggle input follows, and the character animator's two bools.
struct LaserRig {
    // Plain pointers to objects the scene owns, valid only while that scene stays loaded.
    Laser* laser = nullptr;
    LaserToggleInput* input = nullptr;
    Animator* animator = nullptr;
    Entity* beam = nullptr;
};

// A single looping state without transitions: the bools only carry values for components to read
// or write. "Lowered" is there for the Lowering fixture, which uses the same controller.
std::shared_ptr<AnimatorController> AimRunController() {
    AnimatorControllerBuilder b("Aim and Run");
    b.Bool("Aim").Bool("Running").Bool("Lowered");
    b.Layer("Base").State("Idle").Loop();
    return b.Build();
}

// Builds Player, Weapon, Laser, Beam Parent and Beam as a chain of children. The input reads the
// animator's bools and reaches the laser through the inventory's equipped weapon and its
// attachment manager, so each of those links has to be set for a test to see the beam change.
class LaserInput : public WeaponAttachments {
  protected:
    void SetUp() override {
        WeaponAttachments::SetUp();
        Load([this](Scene& s) {
            Entity& player = s.CreateEntity("Player");
            rig.animator = &player.AddComponent<Animator>(AimRunController());
            auto& inventory = player.AddComponent<character_test::FakeInventory>();
            Entity& weaponEntity = player.CreateChild("Weapon");
            Entity& laserEntity = weaponEntity.CreateChild("Laser");
            Entity& beamParent = laserEntity.CreateChild("Beam Parent");
            // The beam needs a parent of its own, because the beam's length shows up as the
            // parent's z scale.
            rig.beam = &beamParent.CreateChild("Beam");
            rig.laser = &laserEntity.AddComponent<Laser>();
            rig.laser->laserTransform = Ref<Transform>(rig.beam->GetTransform());
            auto& manager = weaponEntity.AddComponent<WeaponAttachmentManager>();
            manager.laserArray = {Ref<LaserBehaviour>(*rig.laser)};
            inventory.weapons = {Ref<WeaponBehaviour>(weaponEntity.AddComponent<Weapon>())};
            inventory.equipped = 0;
            rig.input = &player.AddComponent<LaserToggleInput>();
            rig.input->animator = Ref<Animator>(*rig.animator);
            rig.input->inventoryBehaviour = Ref<InventoryBehaviour>(inventory);
        });
    }
    bool BeamShown() const { return rig.beam->ActiveSelf(); }
    LaserRig rig;
};

TEST_F(LaserInput, TheBeamHidesWhileAimingOrRunningAndComesBackAsItWasSwitched) {
    const struct {
        const char* state;
        bool turnOff;
    } states[] = {{"Aim", true}, {"Running", true}, {"Aim", false}};
    for (const auto& st : states)
        for (const bool active : {true, false}) {
            SCOPED_TRACE(std::string(st.state) + (st.turnOff ? " turns off" : " keeps") +
                         (active ? ", on" : ", off"));
            // Both flags get the same value; the bool raised below decides which of them matters.
            rig.laser->turnOffWhileAiming = rig.laser->turnOffWhileRunning = st.turnOff;
            rig.laser->active = active;
            // The active field was written directly, without Toggle, so Reapply brings the beam
            // into line with it before the starting state is checked.
            rig.laser->Reapply();
            Frames(1);
            ASSERT_EQ(BeamShown(), active);
            rig.animator->SetBool(st.state, true);
            Frames(1);
            // With the laser on, Aim hides the beam if turnOff is set and leaves it shown if not.
            // With the laser off it is hidden either way.
            EXPECT_EQ(BeamShown(), st.turnOff ? false : active) << "while in the state";
            // Catches a beam that is flipped on every frame in the state instead of once on entry:
            // hidden after the first frame, it would be showing again after five more. An even
            // number of extra frames would miss that.
            Frames(5);
            EXPECT_EQ(BeamShown(), st.turnOff ? false : active) << "stays so";
            rig.animator->SetBool(st.state, false);
            Frames(1);
            // Leaving the state must restore the switch and not simply show the beam: a laser that
            // was off stays off.
            EXPECT_EQ(BeamShown(), active) << "back as switched";
        }
}

TEST_F(LaserInput, ToggleSwitchesTheBeamAndItReachesWhatItPointsAt) {
    ASSERT_TRUE(BeamShown());
    rig.laser->Toggle();
    // Checked without running a frame, so Toggle has to act on the beam immediately.
    EXPECT_FALSE(BeamShown());
    EXPECT_FALSE(rig.laser->active);
    rig.laser->Toggle();
    EXPECT_TRUE(BeamShown());
    // Nothing ahead: the longest beam.
    Frames(1);
    EXPECT_FLOAT_EQ(rig.beam->GetTransform().Parent()->LocalScale().z, 500.f);
}

// The character as the lowering reads it.
class PoseCharacter : public framework_stubs::StubCharacter {
  public:
    // Set directly by the tests and read through the overrides on the next frame. The aiming flag
    // used alongside them is inherited from the stub.
    bool running = false, inspecting = false, holstered = false, firing = false;
    bool IsRunning() override { return running; }
    bool IsInspecting() override { return inspecting; }
    bool IsHolstered() override { return holstered; }
    bool IsHoldingButtonFire() override { return firing; }
};

// Wires a LowerWeapon to everything its decision depends on: the button flag, the wall flag, the
// character's pose and the equipped weapon's lowerData. The result comes out twice, from IsLowered
// and in the animator's "Lowered" bool.
class Lowering : public WeaponAttachments {
  protected:
    void SetUp() override {
        WeaponAttachments::SetUp();
        Load([this](Scene& s) {
            Entity& player = s.CreateEntity("Player");
            animator = &player.AddComponent<Animator>(AimRunController());
            character = &player.AddComponent<PoseCharacter>();
            auto& inventory = player.AddComponent<character_test::FakeInventory>();
            Entity& weaponEntity = player.CreateChild("Weapon");
            data = &weaponEntity.AddComponent<ItemAnimationData>();
            data->lowerData = std::make_shared<LowerData>();
            inventory.weapons = {Ref<WeaponBehaviour>(weaponEntity.AddComponent<Weapon>())};
            inventory.equipped = 0;
            wall = &player.AddComponent<WallAvoidance>();
            wall->SetEnabled(false);  // the case sets hasWall
            lower = &player.AddComponent<LowerWeapon>();
            lower->characterAnimator = Ref<Animator>(*animator);
            lower->characterBehaviour = Ref<CharacterBehaviour>(*character);
            lower->inventoryBehaviour = Ref<InventoryBehaviour>(inventory);
            lower->wallAvoidance = Ref<WallAvoidance>(*wall);
        });
    }
    Animator* animator = nullptr;
    PoseCharacter* character = nullptr;
    ItemAnimationData* data = nullptr;
    WallAvoidance* wall = nullptr;
    LowerWeapon* lower = nullptr;
};

TEST_F(Lowering, AWallOrTheInputLowersUnlessThePlayerAimsRunsInspectsHolstersOrFires) {
    const struct Case {
        const char* name;
        // Either pressed or wall asks for lowering and the other columns can veto it. With a wall
        // and firing set, stopWhileFiring true keeps the weapon up, while false lets it go down;
        // without lowerData even both requests together do nothing.
        bool pressed, wall, aiming, running, inspecting, holstered, firing, stopWhileFiring,
            lowerData, lowered;
    } cases[] = {
        {"by a wall", false, true, false, false, false, false, false, true, true, true},
        {"on request", true, false, false, false, false, false, false, true, true, true},
        {"neither", false, false, false, false, false, false, false, true, true, false},
        {"a wall while aiming", false, true, true, false, false, false, false, true, true, false},
        {"a wall while running", false, true, false, true, false, false, false, true, true, false},
        {"while inspecting", true, false, false, false, true, false, false, true, true, false},
        {"holstered", true, true, false, false, false, true, false, true, true, false},
        {"firing", false, true, false, false, false, false, true, true, true, false},
        {"firing, not stopped", false, true, false, false, false, false, true, false, true, true},
        {"no lower data", true, true, false, false, false, false, false, true, false, false},
    };
    // Keeps the object alive and at hand while a case sets the weapon's own pointer to null.
    const auto lowerData = data->lowerData;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes every input, so none depends on the one before it and rows can be added
        // or reordered freely.
        lower->loweredPressed = c.pressed;
        wall->hasWall = c.wall;
        character->aiming = c.aiming;
        character->running = c.running;
        character->inspecting = c.inspecting;
        character->holstered = c.holstered;
        character->firing = c.firing;
        lower->stopWhileFiring = c.stopWhileFiring;
        data->lowerData = c.lowerData ? lowerData : nullptr;
        // One frame has to be enough in both directions, since lowered and raised cases follow
        // each other directly.
        Frames(1);
        EXPECT_EQ(lower->IsLowered(), c.lowered);
        EXPECT_EQ(animator->GetBool("Lowered"), c.lowered);
    }
}

TEST_F(Lowering, HoldingFireRaisesALoweredWeaponInTheVeryFrame) {
    wall->hasWall = true;
    // stopWhileFiring is not set in this test, so it relies on the component's default being to
    // stop.
    Frames(3);
    ASSERT_TRUE(lower->IsLowered());
    character->firing = true;
    Frames(1);
    EXPECT_FALSE(lower->IsLowered());
    character->firing = false;
    // The wall flag was left on throughout, so letting go of fire is all it takes to lower the
    // weapon again.
    Frames(1);
    EXPECT_TRUE(lower->IsLowered()) << "lowered again once the trigger is let go by the wall";
}

// A weapon with a casing template that hands itself back after a second of game time.
class Casings : public WeaponAttachments {
  protected:
    void SetUp() override {
        WeaponAttachments::SetUp();
        Load([this](Scene& s) {
            Entity& e = s.CreateEntity("Weapon");
            weapon = &e.AddComponent<Weapon>();
            weapon->socketEjection = Ref<Transform>(e.GetTransform());
            weapon->prefabCasing = Template("Casing", [this](Entity& root) {
                // The builder runs once for each clone and not when the template is made, so this
                // counts real clones; a reused casing leaves it unchanged.
                ++clones;
                // The bound of 62 in the reuse test follows from this delay and must change with
                // it.
                root.AddComponent<ReturnObjectPool>().timeDelay = 1.f;
            });
        });
    }
    int Active() const {
        int n = 0;
        // The weapon's list keeps inactive casings too, so its size is no measure of how many are
        // lying about.
        for (const auto& c : weapon->casings) n += c->ActiveSelf() ? 1 : 0;
        return n;
    }
    Weapon* weapon = nullptr;
    int clones = 0;
};

TEST_F(Casings, AnInactiveCasingIsThrownAgainBeforeAnotherIsCloned) {
    // All three are thrown with no frame between them, so none has become inactive and each needs
    // its own clone.
    for (int i = 0; i < 3; ++i) weapon->EjectCasing();
    ASSERT_EQ(clones, 3);
    EXPECT_EQ(Active(), 3);
    // The middle one hands itself back early: the next casing is that one.
    Entity* middle = weapon->casings[1].Get();
    // Does by hand what the casing's ReturnObjectPool would do once its delay had passed.
    middle->SetActive(false);
    weapon->EjectCasing();
    EXPECT_EQ(clones, 3);
    EXPECT_TRUE(middle->ActiveSelf());

    // Longer than the one-second delay, so the casing thrown a second time has run out as well.
    RunFor(1.2f);  // all handed back
    EXPECT_EQ(Active(), 0);
    // A long fight: sixty shots a second for five seconds, each casing lying one second.
    for (int frame = 0; frame < 300; ++frame) {
        // One shot a frame at sixty frames a second, each lying for one second, keeps about 60
        // casings out at once; the limit of 62 leaves two for frame rounding. The three from above
        // are inactive by now and count towards that total.
        weapon->EjectCasing();
        Frames(1);
    }
    EXPECT_LE(clones, 62) << "about a second's worth of casings, then only reuse";
    const int warm = clones;
    // Carries straight on with the casings of the first run still lying there, so the pool is
    // tested at its fullest.
    for (int frame = 0; frame < 300; ++frame) {
        weapon->EjectCasing();
        Frames(1);
    }
    EXPECT_EQ(clones, warm) << "nothing cloned after warm-up";
}

TEST_F(Casings, NoTemplateOrNoSocketThrowsNothing) {
    // A copy, so the template can be put back and the second attempt lacks only the socket.
    const Template casing = weapon->prefabCasing;
    weapon->prefabCasing = Template();
    weapon->EjectCasing();
    weapon->prefabCasing = casing;
    weapon->socketEjection = {};
    weapon->EjectCasing();
    EXPECT_EQ(clones, 0);
    // The list must stay empty too: a null entry left by a failed throw would break later code
    // that dereferences each casing, as Active does.
    EXPECT_TRUE(weapon->casings.empty());
}

}  // namespace
