/*
 * Keeps made data on disk, one file per name, so that a later start can load it instead of making
 * it again. Store puts a header with name, version, length and checksum before the payload, and
 * Load accepts a file only when all of them agree. Store fills a temporary file and renames it, so
 * readers meet a complete old or new entry. The mutex covers the folder, counters and once-only
 * flags, never the file work. ArtBytes writes and reads the payload in sequence, so reads must
 * follow the order of the puts. Numbers are stored in the machine's own byte order.
 */
#include "platform/core/ArtCache.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/SavedFiles.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr char kMagic[4] = {'S', 'F', 'A', 'C'};
// Raise this when the header layout or Checksum changes; files with another number are then
// rejected and made again.
constexpr std::uint32_t kFormat = 1;
// Larger files are not ours (the largest entry, the chase music, is under 1 MB).
constexpr std::uint64_t kMaxEntryBytes = std::uint64_t(64) << 20;

// r must be 1 to 63: with 0 the right shift would be by 64, which is undefined.
std::uint64_t Rotl(std::uint64_t v, int r) {
    return (v << r) | (v >> (64 - r));
}

// A fast 64-bit checksum (four lanes of multiply-rotate over 8-byte words): it catches cut,
// zeroed and flipped bytes; it is no defence against a file made to pass.
std::uint64_t Checksum(std::span<const std::uint8_t> data) {
    constexpr std::uint64_t kP1 = 0x9E3779B185EBCA87ull, kP2 = 0xC2B2AE3D27D4EB4Full;
    // Different start values make the result depend on which lane a word went into.
    std::uint64_t lane[4] = {kP1, kP2, kP1 ^ kP2, kP2 - kP1};
    std::size_t i = 0;
    // Whole 32-byte blocks go through the lanes and the rest byte by byte: 70 bytes make two
    // blocks and six single steps.
    for (; i + 32 <= data.size(); i += 32)
        for (int k = 0; k < 4; ++k) {
            std::uint64_t w;
            // memcpy because the data need not be aligned for a 64-bit read.
            std::memcpy(&w, data.data() + i + std::size_t(k) * 8, 8);
            lane[k] = Rotl(lane[k] ^ (w * kP2), 31) * kP1;
        }
    std::uint64_t h = Rotl(lane[0], 1) + Rotl(lane[1], 7) + Rotl(lane[2], 12) + Rotl(lane[3], 18);
    for (; i < data.size(); ++i) h = Rotl(h ^ (data[i] * kP1), 11) * kP2;
    // The length is mixed in, then the shifts and the multiply let high bits affect low ones.
    h ^= data.size();
    h ^= h >> 33;
    h *= kP2;
    h ^= h >> 29;
    return h;
}

// The result is part of every file name, so changing this function orphans all the entries already
// stored.
std::uint64_t NameHash(std::string_view s) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : s) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

void Put(std::vector<std::uint8_t>& out, const void* p, std::size_t n) {
    const auto* b = static_cast<const std::uint8_t*>(p);
    out.insert(out.end(), b, b + n);
}

// The whole regular file at path, at most kMaxEntryBytes plus its header; nothing otherwise.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
    // O_NONBLOCK keeps the open from hanging if the path is a named pipe without a writer; the
    // regular-file test below then rejects it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return std::nullopt;
    struct stat st;
    std::optional<std::vector<std::uint8_t>> out;
    // Asks the open descriptor, not the path, so the file tested is the file read. The size is
    // limited before memory is reserved for it.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) &&
        std::uint64_t(st.st_size) <= kMaxEntryBytes + 4096) {
        std::vector<std::uint8_t> bytes(std::size_t(st.st_size));
        std::size_t got = 0;
        // read may return less than asked or be interrupted by a signal. A file that shrank
        // meanwhile ends the loop early and counts as unreadable.
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            got += std::size_t(n);
        }
        if (got == bytes.size()) out = std::move(bytes);
    }
    ::close(fd);
    return out;
}

// A write may take only part of the data, so the loop goes on from what was accepted; an
// interrupted call is repeated.
bool WriteAll(int fd, const std::vector<std::uint8_t>& data) {
    std::size_t done = 0;
    while (done < data.size()) {
        const ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += std::size_t(n);
    }
    return true;
}

// Removes what writes cut short by a crash or a full disk left in folder: temporary files more
// than an hour old (a younger one may be another running copy's write in progress).
void RemoveStaleTemporaries(const std::string& folder) {
    // Errors only end the walk: tidying is optional and must not make a store fail.
    std::error_code ec;
    const auto now = fs::file_time_type::clock::now();
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string file = it->path().filename().string();
        if (file.find(".art.tmp-") == std::string::npos) continue;
        // Kept apart from ec, so that a file which vanishes meanwhile does not stop the walk over
        // the others.
        std::error_code tec;
        const auto written = fs::last_write_time(it->path(), tec);
        if (!tec && now - written > std::chrono::hours(1)) fs::remove(it->path(), tec);
    }
}

