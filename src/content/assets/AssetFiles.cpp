/*
 * Finds an asset by asking Linux for the running program's real path and looking in its
 * neighbouring folder, then falls back to the compiled-in folder; the error codes keep failed
 * lookups from throwing.
 */
#include "content/assets/AssetFiles.h"

#include <system_error>

#ifndef SPAWNFIELD_CONTENT_ASSETS
#error "SPAWNFIELD_CONTENT_ASSETS must name the source folder of the content assets"
#endif

namespace content {

std::filesystem::path AssetFile(std::string_view relative) {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const std::filesystem::path beside = exe.parent_path() / "assets" / relative;
        if (std::filesystem::is_regular_file(beside, ec)) return beside;
    }
    return std::filesystem::path(SPAWNFIELD_CONTENT_ASSETS) / relative;
}

}  // namespace content
