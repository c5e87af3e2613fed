/*
 * Steps the pooling manager's pair of spawn mode and kind index through three lists of kinds, and
 * turns that pair into the label text. The manager holds the only copy of the choice, so changes
 * made elsewhere reach the labels at the next Update.
 */
#include "content/ui/SpawnKindCycle.h"

#include <array>
#include <cstdint>
#include <vector>

#include "modes/RunningMode.h"
#include "platform/core/Entity.h"
#include "platform/ui/Text.h"
#include "spawn/PoolingManager.h"
#include "spawn/Spawn_Character.h"

namespace content::ui {

namespace {

// The modes the cycle steps through, in order, with the word its label shows.
struct Mode {
    StateSpawn state;
    const char* word;
    // A pointer to member: it picks the list, and the manager is supplied at each use.
    std::vector<DataPooling> PoolingManager::*kinds;
};
constexpr std::array<Mode, 3> kModes{{
    {StateSpawn::npc, "ENEMY", &PoolingManager::dataPoolings},
    {StateSpawn::nextbox, "NEXTBOT", &PoolingManager::dataPoolingNextBox},
    {StateSpawn::ally, "ALLY", &PoolingManager::dataPoolingAlly},
}};

// Index into kModes of state, or kModes.size() for the modes the cycle does not step through.
std::size_t ModeOf(StateSpawn state) {
    for (std::size_t i = 0; i < kModes.size(); ++i)
        if (kModes[i].state == state) return i;
    return kModes.size();
}

}  // namespace

void SpawnKindCycle::Next() {
    if (!pooling) return;
    PoolingManager& p = *pooling;
    std::size_t mode = ModeOf(p.stateSpawn);
    if (mode < kModes.size()) {
        const auto& kinds = p.*kModes[mode].kinds;
        // The signed index is tested before the cast, as -1 would become a huge size. With 3
        // kinds, 0 and 1 step on, while 2 falls through to the next mode.
        if (p.id_data >= 0 && std::size_t(p.id_data) + 1 < kinds.size()) {
            ++p.id_data;
            return;
        }
    } else {
        mode = kModes.size() - 1;  // so the search below starts with the enemies
    }
    // From mode 2 the first try is (2 + 1) % 3 = 0. The last step returns to the starting mode, so
    // a map with enemies alone goes back to its first enemy.
    for (std::size_t step = 1; step <= kModes.size(); ++step) {
        const std::size_t next = (mode + step) % kModes.size();
        if ((p.*kModes[next].kinds).empty()) continue;
        p.SetStateSpawn(std::int32_t(kModes[next].state));
        p.id_data = 0;
        return;
    }
}

std::string SpawnKindCycle::Describe(const PoolingManager& p) {
    switch (p.stateSpawn) {
        case StateSpawn::objects:
            return "OBJECTS";
        case StateSpawn::toolGun:
            return "TOOL GUN";
        default:
            break;
    }
    const std::size_t mode = ModeOf(p.stateSpawn);
    if (mode == kModes.size()) return "?";
    const auto& kinds = p.*kModes[mode].kinds;
    const std::string word = kModes[mode].word;
    if (p.id_data < 0 || std::size_t(p.id_data) >= kinds.size()) return word + " ?";
    return word + " " + kinds[std::size_t(p.id_data)].Name;
}

bool SpawnKindCycle::Shown() const {
    // The leading :: is needed, since the local struct Mode hides the game's class of that name.
    return !::Mode::Survival() && spawner && spawner->IsActiveAndEnabled();
}

void SpawnKindCycle::Update() {
    const bool shown = Shown();
    if (button && button->ActiveSelf() != shown) button->SetActive(shown);
    // A hidden label is left stale; it is brought up to date in the same frame that shows the
    // button.
    if (!pooling || !shown) return;
    const std::string now = Describe(*pooling);
    for (const auto& label : labels)
        if (label) label->SetText(now);
}

}  // namespace content::ui
