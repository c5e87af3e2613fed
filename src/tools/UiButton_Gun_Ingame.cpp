/*
 * Choosing or leaving a mode swaps the assigned image's sprite.
 */
#include "tools/UiButton_Gun_Ingame.h"

#include "platform/ui/Image.h"

void UiButton_Gun_Ingame::OnGun() {
    if (image) image->sprite = onGun;
}

void UiButton_Gun_Ingame::OffGun() {
    if (image) image->sprite = offGun;
}
