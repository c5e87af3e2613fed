#pragma once
// The help text of the map canvas: "F1: CONTROLS" in a corner; held F1 (the "Tutorial" input)
// puts the desktop's key list in its place.
namespace platform {
class Entity;
}

namespace content::ui {

inline constexpr const char* kHelpPrompt = "Help Prompt";
inline constexpr const char* kHelpText = "Help Text";

/// Builds the prompt and the key list into layer just over above (a child of layer: the
/// on-screen controls), under the home and pause buttons, driven by a TextTutorial element.
void BuildHelpText(platform::Entity& layer, const platform::Entity& above);

}  // namespace content::ui
