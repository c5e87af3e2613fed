// The spaceship and its companions on a small ship built in the test: boarding and leaving,
// flight along the view, coasting, roll, the drag turn, the nose gun's rate and pool, the
// freeze on contact, the boarding sensor's layer and the light that turns while paused.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "controls/CameraInputHandle.h"
#include "core/vocabulary/Layers.h"
#include "platform/core/Entity.h"
#include "platform/core/Math.h"
#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/joystick/Joystick.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "spawn/Pooling_Fx_Bullet.h"
#include "support/EngineFixture.h"
#include "support/VectorNear.h"
#include "tools/Gun_Fire_Ship.h"
#include "tools/LightRotEffect.h"
#include "tools/Star_Ship_Collider.h"
#include "tools/Star_Ship_Controller.h"
#include "tools/Star_Ship_Sensor.h"

namespace {

using platform::Entity;
using platform::Transform;
using platform::Vector2;
using platform::Vector3;

// Sums of this step have no rounding error over the lengths used here: 32 frames are exactly half
// a second and 64 exactly one, which lets the tests name precise frames and angles.
constexpr float kDt = 1.f / 64.f;  // exact in binary
constexpr float kSpeed = 8.f;

// A joystick held by a finger at a fixed pull.
class HeldStick : public platform::Joystick {
  public:
    // Writes the stick's value straight into the base class, with no pointer event. The pull stays
    // in force over all following frames until the next call.
    void Hold(Vector2 pull) { input_ = pull; }
};

using testing_support::ExpectNear;

// A ship in empty space with its controller fully wired but nobody aboard. Tests start flight with
// OnShip(), steer through stick, look and pivot, and read the result from body or the ship's
// transform.
class StarShipTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Scene& s = engine().ActiveScene();
        player = &s.CreateEntity("Player");
        player->SetLayer(GameLayer::player);
        onFoot = &s.CreateEntity("On-foot Controls");
        shipUi = &s.CreateEntity("Ship Controls");
        shipUi->SetActive(false);
        stick = &s.CreateEntity("Flight Joystick").AddComponent<HeldStick>();
        look = &s.CreateEntity("Look Panel").AddComponent<CameraInputHandle>();

        ship = &s.CreateEntity("Ship");
        ship->GetTransform().SetPosition({0, 20, 0});
        body = &ship->AddComponent<platform::Rigidbody>();
        // Without gravity and angular drag, nothing but the ship's own components and contacts
        // changes its motion, so velocities and angles can be compared with exact values.
        body->SetUseGravity(false);
        body->SetAngularDrag(0);
        ship->AddComponent<platform::BoxCollider>().SetSize({2, 1, 4});
        ship->AddComponent<Star_Ship_Collider>().rb = body;
        seat = &ship->CreateChild("Seat").GetTransform();
        // The seat is off the ship's origin, so a character placed at the ship's centre by mistake
        // would not pass for a seated one.
        seat->SetLocalPosition({0, 0.2f, 0.5f});
        pivot = &ship->CreateChild("Camera Pivot").GetTransform();
        Entity& eye = pivot->GetEntity().CreateChild("Ship Camera");
        camera = &eye.AddComponent<platform::Camera>();
        eye.SetActive(false);

        ctl = &ship->AddComponent<Star_Ship_Controller>();
        ctl->player = player;
        ctl->uI_Ship = shipUi;
        ctl->uI_Play = onFoot;
        ctl->pos_player = seat;
        ctl->rot_transform = pivot;
        ctl->joystick = stick;
        ctl->speed = kSpeed;
        ctl->mainCamera = camera;
        ctl->sensitivity = 3;
        ctl->m_cameraInputHandle = look;
        ctl->rb = body;
        // Runs the ship's first frame only after every reference is set. Tests therefore begin
        // with components that have already started, and the interpolation test reads its result
        // from this frame.
        Frames(1, kDt);
    }

    Entity* player = nullptr;
    Entity* onFoot = nullptr;
    Entity* shipUi = nullptr;
    HeldStick* stick = nullptr;
    CameraInputHandle* look = nullptr;
    Entity* ship = nullptr;
    platform::Rigidbody* body = nullptr;
    Transform* seat = nullptr;
    Transform* pivot = nullptr;
    platform::Camera* camera = nullptr;
    Star_Ship_Controller* ctl = nullptr;
};

// ---- Boarding and leaving --------------------------------------------------------------------

