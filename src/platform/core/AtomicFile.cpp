#include "platform/core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/core/Log.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string ErrnoText(const std::string& what, const std::string& file) {
    return what + " " + file + ": " + std::strerror(errno);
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
        *error = ErrnoText("cannot open folder", folder);
        return false;
    }
    bool ok = ::fsync(fd) == 0;
    if (!ok) *error = ErrnoText("cannot sync folder", folder);
    ::close(fd);
    return ok;
}

// Writes a complete, flushed copy of data to file (used when the backup cannot be a hard link).
bool WriteSynced(const std::string& file, const std::string& data, std::string* error) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        *error = ErrnoText("cannot create", file);
        return false;
    }
    bool ok = WriteAll(fd, data) && ::fsync(fd) == 0;
    if (!ok) *error = ErrnoText("cannot write", file);
    if (::close(fd) != 0 && ok) {
        ok = false;
        *error = ErrnoText("cannot close", file);
    }
    if (!ok) ::unlink(file.c_str());
    return ok;
}

// Makes `<path>.bak` the current contents of path, replacing the older backup in one rename.
// A hard link costs no copy and keeps path in place throughout.
bool KeepBackup(const std::string& path, std::string* error) {
    if (!Exists(path)) return true;
    const std::string bak = path + ".bak";
    const std::string bakTmp = bak + ".tmp";
    ::unlink(bakTmp.c_str());
    if (::link(path.c_str(), bakTmp.c_str()) != 0) {
        if (errno != EPERM && errno != EXDEV && errno != ENOTSUP && errno != EOPNOTSUPP &&
            errno != EMLINK) {
            *error = ErrnoText("cannot link backup", bakTmp);
            return false;
        }
        auto old = AtomicFile::ReadAll(path, error);
        if (!old || !WriteSynced(bakTmp, *old, error)) return false;
    }
    if (::rename(bakTmp.c_str(), bak.c_str()) != 0) {
        *error = ErrnoText("cannot rename backup to", bak);
        ::unlink(bakTmp.c_str());
        return false;
    }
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

enum class Reading { Usable, Missing, Damaged };

// Reads and checks one candidate file; a damaged one is moved aside with a warning.
Reading TryRead(const std::string& file, const std::string& what,
                const AtomicFile::Validator& validate, std::string* text) {
    if (!Exists(file)) return Reading::Missing;
    std::string why;
    auto read = AtomicFile::ReadAll(file, &why);
    if (read) {
        why = validate(*read);
        if (why.empty()) {
            *text = std::move(*read);
            return Reading::Usable;
        }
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

}  // namespace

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

std::optional<std::string> AtomicFile::ReadAll(const std::string& path, std::string* error) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = ErrnoText("cannot open", path);
        return std::nullopt;
    }
    std::string out;
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            if (error) *error = ErrnoText("cannot read", path);
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return out;
}

WriteOutcome AtomicFile::Write(const std::string& path, const std::string& contents,
                               const WriteFaultHook& hook) {
    fs::path folderPath = fs::path(path).parent_path();
    const std::string folder = folderPath.empty() ? std::string(".") : folderPath.string();
    const std::string tmp = path + ".tmp";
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

    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fail(ErrnoText("cannot create", tmp));
    if (!WriteAll(fd, contents)) {
        std::string e = ErrnoText("cannot write", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(e);
    }
    if (auto o = injected(WriteStep::TempWritten, fd)) return *o;
    if (::fsync(fd) != 0) {
        std::string e = ErrnoText("cannot sync", tmp);
        ::close(fd);
        ::unlink(tmp.c_str());
        return fail(e);
    }
    if (::close(fd) != 0) {
        std::string e = ErrnoText("cannot close", tmp);
        ::unlink(tmp.c_str());
        return fail(e);
    }
    if (auto o = injected(WriteStep::TempSynced, -1)) return *o;

    std::string error;
    if (!KeepBackup(path, &error)) {
        ::unlink(tmp.c_str());
        return fail(error);
    }
    if (auto o = injected(WriteStep::BackupKept, -1)) return *o;

    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        std::string e = ErrnoText("cannot rename " + tmp + " to", path);
        ::unlink(tmp.c_str());
        return fail(e);
    }
    if (auto o = injected(WriteStep::Renamed, -1)) return *o;

    if (!SyncFolder(folder, &error)) return fail(error);
    return out;
}

LoadSource AtomicFile::Load(const std::string& path, const std::string& what,
                            const Validator& validate,
                            const std::function<void(const std::string& text)>& accept) {
    ::unlink((path + ".tmp").c_str());
    ::unlink((path + ".bak.tmp").c_str());

    std::string text;
    Reading main = TryRead(path, what, validate, &text);
    if (main == Reading::Usable) {
        accept(text);
        return LoadSource::Main;
    }
    const std::string bak = path + ".bak";
    Reading backup = TryRead(bak, what, validate, &text);
    if (backup == Reading::Usable) {
        Log::Warning(what + ": " + path +
                     (main == Reading::Missing ? " is missing" : " was damaged") +
                     "; restored the values of " + bak);
        accept(text);
        return LoadSource::Backup;
    }
    if (main == Reading::Damaged || backup == Reading::Damaged)
        Log::Warning(what + ": no usable copy of " + path + "; starting from defaults");
    return LoadSource::Defaults;
}

}  // namespace platform
