#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>
#include <system_error>

#include "platform/core/Log.h"
#include "platform/core/SavedFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Why a step failed, in words that stay the same from one attempt to the next: the unique
// names of temporary files never appear in them, so a caller can tell a repeat of one cause.
std::string Cause(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool Exists(const std::string& file) {
    struct stat st;
    return ::lstat(file.c_str(), &st) == 0;
}

// Writes all of data to fd, riding out short writes and signals.
bool WriteAll(int fd, const std::string& data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

bool SyncFolder(const std::string& folder, std::string* error) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        *error = Cause("cannot open folder " + folder);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) *error = Cause("cannot sync folder " + folder);
    ::close(fd);
    return ok;
}

// A name no other writer (thread or process) picks: the process id, a per-process count and
// the clock. Callers still create it exclusively and retry when it was taken.
std::string UniqueName(const std::string& base) {
    static std::atomic<unsigned> counter{0};
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "%ld-%u-%llx", static_cast<long>(::getpid()),
                  counter.fetch_add(1), static_cast<unsigned long long>(ticks) & 0xffffffULL);
    return base + suffix;
}

constexpr int kNameAttempts = 100;

// Creates a file of its own beside path (`<path><tag><unique>`), exclusively; -1 on failure.
int CreateUnique(const std::string& path, const char* tag, std::string* name, std::string* error) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        *name = UniqueName(path + tag);
        int fd = ::open(name->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        if (errno != EEXIST) {
            *error = Cause("cannot create a temporary file beside " + path);
            return -1;
        }
    }
    *error = "cannot create a temporary file beside " + path + ": every name tried was taken";
    return -1;
}

// Writes a complete, flushed copy of data to a new file of its own beside path (used when the
// backup cannot be a hard link); its name goes to file.
bool WriteSynced(const std::string& path, const std::string& data, std::string* file,
                 std::string* error) {
    int fd = CreateUnique(path, ".tmp-", file, error);
    if (fd < 0) return false;
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) *error = Cause("cannot write a copy of " + path);
    if (::close(fd) != 0 && ok) {
        ok = false;
        *error = Cause("cannot close a copy of " + path);
    }
    if (!ok) ::unlink(file->c_str());
    return ok;
}

// Makes `<path>.bak` the current contents of path, replacing the older backup in one rename.
// A hard link costs no copy and keeps path in place throughout.
bool KeepBackup(const std::string& path, std::string* error) {
    if (!Exists(path)) return true;
    const std::string bak = path + ".bak";
    std::string bakTmp;
    bool linked = false;
    for (int attempt = 0; attempt < kNameAttempts && !linked; ++attempt) {
        bakTmp = UniqueName(bak + ".tmp-");
        if (::link(path.c_str(), bakTmp.c_str()) == 0) {
            linked = true;
        } else if (errno == ENOENT) {
            // Another writer replaced path between the lookup and the link: back up its file.
            if (!Exists(path)) return true;
        } else if (errno != EEXIST) {
            if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EOPNOTSUPP &&
                errno != EMLINK) {
                *error = Cause("cannot link the backup " + bak);
                return false;
            }
            FileRead old = AtomicFile::ReadRegular(path, static_cast<std::size_t>(-1));
            if (old.status != ReadStatus::Read) {
                *error = "cannot copy " + path + " to its backup: " + old.reason;
                return false;
            }
            if (!WriteSynced(bak, old.text, &bakTmp, error)) return false;
            linked = true;
        }
    }
    if (!linked) {
        *error = "cannot link backup " + bak + ": every temporary name tried was taken";
        return false;
    }
    if (::rename(bakTmp.c_str(), bak.c_str()) != 0) {
        *error = Cause("cannot rename the backup to " + bak);
        ::unlink(bakTmp.c_str());
        return false;
    }
    // When the backup already was this very file (a write that stopped after keeping it, or
    // another writer), rename does nothing and leaves the temporary name behind.
    ::unlink(bakTmp.c_str());
    return true;
}