TEST_F(StarShipTest, the_body_is_smoothed_between_steps_from_the_first_frame) {
    EXPECT_EQ(body->Interpolation(), platform::RigidbodyInterpolation::Interpolate);
}

TEST_F(StarShipTest,
       boarding_seats_the_hidden_character_and_leaving_brings_it_and_its_controls_back) {
    // The character starts away from the ship and turned by 40 degrees. A local pose of zero after
    // boarding then proves that it was really moved and turned, not just given a new parent.
    player->GetTransform().SetPositionAndRotation({5, 0, 3}, platform::math::Euler(0, 40, 0));
    ctl->OnShip();
    EXPECT_TRUE(ctl->isFly);
    EXPECT_FALSE(player->ActiveSelf());
    EXPECT_FALSE(onFoot->ActiveSelf());
    EXPECT_TRUE(shipUi->ActiveSelf());
    EXPECT_TRUE(camera->GetEntity().ActiveSelf());
    EXPECT_EQ(player->GetTransform().Parent(), seat);
    ExpectNear(player->GetTransform().LocalPosition(), Vector3(0));
    ExpectNear(player->GetTransform().LocalEulerAngles(), Vector3(0));

    ctl->EndShip();
    EXPECT_FALSE(ctl->isFly);
    EXPECT_TRUE(player->ActiveSelf());
    EXPECT_TRUE(onFoot->ActiveSelf());
    EXPECT_FALSE(shipUi->ActiveSelf());
    EXPECT_FALSE(camera->GetEntity().ActiveSelf());
    EXPECT_EQ(player->GetTransform().Parent(), nullptr) << "out of the seat";
    // The ship has not moved, so the character comes out at the seat's world position, (0, 20.2,
    // 0.5), and not at the place where it boarded.
    ExpectNear(player->GetTransform().Position(), seat->Position());
}

TEST_F(StarShipTest, the_character_leaves_upright_facing_where_the_view_looked) {
    ctl->OnShip();
    // The ship is rolled before the view is set. The pivot is its child, so rolling it afterwards
    // would carry the pivot along and spoil the world angles given on the next line.
    ship->GetTransform().SetRotation(platform::math::Euler(0, 0, 50));  // rolled
    pivot->SetEulerAngles({20, 70, 50});
    ctl->EndShip();
    // Of the view's angles (20, 70, 50) only the yaw of 70 is kept. The pitch and the roll are
    // dropped, or the character would stand tilted on the ground.
    ExpectNear(player->GetTransform().EulerAngles(), {0, 70, 0}, 0.01f);
}

// OnShip() is never called here. A full push over three frames must leave the velocity at zero,
// since the stick counts only while the ship is flown.
TEST_F(StarShipTest, a_parked_ship_ignores_its_joystick) {
    stick->Hold({0, 1});
    Frames(3, kDt);
    ExpectNear(body->Velocity(), Vector3(0));
}

// ---- Flight ----------------------------------------------------------------------------------

struct FlightCase {
    const char* name;
    Vector3 view;  ///< the pivot's Euler angles
    // The x part flies along the view's right and the y part along its forward. Only the direction
    // matters: a pull of 0.5 gives the same 8 m/s as a full one.
    Vector2 pull;
    Vector3 velocity;  ///< expected, metres per second
};
void PrintTo(const FlightCase& c, std::ostream* os) {
    *os << c.name;
}

class FlightTest : public StarShipTest, public testing::WithParamInterface<FlightCase> {};

TEST_P(FlightTest, any_push_flies_at_full_speed_along_the_view) {
    const FlightCase& c = GetParam();
    pivot->SetEulerAngles(c.view);
    ctl->OnShip();
    stick->Hold(c.pull);
    Frames(2, kDt);
    ExpectNear(body->Velocity(), c.velocity);
}

