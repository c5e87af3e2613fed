/*
 * Swaps the picture's sprite first, then resizes it, because the native size follows the current
 * sprite.
 */
#include "spawn/TitleUiButton.h"

#include "platform/ui/Image.h"

void TitleUiButton::OnButton() {
    Show(onSprite);
}

void TitleUiButton::OffButton() {
    Show(offSprite);
}

void TitleUiButton::Show(const std::shared_ptr<platform::Sprite>& sprite) {
    if (!image) return;
    image->sprite = sprite;
    image->SetNativeSize();
}
