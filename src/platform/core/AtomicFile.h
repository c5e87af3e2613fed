#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform {

/// The points of a safe write at which a fault can be injected, in the order they are reached.
enum class WriteStep {
    TempWritten,  ///< the new contents are in `<path>.tmp`, not yet flushed
    TempSynced,   ///< `<path>.tmp` is flushed to disk
    BackupKept,   ///< the previous file is kept as `<path>.bak`
    Renamed,      ///< `<path>.tmp` has replaced `<path>`; the folder is not yet synced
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
    std::string error;                          ///< what went wrong when not Written
};

/// Where a file kept by AtomicFile was read from.
enum class LoadSource {
    Main,      ///< the file itself
    Backup,    ///< `<path>.bak`, since the file was missing or damaged
    Defaults,  ///< neither was usable
};

/// Crash-safe whole-file writes and damage-tolerant reads for the engine's own files
/// (preferences, settings). Main thread only; one writer per path.
class AtomicFile {
  public:
    /// Checks a file's text: returns an empty string when usable, else why it is damaged.
    using Validator = std::function<std::string(const std::string& text)>;

    /// Replaces path with contents: writes `<path>.tmp` in the same folder, fsyncs it, keeps the
    /// previous file as `<path>.bak`, renames the temporary over path and fsyncs the folder.
    /// Missing folders are made. At every moment path holds either the old or the new contents.
    static WriteOutcome Write(const std::string& path, const std::string& contents,
                              const WriteFaultHook& hook = {});

    /// Reads path, or the backup when path is missing or damaged, and hands the first usable
    /// text to accept. A damaged file is renamed aside to `<path>.corrupt-<n>` with a logged
    /// warning naming `what`. Stale temporary files of an interrupted write are removed.
    /// Returns where the accepted text came from; Defaults means accept was not called.
    static LoadSource Load(const std::string& path, const std::string& what,
                           const Validator& validate,
                           const std::function<void(const std::string& text)>& accept);

    /// The whole file, or nullopt (with the reason in error) when it cannot be read.
    static std::optional<std::string> ReadAll(const std::string& path, std::string* error);

    /// Name of a step for messages ("temp written" ...).
    static const char* StepName(WriteStep step);
};

}  // namespace platform
