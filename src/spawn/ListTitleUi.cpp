/*
 * Switches the spawn menu to one tab by walking the buttons and grids in a single pass, where one
 * comparison with the chosen index decides each entry's state.
 */
#include "spawn/ListTitleUi.h"

#include <algorithm>

#include "audio/SFXManager.h"
#include "platform/core/Entity.h"
#include "platform/sdk/Analytics.h"
#include "spawn/TitleUiButton.h"

namespace {
// Tab numbers of the spawn menu that are reported when chosen.
constexpr std::int32_t kNextbotTab = 1;
constexpr std::int32_t kAllyTab = 2;
}  // namespace

void ListTitleUi::ChooseButton(std::int32_t index) {
    if (SFXManager::ins) SFXManager::ins->PlayOnshotUI();
    if (index == kAllyTab) platform::sdk::Analytics::LogEvent("EDITOR_ALLY");
    if (index == kNextbotTab) platform::sdk::Analytics::LogEvent("EDITOR_NEXTBOT");
    // The longer list sets the count: with 5 buttons and 4 grids the fifth button is still
    // switched, and the size tests below keep the shorter list in range.
    const std::size_t tabs = std::max(buttons.size(), popupList.size());
    for (std::size_t i = 0; i < tabs; ++i) {
        const bool chosen = static_cast<std::int32_t>(i) == index;
        if (i < buttons.size() && buttons[i]) {
            if (chosen)
                buttons[i]->OnButton();
            else
                buttons[i]->OffButton();
        }
        if (i < popupList.size() && popupList[i]) popupList[i]->SetActive(chosen);
    }
}
