#pragma once
#include <string>

namespace app {

/// Hands url to the desktop's opener (`xdg-open url`), started directly with an argument
/// vector (never through a shell) and reaped in the background. False, with a warning logged,
/// when the opener cannot be started. Any thread.
bool OpenWithDesktop(const std::string& url);

}  // namespace app
