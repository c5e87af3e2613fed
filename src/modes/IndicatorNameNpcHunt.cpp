/*
 * Labels an NPC in the hunt with a random icon and a name from ManagerHunt's shared list, and
 * blanks the label in other modes. Each drawn name leaves the list; once it is empty, the fallback
 * is used.
 */
#include "modes/IndicatorNameNpcHunt.h"

#include <string>

#include "modes/ManagerHunt.h"
#include "modes/RunningMode.h"
#include "platform/core/Random.h"
#include "platform/ui/Text.h"

namespace {
constexpr int kIcons = 36;  // icons 0 .. 35 in the tags' sprite atlas
constexpr const char* kFallback = "<voffset=0.3em><sprite index=2><voffset=0em>FerretFolkSilt";
}  // namespace

void IndicatorNameNpcHunt::OnEnable() {
    if (!text) return;
    if (!Mode::Hunt()) {
        text->SetText("");
        text->SetEnabled(false);
        return;
    }
    if (ManagerHunt::ins->nameNPC.empty())
        text->SetText(kFallback);
    else
        IsName();
    text->SetEnabled(true);
}

// Needs a non-empty list, which OnEnable checks first.
void IndicatorNameNpcHunt::IsName() {
    auto& names = ManagerHunt::ins->nameNPC;
    const auto pick = std::size_t(platform::Random::Range(0, int(names.size())));
    const int icon = platform::Random::Range(0, kIcons);
    text->SetText("<voffset=0.3em><sprite index=" + std::to_string(icon) + "><voffset=0em>" +
                  names[pick]);
    // Erased last, because the text above still reads the entry.
    names.erase(names.begin() + std::ptrdiff_t(pick));
}
