/*
 * Shows the remaining flight fuel as the fill of an image, read every frame or set directly by a
 * caller.
 */
#include "frontline/PowerFlyImage.h"

#include "frontline/Movement.h"
#include "platform/ui/Image.h"

namespace Solvane::Frontline {

void PowerFlyImage::Update() {
    if (!imageFlyPower || !movement) return;
    imageFlyPower->SetFillAmount(movement->manaFly / Movement::kFullFuel);
}

void PowerFlyImage::SetPowerFly(float power) {
    if (imageFlyPower) imageFlyPower->SetFillAmount(power);
}

}  // namespace Solvane::Frontline