// A pull of (0.2, 0.2) is brought to length one before the speed is applied, so each axis gets
// 8/√2, about 5.66 m/s, and the total is still 8. Scaling the raw pull would give only 1.6 on each
// axis.
const float kDiagonal = kSpeed / std::sqrt(2.f);
// Pitch is positive downwards, so a view of -90 sends a forward push straight up and +90 straight
// down. Yaw 90 turns forward into +x.
INSTANTIATE_TEST_SUITE_P(
    Pulls, FlightTest,
    testing::Values(FlightCase{"half_forward", {0, 0, 0}, {0, 0.5f}, {0, 0, kSpeed}},
                    FlightCase{"full_back", {0, 0, 0}, {0, -1}, {0, 0, -kSpeed}},
                    FlightCase{"half_right", {0, 0, 0}, {0.5f, 0}, {kSpeed, 0, 0}},
                    FlightCase{
                        "small_diagonal", {0, 0, 0}, {0.2f, 0.2f}, {kDiagonal, 0, kDiagonal}},
                    FlightCase{"turned_right", {0, 90, 0}, {0, 1}, {kSpeed, 0, 0}},
                    FlightCase{"looking_straight_up", {-90, 0, 0}, {0, 1}, {0, kSpeed, 0}},
                    FlightCase{"looking_down", {90, 0, 0}, {0, 0.3f}, {0, -kSpeed, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StarShipTest, a_released_joystick_leaves_the_ship_coasting) {
    ctl->OnShip();
    stick->Hold({0, 1});
    Frames(2, kDt);
    // The pull is diagonal on purpose. If it were taken as input, the ship would change course to
    // the diagonal at full speed, whereas an ignored one leaves the velocity along z.
    stick->Hold({0.005f, 0.005f});  // inside the no-input radius
    Frames(10, kDt);
    ExpectNear(body->Velocity(), {0, 0, kSpeed});
    stick->Hold({0, 0});
    Frames(10, kDt);
    ExpectNear(body->Velocity(), {0, 0, kSpeed});
    // The twenty coasting frames alone cover 20/64 s at 8 m/s, which is 2.5 m, so passing 2 m
    // shows that the ship itself moved and did not just keep a velocity value.
    EXPECT_GT(ship->GetTransform().Position().z, 2.f);
}

TEST_F(StarShipTest, a_drag_turns_the_pivot_by_the_sensitivity_without_a_pitch_limit) {
    ctl->OnShip();
    look->m_playerTouchVectorOutput = Vector2(2, 1);  // resting there: no touch this frame
    Frames(1, kDt);
    // With a sensitivity of 3, the drag (2, 1) gives 6 degrees of yaw and 3 degrees of upward
    // pitch. Up is negative, and -3 reads as 357.
    ExpectNear(pivot->EulerAngles(), {357, 6, 0});
    // 40 times the sensitivity is 120 degrees, so the pitch goes from -3 to -123. That is beyond
    // the -90 of straight up, where a limited camera would have stopped.
    ctl->CamControl(0, 40);  // 357 - 120: past straight up
    const Vector3 f = pivot->Forward();
    EXPECT_LT(f.z, 0.f) << "pitched over the top the view faces backwards";
}

struct RollCase {
    const char* name;
    float rate;  ///< degrees per second
    float timeScale;
    // The angle is rate times half a second times the time scale: 40 gives 20, -40 gives -20 and
    // reads as 340, scale 2 gives 40 and scale 0 leaves the ship level.
    float angle;  ///< expected roll after half a second of real time, in 0..360
};
void PrintTo(const RollCase& c, std::ostream* os) {
    *os << c.name;
}

class RollTest : public StarShipTest, public testing::WithParamInterface<RollCase> {};

TEST_P(RollTest, the_body_rolls_while_the_control_is_held_and_stops_on_release) {
    const RollCase& c = GetParam();
    ctl->OnShip();
    platform::Time::SetTimeScale(c.timeScale);
    ctl->OnRot(c.rate);
    Frames(32, kDt);
    EXPECT_NEAR(ship->GetTransform().EulerAngles().z, c.angle, 0.05f);
    ctl->EndRot();
    // If the roll went on after release, these 16 frames would add 10 degrees at 40 degrees per
    // second and normal speed, far more than the tolerance.
    Frames(16, kDt);
    EXPECT_NEAR(ship->GetTransform().EulerAngles().z, c.angle, 0.05f);
    // The time scale belongs to Time and not to this fixture, so it is put back by hand. The
    // checks above are EXPECTs, which let the test run on, so this line is reached after a failure
    // too.
    platform::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(Rates, RollTest,
                         testing::Values(RollCase{"left", 40, 1, 20},
                                         RollCase{"right", -40, 1, 340},
                                         RollCase{"paused", 40, 0, 0},
                                         RollCase{"double_speed", 40, 2, 40}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Freeze on contact -----------------------------------------------------------------------

TEST_F(StarShipTest, touching_anything_freezes_the_ship_until_the_contact_ends) {
    Entity& wall = engine().ActiveScene().CreateEntity("Wall");
    wall.GetTransform().SetPosition({0, 20, 5});
    // The wall's near face is at z = 4.5 and the ship's nose at z = 2. The gap of 2.5 m takes
    // about 20 frames at 8 m/s, well within the 64 that the loop allows.
    wall.AddComponent<platform::BoxCollider>().SetSize({10, 10, 1});
    ctl->OnShip();
    stick->Hold({0, 1});
    bool frozen = false;
    for (int i = 0; i < 64 && !frozen; ++i) {
        Frames(1, kDt);
        frozen = body->IsKinematic();
    }
    // Stops the test here if there was no contact, because the position read next would not be the
    // meeting point and the checks based on it would mean nothing.
    ASSERT_TRUE(frozen) << "the ship never met the wall";
    // A frozen body no longer touches the static wall, so it is let go and meets it again:
    // it stays where it met the wall, pushed back by no more than the overlap it took.
    const float z = ship->GetTransform().Position().z;
    for (int i = 0; i < 20; ++i) {
        Frames(1, kDt);
        EXPECT_LE(ship->GetTransform().Position().z, z + 1e-4f) << "frame " << i;
        EXPECT_GT(ship->GetTransform().Position().z, z - 0.1f) << "frame " << i;
    }
    // Lifts the wall 40 m above the ship's height while the stick is still pushed. With nothing
    // left to touch, the body must be let go and stay free.
    wall.GetTransform().SetPosition({0, 60, 5});
    Frames(3, kDt);
    EXPECT_FALSE(body->IsKinematic());
}

// ---- Boarding sensor -------------------------------------------------------------------------

struct SensorCase {
    const char* name;
    int layer;
    bool shown;
};
void PrintTo(const SensorCase& c, std::ostream* os) {
    *os << c.name;
}

class SensorTest : public testing_support::EngineFixture,
                   public testing::WithParamInterface<SensorCase> {};

// The visitor goes from 10 m away to 1 m and back. The two spheres reach 3 + 0.4 m together, so
// the first place is clearly outside the sensor and the second clearly inside.
TEST_P(SensorTest, only_the_player_layer_shows_the_boarding_control_while_inside) {
    const SensorCase& c = GetParam();
    platform::Scene& s = engine().ActiveScene();
    Entity& door = s.CreateEntity("Board Button");
    door.SetActive(false);
    Entity& sensor = s.CreateEntity("Ship Sensor");
    sensor.AddComponent<platform::SphereCollider>().SetRadius(3);
    sensor.GetComponent<platform::SphereCollider>()->SetIsTrigger(true);
    sensor.AddComponent<Star_Ship_Sensor>().open_Door_Ship = &door;
    Entity& visitor = s.CreateEntity("Visitor");
    visitor.SetLayer(c.layer);
    visitor.GetTransform().SetPosition({10, 0, 0});
    visitor.AddComponent<platform::SphereCollider>().SetRadius(0.4f);
    // A kinematic body does not fall, so the visitor stays at the height of the sensor and moves
    // only when the test moves it.
    visitor.AddComponent<platform::Rigidbody>().SetIsKinematic(true);
    // Lets the physics see the visitor outside first, so that the move inwards is a real entry and
    // not an overlap present from the start.
    Frames(2, kDt);

    visitor.GetTransform().SetPosition({1, 0, 0});
    Frames(2, kDt);
    EXPECT_EQ(door.ActiveSelf(), c.shown);
    visitor.GetTransform().SetPosition({10, 0, 0});
    Frames(2, kDt);
    // For the player this checks that leaving hides the control again; for the other layers, that
    // leaving does not switch on what entering left off.
    EXPECT_FALSE(door.ActiveSelf());
}

INSTANTIATE_TEST_SUITE_P(Layers, SensorTest,
                         testing::Values(SensorCase{"player", GameLayer::player, true},
                                         SensorCase{"enemy_body", GameLayer::enemyBody, false},
                                         SensorCase{"default", 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Nose gun --------------------------------------------------------------------------------

std::shared_ptr<const platform::Template> Slug() {
    return std::make_shared<platform::Template>("Slug", [](Entity& root) {
        root.AddComponent<platform::SphereCollider>().SetRadius(0.05f);
        // Without gravity the bullet keeps the velocity given at the shot, which can then be
        // compared directly with the expected vector.
        root.AddComponent<platform::Rigidbody>().SetUseGravity(false);
    });
}

class NoseGunTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        platform::Scene& s = engine().ActiveScene();
        Entity& pools = s.CreateEntity("Pools");
        bullets = &pools.AddComponent<Pooling_Fx_Bullet>();
        // The pool starts with an empty list, so its size counts the bullets cloned since then.
        bullets->data_shipBullet = {Slug(), {}, &s.CreateEntity("Ship Bullets").GetTransform()};
        Entity& eye = s.CreateEntity("Ship Camera");
        eye.GetTransform().SetPosition({0, 10, 0});
        camera = &eye.AddComponent<platform::Camera>();
        Entity& nose = s.CreateEntity("Nose Gun");
        muzzle = &nose.CreateChild("Muzzle").GetTransform();
        muzzle->SetPosition({0, 9, 2});
        // The muzzle is turned 30 degrees away from the camera's view. This keeps apart two things
        // that would otherwise agree: the way a bullet faces and the way it flies.
        muzzle->SetRotation(platform::math::Euler(0, 30, 0));
        flash = &nose.CreateChild("Muzzle Flash");
        flash->SetActive(false);
        gun = &nose.AddComponent<Gun_Fire_Ship>();
        gun->cameraShip = camera;
        gun->distance = 100;
        gun->power = 50;
        gun->first_pos_bullet = muzzle;
        gun->pooling_bullet = bullets;
        gun->muzzleFlash = flash;
        gun->gun_data = std::make_shared<Gun_Data>(Gun_Data{.speed_rate = 0.5f});
        Frames(1, kDt);
    }
    // This is the size of the pool, not a tally of shots: a shot that reuses a free bullet leaves
    // it unchanged. It equals the number of shots only while every bullet stays out.
    std::size_t Shots() const { return bullets->data_shipBullet.shotGun_List.size(); }

    Pooling_Fx_Bullet* bullets = nullptr;
    platform::Camera* camera = nullptr;
    Transform* muzzle = nullptr;
    Entity* flash = nullptr;
    Gun_Fire_Ship* gun = nullptr;
};

// Frames (1-based) on which a new bullet left while the fire control was held.
std::vector<int> FiringFrames(NoseGunTest& t, int frames, const std::function<void()>& step,
                              const std::function<std::size_t()>& shots) {
    std::vector<int> out;
    // Bullets already in the pool at the start are taken as the baseline and are not reported as a
    // shot on frame 1.
    std::size_t seen = shots();
    for (int i = 1; i <= frames; ++i) {
        step();
        // Compares the count before and after one step, so a frame is listed once however many
        // bullets it added.
        if (shots() != seen) out.push_back(i);
        seen = shots();
    }
    (void)t;
    return out;
}

struct RateCase {
    const char* name;
    float timeScale;
    std::vector<int> frames;  ///< firing frames in 64 frames of 1/64 s
};
void PrintTo(const RateCase& c, std::ostream* os) {
    *os << c.name;
}

class NoseGunRateTest : public NoseGunTest, public testing::WithParamInterface<RateCase> {};

TEST_P(NoseGunRateTest, fires_at_once_then_every_half_second_of_game_time) {
    const RateCase& c = GetParam();
    platform::Time::SetTimeScale(c.timeScale);
    gun->Shot_Gun();
    // The flash is already on before any frame has run, so it comes from the press itself, while
    // the first bullet leaves only in the next frame.
    EXPECT_TRUE(flash->ActiveSelf());
    // Every bullet stays out, so each shot is a new instance of the pool.
    const auto frames = FiringFrames(
        *this, 64, [this] { Frames(1, kDt); }, [this] { return Shots(); });
    // At normal speed the shots are 33 frames apart, so 34 follows 1 and the next would be 67,
    // past the end. At double speed 0.5 s takes 16 frames, which gives steps of 17: 1, 18, 35, 52.
    // While paused the wait never ends after the first shot.
    EXPECT_EQ(frames, c.frames);
    platform::Time::SetTimeScale(1);
}

// At 1/64 s a frame, 0.5 s is 32 frames counted after the frame that fires.
INSTANTIATE_TEST_SUITE_P(TimeScales, NoseGunRateTest,
                         testing::Values(RateCase{"normal", 1, {1, 34}},
                                         RateCase{"double", 2, {1, 18, 35, 52}},
                                         RateCase{"paused", 0, {1}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(NoseGunTest, a_new_press_fires_at_once_and_release_hides_the_flash) {
    gun->Shot_Gun();
    Frames(5, kDt);
    ASSERT_EQ(Shots(), 1u);
    gun->End_Shot_Gun();
    EXPECT_FALSE(flash->ActiveSelf());
    Frames(3, kDt);
    EXPECT_EQ(Shots(), 1u) << "nothing fires while released";
    // Only 8 frames, or 0.125 s, have passed since the first press, so the wait of half a second
    // is far from over. The shot on the next frame shows that a new press does not sit out the
    // rest of it.
    gun->Shot_Gun();
    Frames(1, kDt);
    EXPECT_EQ(Shots(), 2u);
}

TEST_F(NoseGunTest, a_bullet_comes_from_the_pool_at_the_muzzle_flying_to_the_aim_point) {
    Frames(1, kDt);
    // Three bullets out, then the middle one back: the next shot reuses it.
    for (int i = 0; i < 3; ++i) bullets->GetShipBullet({0, 0, 0});
    Entity* middle = bullets->data_shipBullet.shotGun_List[1].Get();
    // An inactive bullet is a free one. Freeing the middle of three shows that the pool looks
    // through the whole list and not just at one of its ends.
    middle->SetActive(false);

    gun->Shot_Gun();
    Frames(1, kDt);
    ASSERT_EQ(Shots(), 3u) << "no clone while one is free";
    EXPECT_TRUE(middle->ActiveSelf());
    // One step at 50 m/s covers about 0.78 m, so the narrow tolerance also shows that the bullet
    // is still at its starting point when the frame ends.
    ExpectNear(middle->GetTransform().Position(), muzzle->Position(), 0.02f);
    // The aim point lies 100 m, the gun's distance, straight ahead of the camera at (0, 10, 0).
    // Seen from the muzzle at (0, 9, 2) it is (0, 1, 98) away, so the bullet climbs slightly
    // towards the centre of the view.
    const Vector3 aim(0, 10, 100);
    const Vector3 expected = platform::math::Normalized(aim - muzzle->Position()) * 50.f;
    ExpectNear(middle->GetComponent<platform::Rigidbody>()->Velocity(), expected, 0.01f);
    const float turn = platform::math::Angle(middle->GetTransform().Rotation(), muzzle->Rotation());
    EXPECT_LT(turn, 0.1f) << "the bullet faces as the muzzle does";
}

TEST_F(NoseGunTest, an_aim_point_on_the_muzzle_gives_a_bullet_at_rest) {
    // Puts the camera at (0, 9, -98), so that 100 m ahead of it is exactly the muzzle. The
    // direction then has zero length, and dividing by that length would give a velocity that is
    // not a number.
    camera->GetTransform().SetPosition(muzzle->Position() - Vector3(0, 0, 100));
    gun->Shot_Gun();
    Frames(1, kDt);
    ASSERT_EQ(Shots(), 1u);
    ExpectNear(
        bullets->data_shipBullet.shotGun_List[0]->GetComponent<platform::Rigidbody>()->Velocity(),
        Vector3(0));
}

// ---- Spinning light --------------------------------------------------------------------------

class LightTurnTest : public testing_support::EngineFixture,
                      public testing::WithParamInterface<float> {};

TEST_P(LightTurnTest, turns_about_its_forward_axis_on_the_real_clock) {
    Entity& light = engine().ActiveScene().CreateEntity("Beacon");
    // Turned by 90 degrees, the light's forward axis is the world's x. A turn about the world's z
    // axis would swing forward away and fail the check below.
    light.GetTransform().SetRotation(platform::math::Euler(0, 90, 0));
    light.AddComponent<LightRotEffect>().speed = 60;
    const Vector3 forward = light.GetTransform().Forward();
    platform::Time::SetTimeScale(GetParam());
    // One frame runs before the up vector is noted, so that the measured turn covers exactly the
    // 32 frames that follow and nothing from the component's first frame.
    Frames(1, kDt);
    const Vector3 up0 = light.GetTransform().Up();
    Frames(32, kDt);  // half a second: 30 degrees
    platform::Time::SetTimeScale(1);
    ExpectNear(light.GetTransform().Forward(), forward);
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos gives no
    // number, hence the clamp. The angle found this way has no sign, so the direction of the turn
    // is not checked.
    const float turned = std::acos(std::clamp(glm::dot(up0, light.GetTransform().Up()), -1.f, 1.f));
    EXPECT_NEAR(glm::degrees(turned), 30.f, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(TimeScales, LightTurnTest, testing::Values(0.f, 1.f, 2.f),
                         [](const auto& info) {
                             // The scale is made a whole number first, because the text of a float
                             // would contain a decimal point, which is not allowed in a test name.
                             return "scale_" + std::to_string(int(info.param));
                         });

}  // namespace
