#pragma once
#include <filesystem>
#include <string_view>

namespace content {

/// Where the content's asset file at relative (e.g. "voice/kill_double_1.wav") is: the
/// "assets" folder beside the running program when it holds that file (an installed or copied
/// build), else the source tree's src/content/assets, whose place is compiled in. The path is
/// returned even when no file is there, so a failed load can name it.
std::filesystem::path AssetFile(std::string_view relative);

}  // namespace content
