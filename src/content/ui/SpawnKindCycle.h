#pragma once
// The stand-in for the spawn menus: one button (and a key) steps the spawn gun through every
// enemy, then every nextbot, then every ally kind of the map, and its label names the kind the
// next spawn places. The button shows only where the spawn button can: never in survival,
// whose rounds bring their own NPCs, and never while the spawn aim is off.
#include <string>
#include <vector>

#include "platform/core/Component.h"

namespace platform {
class Entity;
class Text;
}  // namespace platform
class PoolingManager;
class Spawn_Character;

namespace content::ui {

class SpawnKindCycle : public platform::Component {
  public:
    platform::Ref<PoolingManager> pooling;
    /// Each shows Describe() of pooling: the label and its drop shadow.
    std::vector<platform::Ref<platform::Text>> labels;
    /// The kind button, shown while Shown() holds; this component sits above it.
    platform::Ref<platform::Entity> button;
    /// The spawn button's aim.
    platform::Ref<Spawn_Character> spawner;

    /// Moves the spawn gun to the next kind: the next one of the current mode's list, else the
    /// first of the next mode (enemies, nextbots, allies, then enemies again) that has kinds.
    /// From the objects or tool-gun mode it goes to the first kind there is. No kind at all:
    /// nothing changes.
    void Next();
    /// What the spawn gun places now: "ENEMY Trooper", "NEXTBOT ...", "ALLY ...", "OBJECTS",
    /// "TOOL GUN", or the mode word with "?" when its chosen kind does not exist.
    static std::string Describe(const PoolingManager& pooling);

    /// True where the spawn button can show: outside survival, while the aim is on.
    bool Shown() const;

    /// Shows or hides the button, and keeps the labels in step with the manager, which a game
    /// mode may also change.
    void Update() override;
};

}  // namespace content::ui
