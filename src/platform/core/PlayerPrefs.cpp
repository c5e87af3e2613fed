/*
 * Keeps typed values in memory and carries them to and from one JSON file. The constructor loads
 * through Convert, which sorts the document into a Parsed whose parts then move into the members;
 * setters go through Put, getters through Get, and Save rebuilds the whole document. Three flags
 * steer saving: dirty_ skips a write when nothing changed, writable_ is settled once at loading,
 * and crashed_ blocks writing after a simulated crash. Unknown members of the file travel through
 * extra_ into the next save. The static PlayerPrefs functions forward to the current engine's
 * store.
 */
#include "platform/core/PlayerPrefs.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/FolderLock.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

using Json = nlohmann::json;

// File layout: {"version": 1, "int": {...}, "float": {...}, "string": {...}}. Floats that JSON
// cannot hold are written as the strings below.
constexpr const char* kWhat = "PlayerPrefs";
constexpr int kVersion = 1;  // the layout this build writes
// 1 << 30 still fits an int, so a version that passes this bound can be cast without overflow.
constexpr int kMaxVersion = 1 << 30;
constexpr std::size_t kMaxExtraBytes = 64 * 1024;  // members of a newer layout kept as they are
constexpr const char* kNaN = "NaN";
constexpr const char* kInf = "Infinity";
constexpr const char* kNegInf = "-Infinity";

// Widening to double is exact, so FloatFromJson narrows the number back to the same float. NaN and
// the infinities have no JSON number and go out as strings.
Json FloatToJson(float f) {
    if (std::isnan(f)) return kNaN;
    if (std::isinf(f)) return f > 0 ? kInf : kNegInf;
    return static_cast<double>(f);
}

std::optional<float> FloatFromJson(const Json& j) {
    if (j.is_number()) {
        double d = j.get<double>();
        // Checked before the cast, because converting a double beyond float's range is undefined:
        // 1e39 is refused here rather than becoming infinity.
        if (std::abs(d) > std::numeric_limits<float>::max()) return std::nullopt;
        return static_cast<float>(d);
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == kNaN) return std::numeric_limits<float>::quiet_NaN();
        if (s == kInf) return std::numeric_limits<float>::infinity();
        if (s == kNegInf) return -std::numeric_limits<float>::infinity();
    }
    return std::nullopt;
}

const char* TypeName(const std::variant<int, float, std::string>& v) {
    return std::holds_alternative<int>(v)     ? "an int"
           : std::holds_alternative<float>(v) ? "a float"
                                              : "a string";
}

using Values = std::map<std::string, std::variant<int, float, std::string>>;

// What one preferences file holds. A value that does not fit its section is dropped on its
// own (with its reason), so one bad value never costs the others.
struct Parsed {
    Values values;
    // Stays at this value when the file has no usable version member.
    int version = kVersion;
    std::map<std::string, std::string> extra;  ///< other top-level members, as JSON text
    std::vector<std::string> dropped;          ///< why each dropped value was dropped
};

