/*
 * Takes a non-blocking exclusive flock on a file in a folder and keeps the descriptor open for as
 * long as the hold lasts. FolderLocks does this for the data folder and, when it is a different
 * one, the config folder, whose answer otherwise comes from the data lock.
 */
#include "platform/core/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {

FolderLock::FolderLock(std::string folder, const std::string& what) : folder_(std::move(folder)) {
    std::error_code ec;
    // The error is not looked at here: a folder that could not be made shows up as a failing open
    // below.
    std::filesystem::create_directories(folder_, ec);
    const std::string file = folder_ + "/spawnfield.lock";
    // O_CLOEXEC matters for the hold: a started program that inherited the descriptor would keep
    // the lock after this process ended.
    fd_ = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd_ < 0) fd_ = ::open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);  // read-only folder
    if (fd_ < 0) {
        Log::Info("no lock on " + folder_ + ": cannot open " + file + ": " + std::strerror(errno));
        return;
    }
    int rc;
    do {
        rc = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc == 0) {
        state_ = State::Held;
        return;
    }
    if (errno == EWOULDBLOCK) {
        state_ = State::HeldElsewhere;
        Log::Warning("another copy of the game is running with the folder " + folder_ +
                     "; this copy saves no " + what + " there until it is restarted alone");
    } else {
        Log::Info("no lock on " + folder_ + ": " + std::strerror(errno));
    }
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

FolderLocks::FolderLocks(Engine& engine)
    : data_(std::make_unique<FolderLock>(engine.DataDir(), "preferences or game files")) {
    // Compares the real directories, not their spelling. Locking one folder twice would make the
    // second flock fail against our own first one. On an error, such as a config folder not made
    // yet, they count as different.
    std::error_code ec;
    if (!std::filesystem::equivalent(engine.DataDir(), engine.ConfigDir(), ec))
        config_ = std::make_unique<FolderLock>(engine.ConfigDir(), "settings");
}

FolderLocks::~FolderLocks() = default;

bool FolderLocks::DataWritable() const {
    return data_->Writable();
}

bool FolderLocks::ConfigWritable() const {
    return config_ ? config_->Writable() : data_->Writable();
}

}  // namespace platform