// Renames file to the first free `<file>.corrupt-<n>`; returns that name, or "" with the reason.
std::string MoveAside(const std::string& file, std::string* error) {
    for (int n = 1; n < 100000; ++n) {
        std::string aside = file + ".corrupt-" + std::to_string(n);
        if (Exists(aside)) continue;
        if (::rename(file.c_str(), aside.c_str()) == 0) return aside;
        *error = std::strerror(errno);
        return {};
    }
    *error = "too many damaged copies";
    return {};
}

enum class Reading { Usable, Missing, Damaged, Unreadable };

// Reads and checks one candidate file. A damaged one is moved aside (when tidy) with a warning;
// an unreadable one is left alone and its reason handed back.
Reading TryRead(const std::string& file, const std::string& what,
                const AtomicFile::Validator& validate, const LoadOptions& options,
                std::string* text, std::string* unreadable) {
    FileRead read = AtomicFile::ReadRegular(file, options.maxBytes);
    std::string why;
    switch (read.status) {
        case ReadStatus::Missing:
            return Reading::Missing;
        case ReadStatus::Unreadable:
            *unreadable = read.reason;
            return Reading::Unreadable;
        case ReadStatus::TooLarge:
            why = read.reason;
            break;
        case ReadStatus::Read:
            why = validate(read.text);
            if (why.empty()) {
                *text = std::move(read.text);
                return Reading::Usable;
            }
            break;
    }
    if (!options.tidy) {
        Log::Warning(what + ": " + file + " is damaged (" + why + "); left it in place");
        return Reading::Damaged;
    }
    std::string asideError;
    std::string aside = MoveAside(file, &asideError);
    if (aside.empty())
        Log::Warning(what + ": " + file + " is damaged (" + why +
                     ") and could not be moved aside: " + asideError);
    else
        Log::Warning(what + ": " + file + " is damaged (" + why + "); moved it to " + aside);
    return Reading::Damaged;
}

// Removes what interrupted writes of path left behind: its and its backup's temporary files.
void RemoveStaleTemps(const std::string& path) {
    const fs::path p(path);
    const std::string name = p.filename().string();
    const std::string tmp = name + ".tmp";
    const std::string bakTmp = name + ".bak.tmp";
    std::error_code ec;
    fs::directory_iterator it(p.parent_path().empty() ? fs::path(".") : p.parent_path(), ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string entry = it->path().filename().string();
        for (const std::string* stem : {&tmp, &bakTmp}) {
            if (entry == *stem || entry.rfind(*stem + "-", 0) == 0) {
                ::unlink(it->path().c_str());
                break;
            }
        }
    }
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a named pipe";
    if (S_ISCHR(mode)) return "a character device";
    if (S_ISBLK(mode)) return "a block device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

}  // namespace

void SaveFailureReport::Failed(const std::string& what, const std::string& path,
                               const std::string& error) {
    if (error == last_) return;
    last_ = error;
    Log::Error(what + ": could not save " + path + ": " + error);
}

const char* AtomicFile::StepName(WriteStep step) {
    switch (step) {
        case WriteStep::TempWritten:
            return "temp written";
        case WriteStep::TempSynced:
            return "temp synced";
        case WriteStep::BackupKept:
            return "backup kept";
        case WriteStep::Renamed:
            return "renamed";
    }
    return "?";
}

FileRead AtomicFile::ReadRegular(const std::string& path, std::size_t maxBytes) {
    FileRead out;
    auto unreadable = [&](std::string reason) {
        out.status = ReadStatus::Unreadable;
        out.reason = std::move(reason);
        return out;
    };
    // A look first, so that a device is not even opened; fstat below decides.
    struct stat st;
    if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode))
        return unreadable(std::string("it is ") + KindOf(st.st_mode) + ", not a regular file");
    int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        // Missing: nothing there, a link to nothing, or a file where a folder on the way should be.
        if (errno == ENOENT || errno == ENOTDIR) return out;
        return unreadable(std::strerror(errno));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    if (::fstat(fd, &st) != 0) return unreadable(std::strerror(errno));
    if (!S_ISREG(st.st_mode))
        return unreadable(std::string("it is ") + KindOf(st.st_mode) + ", not a regular file");
    auto tooLarge = [&] {
        out.status = ReadStatus::TooLarge;
        out.text.clear();
        out.reason = "larger than " + std::to_string(maxBytes) + " bytes";
        return out;
    };
    if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return tooLarge();
    out.text.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            out.text.clear();
            return unreadable(std::strerror(errno));
        }
        if (n == 0) break;
        if (out.text.size() + static_cast<std::size_t>(n) > maxBytes) return tooLarge();
        out.text.append(buf, static_cast<std::size_t>(n));
    }
    out.status = ReadStatus::Read;
    return out;
}