// Returns the reason the whole document is refused, or an empty string when it is accepted. Faults
// in single values do not refuse the document; they are listed in out.dropped.
std::string Convert(const Json& doc, Parsed& out) {
    if (!doc.is_object()) return "not a JSON object";
    // Starts from nothing, so values from an earlier attempt with another copy of the file cannot
    // mix in.
    out = {};
    using Value = Values::mapped_type;
    auto section = [&](const char* name, auto&& convert) {
        auto it = doc.find(name);
        // A missing section counts as empty and is not reported.
        if (it == doc.end()) return;
        if (!it->is_object()) {
            out.dropped.push_back(std::string("\"") + name + "\" is not an object");
            return;
        }
        // emplace never replaces, so the order of the section calls below settles a key held
        // twice: "hp" under both "int" and "float" keeps its int, and the float is reported as
        // dropped.
        for (auto& [key, value] : it->items()) {
            std::optional<Value> v = convert(value);
            if (!v)
                out.dropped.push_back("\"" + key + "\" is not a valid " + name);
            else if (!out.values.emplace(key, std::move(*v)).second)
                out.dropped.push_back("\"" + key + "\" has two types; kept " +
                                      TypeName(out.values.at(key)));
        }
    };
    section("int", [](const Json& j) -> std::optional<Value> {
        if (!j.is_number_integer()) return std::nullopt;
        // Non-negative numbers are tested as unsigned first, since a huge one read as int64 could
        // wrap into range. 2147483647 is kept and 2147483648 is dropped.
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return std::nullopt;
            return Value(static_cast<int>(u));
        }
        // Only negative numbers, or integers stored as signed, get here, and int64 holds them
        // before the int range test.
        auto i = j.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::nullopt;
        return Value(static_cast<int>(i));
    });
    section("float", [](const Json& j) -> std::optional<Value> {
        auto f = FloatFromJson(j);
        return f ? std::optional<Value>(Value(*f)) : std::nullopt;
    });
    section("string", [](const Json& j) -> std::optional<Value> {
        if (!j.is_string()) return std::nullopt;
        return Value(j.get<std::string>());
    });
    std::size_t extraBytes = 0;
    // A second pass over the top level picks up what the three sections did not: the version and
    // the unknown members.
    for (auto& [key, value] : doc.items()) {
        if (key == "int" || key == "float" || key == "string") continue;
        if (key != "version") {
            // Kept for the build that wrote it, within a bound that keeps the saved file
            // readable (it is saved indented, which makes a long array several times longer).
            std::string text = value.dump(-1, ' ', false, Json::error_handler_t::replace);
            // The sum counts the members' value text, not their names. A member that does not fit
            // is skipped without ending the loop: after 60000 bytes, one of 6000 is dropped (66000
            // > 65536), yet a later one of 5000 still fits.
            if (extraBytes + text.size() > kMaxExtraBytes) {
                out.dropped.push_back("\"" + key +
                                      "\" is more than this build keeps of what it "
                                      "does not know");
                continue;
            }
            extraBytes += text.size();
            out.extra[key] = std::move(text);
            continue;
        }
        // Negative, fractional and non-numeric versions fail the unsigned test and are reported.
        // Version 0 is raised to 1, and 3 stays 3 so that Save writes 3 again.
        if (value.is_number_unsigned() &&
            value.get<std::uint64_t>() <= static_cast<std::uint64_t>(kMaxVersion))
            out.version = std::max(kVersion, static_cast<int>(value.get<std::uint64_t>()));
        else
            out.dropped.push_back("\"version\" is not a version number; read as version 1");
    }
    return {};
}

}  // namespace

// Loading goes through two callbacks that share parsed: the first fills it from a document, the
// second moves it into the members and logs each dropped value. Until then the members keep their
// defaults, which is the empty store.
PlayerPrefsStore::PlayerPrefsStore(Engine& engine) : path_(engine.DataDir() + "/prefs.json") {
    const bool folderWritable = engine.System<FolderLocks>().DataWritable();
    Parsed parsed;
    loadedFrom_ = JsonFile::Load(
        path_, kWhat, kLimits, /*tidy=*/folderWritable,
        [&](const Json& doc) { return Convert(doc, parsed); },
        [&](Json&) {
            values_ = std::move(parsed.values);
            version_ = parsed.version;
            extra_ = std::move(parsed.extra);
            for (const std::string& why : parsed.dropped)
                Log::Warning(std::string(kWhat) + ": " + path_ + ": " + why + "; dropped it");
        });
    if (version_ > kVersion)
        Log::Warning(std::string(kWhat) + ": " + path_ +
                     " was written by a newer version of the "
                     "game (version " +
                     std::to_string(version_) +
                     "); keeping what it holds and "
                     "saving it as that version");
    // Needs loadedFrom_, so it must follow the load. An unreadable file makes the run memory-only,
    // which keeps Save from replacing contents that were never understood.
    writable_ = folderWritable && loadedFrom_ != LoadSource::Unreadable;
    // The damaged main file was moved aside: write the restored values back in its place.
    dirty_ = loadedFrom_ == LoadSource::Backup;
}

// Saves on entering the pause; resuming writes nothing.
void PlayerPrefsStore::ApplicationPause(bool paused) {
    if (paused) Save();
}

void PlayerPrefsStore::Shutdown() {
    Save();
}

// Matches the stored type exactly and converts nothing: an int 3 read through GetFloat gives the
// default. The stored value is left as it is.
template <class T>
T PlayerPrefsStore::Get(const std::string& key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    // Said once per key, so a read every frame does not flood the log.
    if (wrongTypeWarned_.insert(key).second)
        Log::Warning(std::string(kWhat) + ": \"" + key + "\" holds " + TypeName(it->second) +
                     ", not " + TypeName(Value(T{})) + "; using the default");
    return defaultValue;
}

