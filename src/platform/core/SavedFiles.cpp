#include "platform/core/SavedFiles.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

namespace platform {

void FilesSaved() {
#ifdef __EMSCRIPTEN__
    // The page's script (src/app/web) batches the copies; a page without it keeps files in
    // memory only.
    EM_ASM({
        if (Module["spawnfieldFilesSaved"]) Module["spawnfieldFilesSaved"]();
    });
#endif
}

}  // namespace platform
