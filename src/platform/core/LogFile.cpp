/*
 * Writes log records to a size-limited file through a raw descriptor. Write applies the per-second
 * guard to information lines and passes the rest to Append, which rotates first if needed and
 * tracks whether the file ends in a whole line. Open serves both the constructor and Rotate; when
 * it fails, fd_ stays -1 and later writes are dropped.
 */
#include "platform/core/LogFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>

namespace platform {
namespace {

std::string Stamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&now, &tm);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y-%m-%dT%H:%M:%SZ", &tm);
    return stamp;
}

std::string Line(LogLevel level, const std::string& message) {
    return Stamp() + " [" + Log::LevelName(level) + "] " + message + "\n";
}

}  // namespace

LogFile::LogFile(std::string path, LogFileLimits limits) : path_(std::move(path)), limits_(limits) {
    std::error_code ec;
    const std::filesystem::path parent = std::filesystem::path(path_).parent_path();
    // A failure here is left to Open, whose error then tells why.
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);
    Open();
}

LogFile::~LogFile() {
    // Write reports dropped lines only when a later record comes, so the last count is written
    // here. Append may rotate and fail to reopen, hence the second fd_ check.
    if (infoLeftOut_ > 0 && fd_ >= 0)
        Append(Line(LogLevel::Info,
                    std::to_string(infoLeftOut_) + " information lines were left out of the log"));
    if (fd_ >= 0) ::close(fd_);
}

bool LogFile::Open() {
    // No following of a planted link, and no waiting on a FIFO for a reader.
    const int fd = ::open(
        path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        if (err == ELOOP)
            error_ = "it is a symbolic link";
        else if (err == ENXIO)
            error_ = "it is not a regular file";
        else
            error_ = std::strerror(err);
        return false;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        error_ = "it is not a regular file";
        ::close(fd);
        return false;
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    fd_ = fd;
    // Bytes already in the file count towards the limit.
    size_ = static_cast<std::uintmax_t>(st.st_size);
    error_.clear();
    return true;
}

void LogFile::Rotate() {
    ::close(fd_);
    fd_ = -1;
    const int keep = limits_.keptFiles;
    if (keep <= 0) {
        ::unlink(path_.c_str());
    } else {
        // rename() moves the entries themselves, links included; nothing is followed.
        for (int i = keep - 1; i >= 1; --i) {
            // Runs from the oldest down so no file is overwritten before it has moved: with keep
            // 3, .2 replaces .3, .1 becomes .2, then the current file becomes .1.
            const std::string from = path_ + "." + std::to_string(i);
            const std::string to = path_ + "." + std::to_string(i + 1);
            ::rename(from.c_str(), to.c_str());
        }
        ::rename(path_.c_str(), (path_ + ".1").c_str());
    }
    midLine_ = false;
    if (!Open())
        std::fprintf(stderr, "[error] cannot reopen log file %s: %s\n", path_.c_str(),
                     error_.c_str());
}

void LogFile::Append(const std::string& line) {
    // With maxBytes 100 and size_ 90, a 10-byte line still fits and an 11-byte one rotates. An
    // empty file is not rotated, so a line longer than the limit is written whole.
    if (fd_ >= 0 && size_ > 0 && size_ + line.size() > limits_.maxBytes) Rotate();
    if (fd_ < 0) return;
    // A line cut short by a full disk is ended first, so the next one is not glued to it.
    const std::string text = midLine_ ? "\n" + line : line;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    size_ += done;
    // With a break pending, writing 1 byte only ends the old line and clears the flag, 0 bytes
    // leave it set, and stopping part-way through the new line sets it again.
    const std::size_t lead = midLine_ ? 1 : 0;  // the pending line break
    if (done == text.size() || done == lead)
        midLine_ = false;  // the file ends at a line's end
    else if (done > lead)
        midLine_ = true;  // part of the line is in the file; its end is not
}

void LogFile::Write(const LogRecord& record) {
    if (fd_ < 0) return;
    if (limits_.infoLinesPerSecond > 0) {
        const auto now = std::chrono::steady_clock::now();
        if (now - windowStart_ >= std::chrono::seconds(1)) {
            if (infoLeftOut_ > 0)
                Append(Line(LogLevel::Info,
                            std::to_string(infoLeftOut_) +
                                " information lines were left out of the log (more than " +
                                std::to_string(limits_.infoLinesPerSecond) + " a second)"));
            windowStart_ = now;
            infoInWindow_ = 0;
            infoLeftOut_ = 0;
        }
        // With a limit of 50, the 51st information line in a window is dropped; warnings and
        // errors skip the count by short-circuit.
        if (record.level == LogLevel::Info && ++infoInWindow_ > limits_.infoLinesPerSecond) {
            ++infoLeftOut_;
            return;
        }
    }
    Append(Line(record.level, record.message));
}

}  // namespace platform
