#pragma once
#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Log.h"

namespace platform {

/// How much a log file may take.
struct LogFileLimits {
    std::uintmax_t maxBytes = 4u << 20;  ///< a file is rotated before it grows past this size
    int keptFiles = 3;                   ///< rotated files kept as path.1 (newest) ... path.N
    int infoLinesPerSecond = 50;         ///< information lines written per second of wall time; the
                                  ///< rest are counted and reported in one line (<= 0: no limit)
};

/// An append-only log file with size rotation and a flood guard for information lines.
/// Not thread-safe on its own: the log calls its sinks under its lock.
class LogFile {
  public:
    /// Opens path for appending (folders are made). Refuses a symbolic link or anything but a
    /// regular file; on failure Error() says why and every Write is dropped.
    LogFile(std::string path, LogFileLimits limits = {});
    ~LogFile();
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;

    /// True when the file is open.
    bool IsOpen() const { return fd_ >= 0; }
    /// Why the file could not be opened (or reopened after a rotation); "" when it is open.
    const std::string& Error() const { return error_; }
    /// Appends one time-stamped line, rotating first when it would pass the size limit.
    void Write(const LogRecord& record);
    /// Bytes in the current file.
    std::uintmax_t Size() const { return size_; }

  private:
    bool Open();
    void Rotate();
    void Append(const std::string& line);

    std::string path_;
    LogFileLimits limits_;
    int fd_ = -1;
    std::uintmax_t size_ = 0;
    std::string error_;
    std::chrono::steady_clock::time_point windowStart_{};
    int infoInWindow_ = 0;
    long long infoLeftOut_ = 0;
    bool midLine_ = false;  ///< the last line was cut short: the file does not end with '\n'
};

}  // namespace platform
