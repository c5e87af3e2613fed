/*
 * Disables the listed buttons in one pass, skipping empty references.
 */
#include "core/flow/ListButtonMenuScene.h"

#include "platform/ui/Button.h"

void ListButtonMenuScene::Init() {
    for (const auto& button : buttons)
        if (button) button->SetEnabled(false);
}
