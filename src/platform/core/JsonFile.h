#pragma once
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/core/AtomicFile.h"

namespace platform {

/// What a JSON file read by the engine or the game may be.
struct JsonLimits {
    std::size_t maxBytes = kDefaultMaxFileBytes;  ///< larger files are refused unread
    int maxDepth = 32;  ///< arrays and objects nested deeper are refused before any is built
};

/// How reading a JSON file ended.
enum class JsonFileStatus {
    Loaded,      ///< the document was read and parsed
    Missing,     ///< nothing is at the path
    Unreadable,  ///< something is there but cannot be read (see AtomicFile::ReadRegular)
    Damaged,     ///< it was read, but is too large, not JSON or nested too deep
};

/// The outcome of JsonFile::Read.
struct JsonFileResult {
    JsonFileStatus status = JsonFileStatus::Missing;  ///< how the read ended
    std::string reason;  ///< why not Loaded: the system's reason, or what is wrong with the text
};

/// The one way the engine and the game read JSON documents from files (settings, preferences,
/// service files): regular files only, never blocking on pipes or devices, within a size and a
/// nesting limit, so that no file can exhaust memory or the stack. nlohmann::json is only
/// declared here: callers include <nlohmann/json.hpp> in their .cpp.
class JsonFile {
  public:
    /// Parses text into out when it is one JSON value within limits (maxBytes and maxDepth);
    /// returns "" then, else why not ("empty file", "nested deeper than 32 levels",
    /// "not valid JSON (...)"), leaving out as it was.
    static std::string Parse(std::string_view text, const JsonLimits& limits, nlohmann::json& out);

    /// Reads path into out. Touches no file and logs nothing; the caller decides what a
    /// missing, unreadable or damaged file means.
    static JsonFileResult Read(const std::string& path, nlohmann::json& out,
                               const JsonLimits& limits = {});

    /// Checks the shape of a parsed document: "" when usable, else why it is damaged.
    using Check = std::function<std::string(const nlohmann::json& document)>;
    /// Receives the accepted document.
    using Accept = std::function<void(nlohmann::json& document)>;

    /// AtomicFile::Load for a JSON file kept with a backup: each copy is read within limits,
    /// parsed and checked; damaged copies are set aside (when tidy), unreadable ones left alone.
    static LoadSource Load(const std::string& path, const std::string& what,
                           const JsonLimits& limits, bool tidy, const Check& check,
                           const Accept& accept);

    /// AtomicFile::Write of document as indented text with a final newline (invalid UTF-8 in
    /// its strings replaced). A text larger than limits.maxBytes is not written, since Load
    /// would set it aside as damaged: Failed, saying so.
    static WriteOutcome Write(const std::string& path, const nlohmann::json& document,
                              const JsonLimits& limits, const WriteFaultHook& hook = {});
};

}  // namespace platform