WriteOutcome AtomicFile::Write(const std::string& path, const std::string& contents,
                               const WriteFaultHook& hook) {
    fs::path folderPath = fs::path(path).parent_path();
    const std::string folder = folderPath.empty() ? std::string(".") : folderPath.string();
    std::string tmp;
    WriteOutcome out;
    auto fail = [&](std::string error) {
        out.result = WriteResult::Failed;
        out.error = std::move(error);
        return out;
    };

    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) return fail("cannot create folder " + folder + ": " + ec.message());

    // Asks the hook about a step; a crash leaves everything as it is, a failure cleans up the
    // temporary file unless it has already become the real one.
    auto injected = [&](WriteStep step, int fd) -> std::optional<WriteOutcome> {
        WriteFault f = hook ? hook(step) : WriteFault::None;
        if (f == WriteFault::None) return std::nullopt;
        if (fd >= 0) ::close(fd);
        if (f == WriteFault::Crash) {
            out.result = WriteResult::Crashed;
            out.error = std::string("simulated crash after ") + StepName(step);
            return out;
        }
        if (step != WriteStep::Renamed) ::unlink(tmp.c_str());
        return fail(std::string("injected failure after ") + StepName(step));
    };

    std::string error;
    int fd = CreateUnique(path, ".tmp-", &tmp, &error);
    if (fd < 0) return fail(error);
    if (!WriteAll(fd, contents)) {
        std::string e = Cause("cannot write the new contents of " + path);
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(e);
    }
    if (auto o = injected(WriteStep::TempWritten, fd)) return *o;
    if (::fsync(fd) != 0) {
        std::string e = Cause("cannot flush the new contents of " + path);
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(e);
    }
    if (::close(fd) != 0) {
        std::string e = Cause("cannot close the new contents of " + path);
        ::unlink(tmp.c_str());
        return fail(e);
    }
    if (auto o = injected(WriteStep::TempSynced, -1)) return *o;

    if (!KeepBackup(path, &error)) {
        ::unlink(tmp.c_str());
        return fail(error);
    }
    if (auto o = injected(WriteStep::BackupKept, -1)) return *o;

    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string e = Cause("cannot put the new contents in place of " + path);
        ::unlink(tmp.c_str());
        return fail(e);
    }
    if (auto o = injected(WriteStep::Renamed, -1)) return *o;

    if (!SyncFolder(folder, &error)) return fail(error);
    FilesSaved();
    return out;
}

LoadSource AtomicFile::Load(const std::string& path, const std::string& what,
                            const Validator& validate,
                            const std::function<void(const std::string& text)>& accept,
                            const LoadOptions& options) {
    if (options.tidy) RemoveStaleTemps(path);

    std::string text, unreadable;
    auto refuse = [&](const std::string& file) {
        Log::Warning(what + ": cannot read " + file + " (" + unreadable +
                     "); using defaults for this run and saving nothing over it");
        return LoadSource::Unreadable;
    };
    Reading main = TryRead(path, what, validate, options, &text, &unreadable);
    if (main == Reading::Usable) {
        accept(text);
        return LoadSource::Main;
    }
    if (main == Reading::Unreadable) return refuse(path);
    const std::string bak = path + ".bak";
    Reading backup = TryRead(bak, what, validate, options, &text, &unreadable);
    if (backup == Reading::Usable) {
        Log::Warning(what + ": " + path +
                     (main == Reading::Missing ? " is missing" : " was damaged") +
                     "; restored the values of " + bak);
        accept(text);
        return LoadSource::Backup;
    }
    if (backup == Reading::Unreadable) return refuse(bak);
    if (main == Reading::Damaged || backup == Reading::Damaged)
        Log::Warning(what + ": no usable copy of " + path + "; starting from defaults");
    return LoadSource::Defaults;
}

}  // namespace platform
