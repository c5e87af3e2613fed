/*
 * Finds the label for derived elements and gives them a shared colour rule for dwindling counts.
 */
#include "frontline/interface/ElementText.h"

#include "platform/ui/Text.h"

namespace Solvane::Frontline::Interface {

void ElementText::Awake() {
    Element::Awake();
    textMesh = GetComponent<platform::Text>();
}

platform::Color ElementText::CountColor(std::int32_t current, std::int32_t total,
                                        const platform::Color& emptyColor, float emptySpeed) {
    // Dividing as floats keeps the fraction: 10 of 30 at speed 1.5 gives 0.5, halfway to white.
    const float share = total > 0 ? float(current) / float(total) : 0.f;
    return platform::math::Lerp(emptyColor, platform::Color::White(), share * emptySpeed);
}

}  // namespace Solvane::Frontline::Interface
