#include "modes/ManagerSurvival.h"

platform::Ref<ManagerSurvival> ManagerSurvival::ins;

void ManagerSurvival::Awake() {
    ins = this;
}
