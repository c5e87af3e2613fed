#pragma once
// The steps a player takes with the sandbox's toys on a real map, shared by their scenarios:
// the drag tool held by its key and swung by the mouse, the spaceship boarded and left by its
// keys, with a journal of every change the player sees while it flies.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "ScenarioFixture.h"
#include "platform/core/Math.h"

namespace platform {
class Entity;
}
class Drag_Object_Player;
class NPC_Charater_Control;
class Star_Ship_Controller;

namespace scenarios {

class ToyScenario : public ScenarioFixture {
  protected:
    // --- the drag tool ---
    /// The mouse moved by (x, y) pixels for one frame while it looks.
    void Mouse(float x, float y);
    /// The drag key held on what the crosshair points at; true when the tool holds it.
    bool Grab();
    /// What the tool holds lifted by twenty mouse steps of lift, given half a second to rise
    /// (lifted runs then), swung by swings steps of swing and let go while swinging. Returns
    /// the velocity it was carried at when let go; one frame has run since.
    platform::Vector3 LiftSwingAndThrow(platform::Vector2 lift, platform::Vector2 swing, int swings,
                                        const std::function<void()>& lifted);
    Drag_Object_Player* DragTool();

    // --- the spaceship ---
    /// The map's ship; the test fails without one.
    Star_Ship_Controller& Ship();
    /// Runs frames, noting in the journal each change of the boarding button, the flight, the
    /// two sets of controls, the character and, when watched is set, its death.
    void Watch(int frames);
    /// A key held for frames frames, then let go for one, watched.
    void HoldKey(platform::KeyCode key, int frames);
    /// On the ground by the ship's door, where its sensor shows the boarding button.
    void ToTheDoor();
    /// Up to the door and in by the boarding key (wrap in ASSERT_NO_FATAL_FAILURE).
    void Board();
    /// Out by the leaving key, a few frames watched.
    void Leave();
    /// The flying ship's view turned so that its nose gun's bullets meet target's chest.
    void AimShipAt(const platform::Entity& target);
    /// A finger on the ship's fire button for frames frames, then a few watched after.
    void HoldShipFire(int frames);

    NPC_Charater_Control* watched = nullptr;
    std::vector<std::string> journal;

  private:
    void Note(const std::string& what, bool now);
    std::map<std::string, bool> seen_;
};

}  // namespace scenarios
