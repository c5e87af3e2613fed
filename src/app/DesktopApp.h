#pragma once
#include "app/CommandLine.h"

namespace app {

/// Runs the game in an SDL2 window with an OpenGL 3.3 core context until the window closes or
/// the game quits (or, with --frames/--screenshot, for a counted number of fixed frames).
/// Returns the process exit status: kExitFailure when no window can be opened (no display) or
/// the screenshot cannot be written, kExitUsage for an unknown scene.
int RunDesktop(const AppOptions& options);

}  // namespace app
