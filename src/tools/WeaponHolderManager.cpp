#include "tools/WeaponHolderManager.h"

#include "platform/core/Entity.h"
#include "platform/core/Random.h"
#include "platform/core/Transform.h"
#include "tools/Switch_Gun_Box.h"

void WeaponHolderManager::Start() {
    // A box gone with its scene keeps its place in the lists, so the places still pair up.
    for (const platform::Ref<platform::Entity>& box : objects)
        pos.push_back(box ? box->GetTransform().Position() : platform::Vector3(0));
    while (!objects.empty()) {
        const int k = platform::Random::Range(0, static_cast<int>(objects.size()));
        objectsTaget.push_back(objects[static_cast<std::size_t>(k)]);
        objects.erase(objects.begin() + k);
    }
    for (std::size_t i = 0; i < objectsTaget.size(); ++i)
        if (objectsTaget[i]) objectsTaget[i]->GetTransform().SetPosition(pos[i]);
}

platform::Routine WeaponHolderManager::InitBox(platform::Ref<Switch_Gun_Box> box) {
    co_await platform::Seconds{kReturnDelay};
    // The box may have gone with its scene while we waited.
    if (box) box->GetEntity().SetActive(true);
}

void WeaponHolderManager::Delay_InitBox(platform::Ref<Switch_Gun_Box> box) {
    StartRoutine(InitBox(std::move(box)));
}
