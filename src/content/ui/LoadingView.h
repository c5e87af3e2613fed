#pragma once
// The loading screen's look, shared by the first scene and the tutorial's way back to the
// menu: the backdrop, the title emblem and name, and a progress bar whose fill the loaders
// tween.
#include <string>

namespace platform {
class Entity;
class Image;
}  // namespace platform

namespace content::ui {

struct LoadingViewParts {
    platform::Entity* root = nullptr;       ///< covers its parent
    platform::Image* background = nullptr;  ///< the full-screen backdrop
    platform::Image* bar = nullptr;         ///< the bar's fill: filled horizontally, from 0
};

/// Builds the view under parent (a canvas or a child covering it) with a line under the bar.
LoadingViewParts BuildLoadingView(platform::Entity& parent, const std::string& caption);

}  // namespace content::ui
