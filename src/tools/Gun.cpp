/*
 * Sets or clears the firing flag and toggles the flash if assigned.
 */
#include "tools/Gun.h"

#include "platform/core/Entity.h"

void Gun::Shot_Gun() {
    isShot = true;
    if (muzzleFlash) muzzleFlash->SetActive(true);
}

void Gun::End_Shot_Gun() {
    isShot = false;
    if (muzzleFlash) muzzleFlash->SetActive(false);
}
