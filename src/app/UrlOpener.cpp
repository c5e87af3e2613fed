#include "app/UrlOpener.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>

#include "platform/core/Log.h"

namespace app {

// The page opens the link in a new tab, cut off from the game's page (no opener, no referrer).
// Application::OpenURL has already refused what is not a web link.
bool OpenWithDesktop(const std::string& url) {
    // With noopener the browser hands back no window, so only an exception says it failed.
    const int opened = EM_ASM_INT(
        {
            try {
                window.open(UTF8ToString($0), "_blank", "noopener,noreferrer");
                return 1;
            } catch (e) {
                return 0;
            }
        },
        url.c_str());
    if (!opened) platform::Log::Warning("the browser did not open " + url);
    return opened != 0;
}

}  // namespace app
#else
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "platform/core/Log.h"

extern char** environ;

namespace app {

bool OpenWithDesktop(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};

    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    // The opener must not read the game's terminal.
    posix_spawn_file_actions_addopen(&files, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawnp(&pid, program.c_str(), &files, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&files);
    if (rc != 0) {
        platform::Log::Warning("cannot start xdg-open to show " + url + ": " + std::strerror(rc));
        return false;
    }
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
    return true;
}

}  // namespace app
#endif
