#include "modes/ManagerHunt.h"

platform::Ref<ManagerHunt> ManagerHunt::ins;

void ManagerHunt::Awake() {
    ins = this;
}
