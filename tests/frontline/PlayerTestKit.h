/*
 * Builds the scene before each test and gives the tests plain pointers into it. Order matters in
 * SetUp: the capsule, the character and the registered game mode come first and Movement is added
 * last, so that whatever it looks up already exists. Settle then runs until the player stands, so
 * test bodies start on the ground. A fixture that overrides SetUp must call this one before it
 * uses the pointers.
 */
#pragma once
// A small first-person world for the movement and camera tests: a floor whose top is at y 0,
// a player on layer 6 with a capsule (radius 0.5, height 2, feet at the entity), its movement
// and a stub character whose inputs the test sets, found through the game-mode service.
#include <memory>
#include <string>
#include <vector>

#include "FrameworkStubs.h"
#include "frontline/CharacterBehaviour.h"
#include "frontline/IGameModeService.h"
#include "frontline/Movement.h"
#include "frontline/ServiceLocator.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/sdk/Analytics.h"
#include "support/EngineFixture.h"

namespace frontline_test {

using platform::Vector2;
using platform::Vector3;

using framework_stubs::StubCharacter;

class StandInGameMode : public Solvane::Frontline::IGameModeService {
  public:
    // Set before registration, because the object is then moved into the locator and the fixture
    // keeps no pointer to it.
    platform::Ref<Solvane::Frontline::CharacterBehaviour> player;
    Solvane::Frontline::CharacterBehaviour* GetPlayerCharacter() override { return player.Get(); }
};

class PlayerFixture : public testing_support::EngineFixture {
  public:
    static constexpr int kPlayerLayer = 6;
    static constexpr int kCeilingLayer = 8;
    static constexpr float kDt = 1.f / 60.f;

  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Solid("floor", Vector3(0, -0.5f, 0), Vector3(200, 1, 200));
        player = &engine().ActiveScene().CreateEntity("player");
        player->SetLayer(kPlayerLayer);
        // Starts slightly above the floor, so that the capsule makes contact by falling and never
        // begins inside it.
        player->GetTransform().SetPosition(Vector3(0, 0.1f, 0));
        capsule = &player->AddComponent<platform::CharacterController>();
        // Half of the height of 2, which puts the bottom of the capsule at the entity's own
        // position; Feet() relies on this.
        capsule->SetCenter(Vector3(0, 1, 0));
        character = &player->AddComponent<StubCharacter>();
        auto gameMode = std::make_unique<StandInGameMode>();
        gameMode->player = character;
        Solvane::Frontline::ServiceLocator::Initialize();
        Solvane::Frontline::ServiceLocator::Current()
            .Register<Solvane::Frontline::IGameModeService>(std::move(gameMode));
        movement = &player->AddComponent<Solvane::Frontline::Movement>();
        // A mask with the ceiling layer's bit alone (1 << 8 = 256), so the floor on layer 0 never
        // counts as something overhead.
        movement->crouchOverlapsMask = platform::LayerMask(1u << kCeilingLayer);
        Settle();
    }

    /// Lets the player fall onto the floor and stand there.
    void Settle() {
        for (int i = 0; i < 60 && !capsule->IsGrounded(); ++i) Frames(1, kDt);
        // Run even if the loop had nothing to do, so Movement gets at least two updates on the
        // ground.
        Frames(2, kDt);
    }

    // center is the middle of the box: something 1 m high that stands on the floor needs y = 0.5.
    // Without a Rigidbody, which the caller may add, it stays where it is put.
    platform::Entity& Solid(const std::string& name, const Vector3& center, const Vector3& size,
                            int layer = 0) {
        platform::Entity& e = engine().ActiveScene().CreateEntity(name);
        e.SetLayer(layer);
        e.GetTransform().SetPosition(center);
        e.AddComponent<platform::BoxCollider>().SetSize(size);
        return e;
    }

    Vector3 Feet() const { return player->GetTransform().Position(); }

    static std::vector<std::string> Events() {
        return platform::sdk::Analytics::Service().EventNames();
    }

    platform::Entity* player = nullptr;
    platform::CharacterController* capsule = nullptr;
    StubCharacter* character = nullptr;
    Solvane::Frontline::Movement* movement = nullptr;
};

}  // namespace frontline_test
