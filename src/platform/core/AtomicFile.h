#pragma once
#include <cstddef>
#include <functional>
#include <string>

namespace platform {

/// The points of a safe write at which a fault can be injected, in the order they are reached.
enum class WriteStep {
    TempWritten,  ///< the new contents are in a temporary file, not yet flushed
    TempSynced,   ///< the temporary file is flushed to disk
    BackupKept,   ///< the previous file is kept as `<path>.bak`
    Renamed,      ///< the temporary file has replaced `<path>`; the folder is not yet synced
};

/// What an injected fault does at a step.
enum class WriteFault {
    None,   ///< the write goes on
    Fail,   ///< the step fails as an I/O error would: the write is abandoned and cleaned up
    Crash,  ///< the process "dies" here: the write stops at once and leaves the files as they are
};

/// Test seam: called at every step of a write; returns the fault to inject there.
using WriteFaultHook = std::function<WriteFault(WriteStep)>;

/// How a safe write ended.
enum class WriteResult { Written, Failed, Crashed };

struct WriteOutcome {
    WriteResult result = WriteResult::Written;  ///< Written only when the file is durable
    /// What went wrong when not Written: the step and the system's reason, naming the file
    /// and never a temporary file's unique name, so the same cause reads the same each time.
    std::string error;
};

/// Reports the failed saves of one file: one error line per cause. A save that fails the same
/// way as the last one says nothing; a new cause, or a failure after a save that worked, is
/// logged again.
class SaveFailureReport {
  public:
    /// Logs "<what>: could not save <path>: <error>" unless it repeats the last failure.
    void Failed(const std::string& what, const std::string& path, const std::string& error);
    /// A save worked: the next failure is logged whatever its cause.
    void Saved() { last_.clear(); }

  private:
    std::string last_;
};

/// Where a file kept by AtomicFile was read from.
enum class LoadSource {
    Main,        ///< the file itself
    Backup,      ///< `<path>.bak`, since the file was missing or damaged
    Defaults,    ///< neither was there or usable
    Unreadable,  ///< a copy is there but could not be read: defaults, and it must not be saved over
};

/// How reading a whole file ended.
enum class ReadStatus {
    Read,        ///< text holds the whole file
    Missing,     ///< nothing is at the path
    Unreadable,  ///< something is there but cannot be read: no permission, not a regular file
                 ///< (folder, device, pipe, socket), an I/O error
    TooLarge,    ///< a regular file larger than the limit
};

/// What AtomicFile::ReadRegular found.
struct FileRead {
    ReadStatus status = ReadStatus::Missing;  ///< how the read ended
    std::string text;                         ///< the contents when Read
    std::string reason;  ///< why not Read, with the system's words ("Permission denied")
};

/// The largest file the engine reads for its own data (settings, preferences, service files).
constexpr std::size_t kDefaultMaxFileBytes = std::size_t(1) << 20;

/// How AtomicFile::Load treats the files it finds.
struct LoadOptions {
    std::size_t maxBytes = kDefaultMaxFileBytes;  ///< a larger file counts as damaged
    /// True when this run owns the folder: damaged copies are moved aside and stale temporary
    /// files removed. False (another running copy owns it) leaves every file as it is.
    bool tidy = true;
};

/// Crash-safe whole-file writes and damage-tolerant reads for the engine's own files
/// (preferences, settings). Main thread only; one writer per path.
class AtomicFile {
  public:
    /// Checks a file's text: returns an empty string when usable, else why it is damaged.
    using Validator = std::function<std::string(const std::string& text)>;

    /// Replaces path with contents: writes a temporary file of its own (`<path>.tmp-<unique>`,
    /// created exclusively) in the same folder, fsyncs it, keeps the previous file as
    /// `<path>.bak`, renames the temporary over path and fsyncs the folder. Missing folders are
    /// made. At every moment path holds either the old or the new contents, also when two
    /// processes write it at once.
    static WriteOutcome Write(const std::string& path, const std::string& contents,
                              const WriteFaultHook& hook = {});

    /// Reads path, or the backup when path is missing or damaged, and hands the first usable
    /// text to accept. A damaged file (refused by validate, or larger than options.maxBytes) is
    /// renamed aside to `<path>.corrupt-<n>` with a logged warning naming `what`; stale
    /// temporary files of an interrupted write are removed (both only when options.tidy). A
    /// copy that is there but cannot be read stays untouched: a warning with the system's
    /// reason, and Unreadable is returned, so the caller saves nothing over it. Returns where
    /// the accepted text came from; accept is called only for Main and Backup.
    static LoadSource Load(const std::string& path, const std::string& what,
                           const Validator& validate,
                           const std::function<void(const std::string& text)>& accept,
                           const LoadOptions& options = {});

    /// Reads the whole of path when it is a regular file of at most maxBytes. Opens without
    /// blocking (a named pipe or device never stalls the caller) and checks what was opened.
    static FileRead ReadRegular(const std::string& path,
                                std::size_t maxBytes = kDefaultMaxFileBytes);

    /// Name of a step for messages ("temp written" ...).
    static const char* StepName(WriteStep step);
};

}  // namespace platform
