/*
 * Swaps the sprite first, because the native size is taken from it.
 */
#include "core/flow/MenuSelectMapButton.h"

#include "platform/ui/Image.h"

void MenuSelectMapButton::OnClickBg() {
    if (!bg) return;
    bg->sprite = onbg;
    bg->SetNativeSize();
}