std::string Key(std::string_view name, std::string_view version) {
    std::string key(name);
    // The separator keeps "ab" with "c" apart from "a" with "bc". Load splits at the first one, so
    // a name must not contain a NUL itself.
    key += '\0';
    key += version;
    return key;
}

}  // namespace

ArtCache::ArtCache(std::string folder) : folder_(std::move(folder)) {}

std::string ArtCache::DefaultFolder() {
    // A variable that is set but empty is treated as unset; without HOME the folder lies under the
    // current directory.
    if (const char* v = std::getenv("XDG_CACHE_HOME"); v && *v)
        return std::string(v) + "/spawnfield/art";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.cache/spawnfield/art";
}

ArtCache& ArtCache::Shared() {
    // The environment is read once, on the first call; later changes to it need SetFolder.
    static ArtCache cache(DefaultFolder());
    return cache;
}

void ArtCache::SetFolder(std::string folder) {
    std::lock_guard lock(mutex_);
    folder_ = std::move(folder);
    // Counters and flags describe one folder, so a new one starts from zero and gets its own
    // warnings and tidying.
    stats_ = {};
    warnedDamaged_ = warnedUnwritable_ = tidied_ = false;
}

std::string ArtCache::Folder() const {
    std::lock_guard lock(mutex_);
    return folder_;
}

ArtCacheStats ArtCache::Stats() const {
    std::lock_guard lock(mutex_);
    return stats_;
}

std::string ArtCache::PathOf(std::string_view name) const {
    // Readable, and unique through the hash: "ui/icon/home" -> "ui_icon_home-<hash>.art".
    std::string file;
    for (const char c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.';
        file += plain ? c : '_';
        // A long name is cut at 80 characters; the hash is taken over the whole name, so names
        // differing only later still get separate files.
        if (file.size() >= 80) break;
    }
    // Needs 22 bytes: a dash, 16 hex digits, ".art" and the final NUL.
    char hash[24];
    std::snprintf(hash, sizeof hash, "-%016llx.art",
                  static_cast<unsigned long long>(NameHash(name)));
    // Folder takes mutex_, so this method must not be called with it held.
    return Folder() + "/" + file + hash;
}

// With a folder set, each call counts as exactly one hit, miss or damaged entry, and only a hit
// returns data.
std::optional<ArtBytes> ArtCache::Load(std::string_view name, std::string_view version) {
    if (Folder().empty()) return std::nullopt;
    const std::string path = PathOf(name);
    std::optional<std::vector<std::uint8_t>> file = ReadFile(path);
    auto count = [this](int ArtCacheStats::*field) {
        std::lock_guard lock(mutex_);
        ++(stats_.*field);
    };
    if (!file) {
        count(&ArtCacheStats::misses);
        return std::nullopt;
    }
    // magic, format, key length, key, payload length, checksum, payload
    const std::string key = Key(name, version);
    const std::vector<std::uint8_t>& f = *file;
    std::uint32_t format = 0, keyLength = 0;
    std::uint64_t length = 0, sum = 0;
    // 12 bytes: 4 each for magic, format and key length. The key follows.
    const std::size_t head = sizeof kMagic + 8;
    bool ok = f.size() >= head && std::memcmp(f.data(), kMagic, sizeof kMagic) == 0;
    if (ok) {
        std::memcpy(&format, f.data() + 4, 4);
        std::memcpy(&keyLength, f.data() + 8, 4);
        // keyLength comes from the file, so it is checked before it serves as an offset. The 16
        // bytes are the payload length and checksum.
        ok = format == kFormat && keyLength <= 4096 && f.size() >= head + keyLength + 16;
    }
    if (ok) {
        const std::string_view stored(reinterpret_cast<const char*>(f.data() + head), keyLength);
        // Comparing the name alone first separates a version change, an ordinary miss, from a file
        // that belongs to another name.
        const std::size_t nul = stored.find('\0');
        if (nul == std::string_view::npos || stored.substr(0, nul) != name) {
            ok = false;  // another entry's file (a hash collision) or a foreign file
        } else if (stored != key) {
            count(&ArtCacheStats::misses);  // made by other code: made again
            return std::nullopt;
        }
    }
    if (ok) {
        std::memcpy(&length, f.data() + head + keyLength, 8);
        std::memcpy(&sum, f.data() + head + keyLength + 8, 8);
        const std::size_t start = head + keyLength + 16;
        // The size test above guarantees start <= f.size(), so the subtraction cannot wrap.
        // Comparing lengths first spares the checksum for a cut file.
        ok = length == f.size() - start && Checksum(std::span(f).subspan(start)) == sum;
        if (ok) {
            count(&ArtCacheStats::hits);
            // The whole buffer is moved out, header included, with the payload's offset, which
            // avoids copying the payload.
            return ArtBytes(std::move(*file), start);
        }
    }
    bool warn = false;
    {
        std::lock_guard lock(mutex_);
        ++stats_.damaged;
        // Every damaged entry is counted, but only the first since the folder was set is logged.
        warn = !std::exchange(warnedDamaged_, true);
    }
    if (warn)
        Log::Warning("ArtCache: " + path +
                     " is damaged or not an entry of this cache; it is made again");
    return std::nullopt;
}

