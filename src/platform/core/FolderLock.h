#pragma once
#include <string>

#include "platform/core/Engine.h"

namespace platform {

/// An exclusive hold on a folder for this running copy: `flock` on `<folder>/spawnfield.lock`,
/// released when the process ends, however it ends. A second copy (or a second holder in this
/// process) started on the same folder finds it held and must write nothing there.
class FolderLock {
  public:
    /// Who holds the folder after the attempt.
    enum class State {
        Held,           ///< this holder does
        HeldElsewhere,  ///< another running copy does: read, but write nothing there
        Unlocked,       ///< no lock could be taken (the folder cannot be made, a read-only
                        ///< file system): writes go on and report their own errors
    };

    /// Makes folder when missing and tries to hold it without waiting. A folder held elsewhere
    /// is reported with a warning naming `what` ("settings", "preferences").
    FolderLock(std::string folder, const std::string& what);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// The result of the attempt.
    State GetState() const { return state_; }
    /// False when another running copy holds the folder.
    bool Writable() const { return state_ != State::HeldElsewhere; }
    /// The folder this lock is about.
    const std::string& Folder() const { return folder_; }

  private:
    std::string folder_;
    int fd_ = -1;
    State state_ = State::Unlocked;
};

/// The engine's holds on its data and config folders, made with the first system that keeps
/// files there (preferences, settings, the game's service files). One folder given for both
/// is held once.
class FolderLocks : public EngineSystem {
  public:
    /// Holds engine.DataDir() and engine.ConfigDir().
    explicit FolderLocks(Engine& engine);
    ~FolderLocks() override;

    /// False when another running copy holds the data folder: write nothing there.
    bool DataWritable() const;
    /// False when another running copy holds the config folder: write nothing there.
    bool ConfigWritable() const;

  private:
    std::unique_ptr<FolderLock> data_;
    std::unique_ptr<FolderLock> config_;  // null when it is the data folder
};

}  // namespace platform
