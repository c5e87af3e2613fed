#pragma once
#include "platform/core/SettingsDefaults.h"

namespace app {

/// The window's size when settings.json names none.
inline constexpr int kDefaultWindowWidth = 1280;
inline constexpr int kDefaultWindowHeight = 720;

/// What the app writes to settings.json and the defaults it is read against: the window, the
/// bindings table; the defaults earlier versions wrote into every file and the paths renamed
/// since, for migrating their files.
platform::SettingsDefaults AppSettingsDefaults();

}  // namespace app
