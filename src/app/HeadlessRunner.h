#pragma once
#include "app/CommandLine.h"

namespace app {

/// Runs the game with no window, no OpenGL and no audio device: fixed 1/60 s frames until the
/// frame budget of the options is used up, the game quits, or SIGINT/SIGTERM arrives.
/// Returns the process exit status (kExitUsage for an unknown scene).
int RunHeadless(const AppOptions& options);

}  // namespace app
