#pragma once
// The game as a player meets it: the real content scenes on a fresh headless engine with its
// own data folders, driven by taps on the screen and key presses.
#include <string>
#include <vector>

#include "platform/input/Input.h"
#include "support/EngineFixture.h"

namespace platform {
class Entity;
}

namespace scenarios {

class ScenarioFixture : public testing_support::EngineFixture {
  protected:
    /// A fresh engine with the game's scenes registered; the ads manager's own error-level
    /// report lines are expected.
    void SetUp() override;
    /// A second start of the game on the same store.
    void RestartGame();

    /// Opens the map scene as the menu would (stored under "Map"), with the ads manager it
    /// starts; unless adOffers, the periodic ad offer is put out of reach of the test's play.
    /// Wrap in ASSERT_NO_FATAL_FAILURE: it fails the test when the map or its ads are missing.
    void OpenMap(const std::string& scene, bool adOffers = false);
    /// The desktop's default bindings of the input actions, as the app applies them.
    void BindDesktopDefaults();
    /// Name of the active scene.
    std::string ActiveScene();
    /// Runs frames until the scene named name is active, for at most seconds; true when it is.
    bool RunUntilScene(const std::string& name, float seconds);
    /// Runs frames until no full-screen ad holds the game (time scale 1 again), for at most
    /// seconds; true when play goes on.
    bool RunUntilPlaying(float seconds);
    /// The first entity of the active scene named name (the test fails without one).
    platform::Entity& Find(const std::string& name);
    /// The entity is active in the hierarchy.
    bool Shown(const std::string& name);
    /// A finger down and up on the centre of the entity's rectangle, one frame each.
    void Tap(const std::string& name);
    /// A key down for one frame, then up for one.
    void Key(platform::KeyCode key);
    /// Has the player take inventory slot index (the arsenal's layout) and waits until it is
    /// drawn; fails the test when it is not within a few seconds.
    void Equip(int index);
    /// The guns mode on inventory slot index, as a player takes it: the slot becomes the mode's
    /// weapon and the GUNS mode button is tapped; waits until it is drawn, as Equip does.
    void TakeGun(int index);
    /// Inventory slot of the player's first automatic firearm with bullets (the spawn gun at 0
    /// fires nothing); -1 without one.
    int FirstRifle();
    /// Turns the view with mouse look, as a player aims, until the camera's forward points at
    /// point within tolerance degrees; true when it does within a couple of seconds.
    bool LookAt(const platform::Vector3& point, float tolerance = 1.f);
    /// The names of the events in the analytics file, oldest first.
    std::vector<std::string> AnalyticsEvents();

  private:
    void WaitDrawn(int index);
};

}  // namespace scenarios
