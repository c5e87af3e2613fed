#include "frontline/Movement.h"

namespace Solvane::Frontline {

platform::Ref<Movement> Movement::ins;

void Movement::Awake() {
    ins = this;
}

void Movement::OnEnable() {
    manaFly = kFullFuel;
}

}  // namespace Solvane::Frontline
