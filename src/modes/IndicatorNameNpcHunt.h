#pragma once
// The floating name tag of a hunt enemy: a random icon and a player-like name from the hunt's
// list, each name used once. Once the list is spent every new tag reads the fallback name with
// icon 2. Outside the hunt the tag stays blank and hidden.
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Text;
}

class IndicatorNameNpcHunt : public platform::Component {
  public:
    platform::Ref<platform::Text> text;  ///< rich text: an inline icon, then the name

    /// Fills the tag.
    void OnEnable() override;
    /// Takes a random name off the hunt's list and a random icon for the tag.
    void IsName();
};
