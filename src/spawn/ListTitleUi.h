#pragma once
// The tab row of the spawn menu: choosing a tab lights its button and opens its grid alone.
// The spawn mode that goes with a tab is set by the pooling manager, bound beside this.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Entity;
}
class TitleUiButton;

class ListTitleUi : public platform::Component {
  public:
    std::vector<platform::Ref<TitleUiButton>> buttons;       ///< one per tab
    std::vector<platform::Ref<platform::Entity>> popupList;  ///< the tabs' grids, same order

    /// With the UI tap; the ally and nextbot tabs are reported ("EDITOR_ALLY",
    /// "EDITOR_NEXTBOT"). Tab index is lit and its grid shown; every other one is unlit and
    /// hidden.
    void ChooseButton(std::int32_t index);
};
