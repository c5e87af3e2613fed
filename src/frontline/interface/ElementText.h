#pragma once
// A display element that writes into the text label on its own entity.
#include <cstdint>

#include "frontline/interface/Element.h"
#include "platform/core/Math.h"

namespace platform {
class Text;
}

namespace Solvane::Frontline::Interface {

class ElementText : public Element {
  public:
    platform::Ref<platform::Text> textMesh;  ///< the label on this entity, taken on creation

    void Awake() override;

    /// The colour of a count that runs out: emptyColor when nothing is left, white from
    /// 1 / emptySpeed of the total upwards, in between in proportion. A total of 0 or less
    /// counts as nothing left.
    static platform::Color CountColor(std::int32_t current, std::int32_t total,
                                      const platform::Color& emptyColor, float emptySpeed);
};

}  // namespace Solvane::Frontline::Interface
