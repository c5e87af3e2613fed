#pragma once
// A folder of things that cost CPU to make and are the same on every run of a build: painted
// pictures, synthesised sounds. Each entry is one file named after its key, holding the key,
// the version of the code that made it and a checksum of its bytes, so a changed recipe, a cut
// or damaged file or a file of something else is never handed out: it reads as missing, the
// caller makes the thing again and stores it over the bad file. Writes go to a temporary file
// renamed into place, so a reader sees a whole entry or none. A cache that cannot be read or
// written costs time, never correctness.
#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Appends the bytes of plain values to a cache entry and reads them back in order. The reader
/// fails (Ok() false) rather than reading past the end.
class ArtBytes {
  public:
    ArtBytes() = default;
    /// A reader of bytes from start on.
    explicit ArtBytes(std::vector<std::uint8_t> bytes, std::size_t start = 0)
        : bytes_(std::move(bytes)), at_(std::min(start, bytes_.size())) {}

    void PutU32(std::uint32_t v);
    void PutBytes(std::span<const std::uint8_t> data);
    std::uint32_t GetU32();
    /// The next n bytes; empty (and Ok() false) when fewer are left.
    std::span<const std::uint8_t> GetBytes(std::size_t n);
    bool Ok() const { return ok_; }
    /// True when every byte was read and nothing failed.
    bool Done() const { return ok_ && at_ == bytes_.size(); }

    const std::vector<std::uint8_t>& Bytes() const { return bytes_; }
    /// The bytes not read yet.
    std::span<const std::uint8_t> Rest() const { return std::span(bytes_).subspan(at_); }

  private:
    std::vector<std::uint8_t> bytes_;
    std::size_t at_ = 0;
    bool ok_ = true;
};

/// Counts of what a cache did since it was made or pointed elsewhere.
struct ArtCacheStats {
    int hits = 0;     ///< entries handed out
    int misses = 0;   ///< entries not there or of another version
    int damaged = 0;  ///< entries there but cut, damaged or of something else
    int stored = 0;   ///< entries written
    int failed = 0;   ///< entries that could not be written
};

/// A cache of made things, keyed by name and version. Thread-safe.
class ArtCache {
  public:
    /// A cache in folder, made when first written; "" keeps nothing.
    explicit ArtCache(std::string folder);

    /// The process's cache: "$XDG_CACHE_HOME/spawnfield/art" (default "~/.cache/spawnfield/art").
    static ArtCache& Shared();
    /// The default folder of Shared() as the environment names it.
    static std::string DefaultFolder();

    /// Points the cache at folder ("" keeps nothing) and resets its counts and warnings.
    void SetFolder(std::string folder);
    std::string Folder() const;

    /// A reader of the bytes kept for name when they were made by the code of version; nothing
    /// when there is no entry, it is of another version, or it is damaged (the first damaged
    /// entry of the cache logs a warning).
    std::optional<ArtBytes> Load(std::string_view name, std::string_view version);
    /// Keeps bytes for name and version in place of what was there. False when it could not
    /// (the first failure of the cache logs a warning); the game goes on without the entry.
    /// The first store also removes temporary files that cut-short writes left, when they are
    /// more than an hour old.
    bool Store(std::string_view name, std::string_view version,
               std::span<const std::uint8_t> bytes);

    /// The file of name's entry.
    std::string PathOf(std::string_view name) const;
    ArtCacheStats Stats() const;

  private:
    mutable std::mutex mutex_;
    std::string folder_;
    ArtCacheStats stats_;
    bool warnedDamaged_ = false;
    bool warnedUnwritable_ = false;
    bool tidied_ = false;
};

}  // namespace platform