// Common path of the setters. An equal value of the same type returns early and causes no write,
// while int 1 and float 1 differ and do replace each other. NaN never equals itself, so storing it
// again marks the store dirty.
void PlayerPrefsStore::Put(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
    // The key may now hold another type, so a later mismatched read deserves a new warning.
    wrongTypeWarned_.erase(key);
    dirty_ = true;
}

void PlayerPrefsStore::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void PlayerPrefsStore::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void PlayerPrefsStore::SetString(const std::string& key, const std::string& value) {
    Put(key, value);
}
int PlayerPrefsStore::GetInt(const std::string& key, int defaultValue) const {
    return Get<int>(key, defaultValue);
}
float PlayerPrefsStore::GetFloat(const std::string& key, float defaultValue) const {
    return Get<float>(key, defaultValue);
}
std::string PlayerPrefsStore::GetString(const std::string& key,
                                        const std::string& defaultValue) const {
    return Get<std::string>(key, defaultValue);
}
int PlayerPrefsStore::IncrementInt(const std::string& key) {
    const int count = GetInt(key);
    // Tested before adding, because signed overflow is undefined. At 2147483647 the same value
    // goes back to SetInt, which then leaves the store clean.
    const int next = count == std::numeric_limits<int>::max() ? count : count + 1;
    SetInt(key, next);
    return next;
}
bool PlayerPrefsStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void PlayerPrefsStore::DeleteKey(const std::string& key) {
    // Deleting a missing key does not cause a write.
    if (values_.erase(key) > 0) dirty_ = true;
}

// Clears the values only; version_ and the unknown members in extra_ stay and are saved again.
void PlayerPrefsStore::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

// The order comes from the std::map, which iterates its keys sorted.
std::vector<std::string> PlayerPrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

// Builds the document from scratch and writes it as a whole. The result tells whether the disk
// matches memory, so a clean, writable store returns true without touching the file.
bool PlayerPrefsStore::Save() {
    // Comes before the dirty test, so a store that may not write reports false even when nothing
    // has changed.
    if (crashed_ || !writable_) return false;
    if (!dirty_) return true;
    // The three sections are created up front, so an empty one is still written as an object.
    Json doc = {{"version", version_},
                {"int", Json::object()},
                {"float", Json::object()},
                {"string", Json::object()}};
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            doc["int"][key] = *i;
        else if (const float* f = std::get_if<float>(&value))
            doc["float"][key] = FloatToJson(*f);
        else
            doc["string"][key] = std::get<std::string>(value);
    }
    // These names cannot overwrite the members above, because Convert never puts "version" or a
    // section name into extra_. The text came from dump, so it parses again.
    for (const auto& [key, text] : extra_) doc[key] = Json::parse(text);
    const WriteOutcome out = JsonFile::Write(path_, doc, kLimits, faultHook_);
    switch (out.result) {
        case WriteResult::Written:
            // Cleared only after a completed write; after a failure the flag stays set and the
            // next Save tries again.
            dirty_ = false;
            failures_.Saved();
            return true;
        case WriteResult::Crashed:
            // Nothing here resets this flag, so each later Save returns false at the first test.
            crashed_ = true;
            return false;
        case WriteResult::Failed:
            break;
    }
    // Pause and shutdown save again; the same failure is reported once.
    failures_.Failed(kWhat, path_, out.error);
    return false;
}

// Looked up on every call instead of being cached, so the static functions follow whichever engine
// is current.
PlayerPrefsStore& PlayerPrefs::Store() {
    return Engine::Current().System<PlayerPrefsStore>();
}
void PlayerPrefs::SetInt(const std::string& key, int value) {
    Store().SetInt(key, value);
}
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) {
    return Store().GetInt(key, defaultValue);
}
void PlayerPrefs::SetFloat(const std::string& key, float value) {
    Store().SetFloat(key, value);
}
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetString(const std::string& key, const std::string& value) {
    Store().SetString(key, value);
}
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
    return Store().GetString(key, defaultValue);
}
int PlayerPrefs::IncrementInt(const std::string& key) {
    return Store().IncrementInt(key);
}
bool PlayerPrefs::HasKey(const std::string& key) {
    return Store().HasKey(key);
}
void PlayerPrefs::DeleteKey(const std::string& key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}
bool PlayerPrefs::Save() {
    return Store().Save();
}

}  // namespace platform