bool ArtCache::Store(std::string_view name, std::string_view version,
                     std::span<const std::uint8_t> bytes) {
    const std::string folder = Folder();
    // These two refusals are not counted as failures and log nothing.
    if (folder.empty() || bytes.size() > kMaxEntryBytes) return false;
    const std::string key = Key(name, version);
    std::vector<std::uint8_t> out;
    // 32 covers the 28 bytes of fixed fields, so the buffer does not grow while it is filled.
    out.reserve(bytes.size() + key.size() + 32);
    Put(out, kMagic, sizeof kMagic);
    Put(out, &kFormat, 4);
    const auto keyLength = std::uint32_t(key.size());
    Put(out, &keyLength, 4);
    Put(out, key.data(), key.size());
    const std::uint64_t length = bytes.size(), sum = Checksum(bytes);
    Put(out, &length, 8);
    Put(out, &sum, 8);
    Put(out, bytes.data(), bytes.size());

    static std::atomic<unsigned> serial{0};
    const std::string path = PathOf(name);
    // Process id and serial keep running copies and threads off each other's files. The temporary
    // lies beside its target, as rename cannot cross file systems, and its ".art.tmp-" is what
    // RemoveStaleTemporaries looks for.
    const std::string temp =
        path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(serial.fetch_add(1));
    std::string error;
    std::error_code ec;
    // The error is not checked here: if the folder is missing, the open below fails and gives the
    // reason.
    fs::create_directories(folder, ec);
    bool tidy = false;
    {
        std::lock_guard lock(mutex_);
        // The first store for a folder claims the tidying under the lock; the slow walk runs after
        // it is released.
        tidy = !std::exchange(tidied_, true);
    }
    if (tidy) RemoveStaleTemporaries(folder);
    // O_EXCL makes the open fail rather than write into a file that already exists.
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = std::strerror(errno);
    } else {
        const bool written = WriteAll(fd, out);
        // Read before close, which may change errno. The first error is the one kept.
        if (!written) error = std::strerror(errno);
        if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
        // No fsync: a cache entry cut by a crash fails its checksum and is made again.
        if (error.empty() && ::rename(temp.c_str(), path.c_str()) != 0)
            error = std::strerror(errno);
        // Covers a failed write, close or rename alike; after a successful rename the temporary
        // name is gone.
        if (!error.empty()) ::unlink(temp.c_str());
    }
    bool warn = false;
    {
        std::lock_guard lock(mutex_);
        if (error.empty()) {
            ++stats_.stored;
        } else {
            ++stats_.failed;
            warn = !std::exchange(warnedUnwritable_, true);
        }
    }
    if (warn)
        Log::Warning("ArtCache: cannot keep made pictures and sounds in " + folder + " (" + error +
                     "); they are made again at every start");
    if (error.empty()) FilesSaved();
    return error.empty();
}

void ArtBytes::PutU32(std::uint32_t v) {
    Put(bytes_, &v, 4);
}

void ArtBytes::PutBytes(std::span<const std::uint8_t> data) {
    bytes_.insert(bytes_.end(), data.begin(), data.end());
}

// Gives 0 when fewer than 4 bytes are left, which looks like a stored 0; only ok_ tells them
// apart.
std::uint32_t ArtBytes::GetU32() {
    std::uint32_t v = 0;
    const auto b = GetBytes(4);
    if (b.size() == 4) std::memcpy(&v, b.data(), 4);
    return v;
}

std::span<const std::uint8_t> ArtBytes::GetBytes(std::size_t n) {
    // Subtracting avoids the overflow that at_ + n could have with a huge n. After one short read,
    // later ones fail too, so a caller can read everything and check once at the end.
    if (!ok_ || bytes_.size() - at_ < n) {
        ok_ = false;
        return {};
    }
    // The span points into bytes_, so a later put may reallocate the buffer and leave it dangling.
    const std::span<const std::uint8_t> out(bytes_.data() + at_, n);
    at_ += n;
    return out;
}

}  // namespace platform
