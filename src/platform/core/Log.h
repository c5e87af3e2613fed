#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class LogLevel { Info, Warning, Error };

struct LogFileLimits;

/// One logged line.
struct LogRecord {
    LogLevel level;
    std::string message;
};

/// The platform log: three levels, any number of sinks. Thread-safe; sinks are called under
/// the log's lock, in the order they were added.
class Log {
  public:
    using Sink = std::function<void(const LogRecord&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    /// Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    /// Sends lines at or above minLevel to standard error.
    static int AddConsoleSink(LogLevel minLevel);
    /// Appends lines, time-stamped, to path (folders are made), rotated and flood-guarded as
    /// limits say (see LogFile). Returns -1 when the file cannot be opened (a symbolic link, not
    /// a regular file, or the system's reason); the failure is reported on standard error.
    static int AddFileSink(const std::string& path, LogFileLimits limits);
    /// The same with the default limits.
    static int AddFileSink(const std::string& path);

    static const char* LevelName(LogLevel level);
};

/// Records every line logged while it lives. Tests read it.
class LogCapture {
  public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    /// Copy of the lines recorded so far.
    std::vector<LogRecord> Records() const;
    /// Lines at exactly this level.
    std::vector<std::string> Messages(LogLevel level) const;
    /// True when some line at this level contains text.
    bool Contains(LogLevel level, std::string_view text) const;
    /// Number of lines at this level.
    int Count(LogLevel level) const;
    void Clear();

  private:
    int sinkId_;
    mutable std::mutex mutex_;
    std::vector<LogRecord> records_;
};

}  // namespace platform
