/*
 * Keeps settings as a JSON document addressed by dotted paths, next to a second document of
 * defaults. A read takes the stored value if there is one, else the default; a set that equals the
 * default removes the stored value, so the file holds only what differs. Load runs in the
 * constructors and decides whether the file may be written and which format it has. UseDefaults
 * then supplies the defaults and migrates a file of format 0. Setters only mark the document
 * changed; Save or Shutdown writes it.
 */
#include "platform/core/Settings.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <variant>
#include <vector>

#include "platform/core/FolderLock.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

using Json = nlohmann::json;
constexpr const char* kWhat = "Settings";

// Splits "window.width" into "window" and "width". An empty segment makes the whole path
// malformed, so "", ".a", "a." and "a..b" all give nullopt, and a successful result holds at least
// one part.
std::optional<std::vector<std::string>> SplitPath(std::string_view path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        std::size_t dot = path.find('.', start);
        std::string_view part =
            path.substr(start, dot == std::string_view::npos ? dot : dot - start);
        if (part.empty()) return std::nullopt;
        parts.emplace_back(part);
        if (dot == std::string_view::npos) return parts;
        start = dot + 1;
    }
}

// The value at path, or nullptr. When a value on the way is not an object, blockedAt (if
// given) receives the path of that value.
const Json* Find(const Json& root, std::string_view path, std::string* blockedAt = nullptr) {
    auto parts = SplitPath(path);
    if (!parts) return nullptr;
    const Json* at = &root;
    std::string walked;
    for (const auto& p : *parts) {
        // Checked before each step down. For "window.width" with "window" stored as "big", the
        // first pass sets walked to "window" and the second finds a string there, so blockedAt
        // becomes "window".
        if (!at->is_object()) {
            if (blockedAt) *blockedAt = walked;
            return nullptr;
        }
        auto it = at->find(p);
        // A key that is merely missing leaves blockedAt untouched; Lookup relies on this to tell
        // an unset value from a broken section.
        if (it == at->end()) return nullptr;
        at = &*it;
        walked += walked.empty() ? p : "." + p;
    }
    return at;
}

// Accepts a number of any JSON kind as long as it is whole and fits an int: 3 and 3.0 give 3,
// while 3.5 and 3000000000 give nullopt. Unsigned is tested first because the library's
// is_number_integer is also true for unsigned values.
std::optional<int> AsInt(const Json& v) {
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            return static_cast<int>(u);
    } else if (v.is_number_integer()) {
        auto i = v.get<std::int64_t>();
        if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
            return static_cast<int>(i);
    } else if (v.is_number_float()) {
        double d = v.get<double>();
        // The range is checked before the cast, since converting a double that does not fit an int
        // is undefined.
        if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    }
    return std::nullopt;
}

template <class T>
std::string RangeText(T min, T max) {
    std::ostringstream os;
    os << "outside " << min << " to " << max;
    return os.str();
}

// Turns nested objects into dotted keys: {"a": {"b": 1, "c": "x"}} gives "a.b" = "1" and "a.c" =
// "x". Strings lose their quotes, arrays become JSON text, null becomes an empty string, and an
// empty object adds nothing.
void Flatten(const Json& object, const std::string& prefix,
             std::map<std::string, std::string>& out) {
    for (const auto& [key, value] : object.items()) {
        std::string name = prefix.empty() ? key : prefix + "." + key;
        if (value.is_object())
            Flatten(value, name, out);
        else if (value.is_string())
            out[name] = value.get<std::string>();
        else if (value.is_null())
            out[name] = "";
        else
            out[name] = value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

Json ToJson(const SettingsDefaults::Value& value) {
    return std::visit([](const auto& v) { return Json(v); }, value);
}

// Equal values: numbers by value (an int default matches 1280.0, a float one the double a
// float was stored as), the rest as JSON.
bool Same(const Json& a, const Json& b) {
    if (a.is_number() && b.is_number()) {
        // Two integers are compared exactly. As soon as one side is a float both are narrowed to
        // float, so a stored 0.10000000149011612 matches a default of 0.1.
        if (!a.is_number_float() && !b.is_number_float()) return a == b;
        return static_cast<float>(a.get<double>()) == static_cast<float>(b.get<double>());
    }
    return a == b;
}

// The values of stored that differ from defaults (objects compared member by member; an
// object left empty is left out).
Json Differences(const Json& stored, const Json& defaults) {
    // With defaults of width 1280 and height 720 under "window", a stored width of 1280 and height
    // of 900 leaves only the height. A key that has no default is kept whole.
    Json out = Json::object();
    for (const auto& [key, value] : stored.items()) {
        auto d = defaults.find(key);
        if (d == defaults.end()) {
            out[key] = value;
        } else if (value.is_object() && d->is_object()) {
            Json inner = Differences(value, *d);
            if (!inner.empty()) out[key] = std::move(inner);
        } else if (!Same(value, *d)) {
            out[key] = value;
        }
    }
    return out;
}

// Stores value at parts, making the objects on the way.
void Put(Json& root, const std::vector<std::string>& parts, Json value) {
    Json* at = &root;
    for (const auto& p : parts) {
        // A plain value in the way is replaced by an object and lost. The same line turns the null
        // that operator[] creates for a new key into an object on the next pass.
        if (!at->is_object()) *at = Json::object();
        at = &(*at)[p];
    }
    *at = std::move(value);
}

// Takes the value at parts[from..] out of at, removing the objects it leaves empty.
std::optional<Json> Take(Json& at, const std::vector<std::string>& parts, std::size_t from = 0) {
    // Recurses one segment at a time, so emptied parents are removed on the way back up: taking
    // "window.width" out of {"window": {"width": 5}} leaves {}. It needs at least one part, which
    // SplitPath guarantees.
    if (!at.is_object()) return std::nullopt;
    auto it = at.find(parts[from]);
    if (it == at.end()) return std::nullopt;
    std::optional<Json> taken;
    if (from + 1 == parts.size()) {
        taken = std::move(*it);
        at.erase(it);
        return taken;
    }
    taken = Take(*it, parts, from + 1);
    // Only a successful take prunes; an object that was empty beforehand stays when nothing was
    // found under it.
    if (taken && it->is_object() && it->empty()) at.erase(it);
    return taken;
}

std::optional<Json> Take(Json& root, std::string_view path) {
    auto parts = SplitPath(path);
    return parts ? Take(root, *parts) : std::nullopt;
}

}  // namespace

// The stored values and the defaults stay in separate documents, so that Lookup can fall back from
// one to the other and Differences can tell them apart when saving.
struct Settings::Document {
    Json json = Json::object();
    Json defaults = Json::object();  // of this version, never written
    // Mutable because the const getters record here which paths they have already reported.
    mutable std::set<std::string, std::less<>> warned;

    // Reports a value of the wrong type once per path, so a per-frame read does not flood the log.
    void WrongType(std::string_view path, const char* wanted) const {
        Refuse(path, std::string("is not ") + wanted);
    }
    void Refuse(std::string_view path, const std::string& why,
                const char* instead = "using the default") const {
        // The insertion fails when the path is already in the set, which ends every repeat here,
        // whatever its reason.
        if (!warned.emplace(path).second) return;
        Log::Warning(std::string(kWhat) + ": \"" + std::string(path) + "\" " + why + "; " +
                     instead);
    }

    // The stored value at path, else the default, else nullptr. A section on the way that is
    // not an object ("window": "big") is reported once, as every value under it then reads as
    // its default.
    const Json* Lookup(std::string_view path) const {
        std::string blocked;
        const Json* v = Find(json, path, &blocked);
        if (!blocked.empty())
            Refuse(blocked, "is not an object", "using the defaults of what it should hold");
        return v ? v : Find(defaults, path);
    }

    // The segments of a path a value may be stored at, or nullopt (with a warning) when it is
    // malformed or nested deeper than kLimits allows.
    static std::optional<std::vector<std::string>> Settable(std::string_view path) {
        auto parts = SplitPath(path);
        if (!parts) {
            Log::Warning(std::string(kWhat) + ": refused to set the malformed path \"" +
                         std::string(path) + "\"");
            return std::nullopt;
        }
        if (static_cast<int>(parts->size()) > Settings::kLimits.maxDepth) {
            Log::Warning(std::string(kWhat) + ": refused to set \"" + std::string(path) +
                         "\": nested deeper than " + std::to_string(Settings::kLimits.maxDepth) +
                         " levels");
            return std::nullopt;
        }
        return parts;
    }

    // Checks the path and passes its segments on; a refused path leaves changed as it was.
    void Assign(std::string_view path, Json value, bool& changed) {
        if (auto parts = Settable(path)) Assign(*parts, path, std::move(value), changed);
    }

    void Assign(const std::vector<std::string>& parts, std::string_view path, Json value,
                bool& changed) {
        // Forgets an earlier report, so a new value that is also wrong is reported again.
        warned.erase(std::string(path));
        // The default is not stored: the player who sets it back follows later defaults again.
        if (const Json* d = Find(defaults, path); d && Same(*d, value)) {
            // Going back to the default counts as a change only if a value was stored until now.
            if (Take(json, parts)) changed = true;
            return;
        }
        // Setting the value already stored does not mark the document changed, so Shutdown has
        // nothing to write for it.
        if (const Json* now = Find(json, path); now && *now == value) return;
        Put(json, parts, std::move(value));
        changed = true;
    }
};

Settings::Settings(Engine& engine)
    : path_(engine.ConfigDir() + "/settings.json"), doc_(std::make_unique<Document>()) {
    Load(engine.System<FolderLocks>().ConfigWritable());
}

// Used without an engine, so it takes its own lock on the file's folder. The lock must exist
// before Load, which needs to know whether it may write. A bare file name has an empty parent
// path, for which the current folder is used.
Settings::Settings(std::string path) : path_(std::move(path)), doc_(std::make_unique<Document>()) {
    std::string folder = std::filesystem::path(path_).parent_path().string();
    ownLock_ = std::make_unique<FolderLock>(folder.empty() ? "." : folder, "settings");
    Load(ownLock_->Writable());
}

void Settings::Load(bool folderWritable) {
    // The first callback rejects a document whose root is not an object; the second takes over an
    // accepted one. Tidying is allowed only where the folder is writable.
    loadedFrom_ = JsonFile::Load(
        path_, kWhat, kLimits, /*tidy=*/folderWritable,
        [](const Json& doc) -> std::string {
            return doc.is_object() ? std::string() : std::string("not a JSON object");
        },
        [&](Json& doc) { doc_->json = std::move(doc); });
    // A file that exists but could not be read is left as it is: Save then refuses to write over
    // it.
    writable_ = folderWritable && loadedFrom_ != LoadSource::Unreadable;
    // Values that came from the backup count as changed, so the next save or Shutdown writes the
    // main file again.
    changed_ = loadedFrom_ == LoadSource::Backup;
    // Without a loaded document there is nothing to migrate, so the format counts as the current
    // one.
    loadedFormat_ = kFormatVersion;
    if (loadedFrom_ == LoadSource::Main || loadedFrom_ == LoadSource::Backup) {
        // Taken out of the document so that the format number does not show up as a setting; Save
        // adds it again.
        std::optional<Json> version = Take(doc_->json, kVersionKey);
        // A missing number means format 0 and is accepted silently. Text, a fraction or a negative
        // number is reported and then also read as 0.
        const std::optional<int> format = version ? AsInt(*version) : 0;
        if (!format || *format < 0)
            Log::Warning(std::string(kWhat) + ": \"" + kVersionKey + "\" of " + path_ +
                         " is not a format number; reading it as a file of an earlier version");
        loadedFormat_ = format && *format >= 0 ? *format : 0;
        if (loadedFormat_ > kFormatVersion)
            Log::Warning(std::string(kWhat) + ": " + path_ + " is of a later format (" +
                         std::to_string(loadedFormat_) + "); reading what this version knows");
    }
    // An earlier file keeps its form until UseDefaults migrates it.
    format_ = loadedFormat_ == 0 ? 0 : kFormatVersion;
}

// Replaces any defaults given before. Stored values are left alone unless the file is still of
// format 0, in which case Migrate rewrites them once.
void Settings::UseDefaults(const SettingsDefaults& defaults) {
    doc_->defaults = Json::object();
    for (const auto& [path, value] : defaults.current)
        if (auto parts = Document::Settable(path)) Put(doc_->defaults, *parts, ToJson(value));
    // What was reported against the old defaults may be reported again against the new ones.
    doc_->warned.clear();
    if (format_ == 0) Migrate(defaults);
}

// The order matters: renames come first, so that the earlier defaults are compared at the new
// paths, and the current defaults are stripped last.
void Settings::Migrate(const SettingsDefaults& defaults) {
    int renamed = 0;
    for (const auto& [from, to] : defaults.renamed) {
        // Removed from the old path in any case. If the new path already has a value, that one
        // wins and the old one is dropped.
        std::optional<Json> value = Take(doc_->json, from);
        if (!value) continue;
        auto parts = Document::Settable(to);
        if (parts && !Find(doc_->json, to)) {
            Put(doc_->json, *parts, std::move(*value));
            ++renamed;
        }
    }
    // A stored value equal to an earlier default is dropped so that it follows the current one:
    // with 800 stored, 800 as the earlier default and 1280 as the current one, the setting now
    // reads 1280.
    for (const auto& [path, value] : defaults.earlier)
        if (const Json* v = Find(doc_->json, path); v && Same(*v, ToJson(value)))
            Take(doc_->json, path);
    doc_->json = Differences(doc_->json, doc_->defaults);
    Log::Info(std::string(kWhat) + ": " + path_ + " moved to format " +
              std::to_string(kFormatVersion) + ": the defaults of earlier versions dropped, " +
              std::to_string(renamed) + " renamed value(s) carried over");
    // Set before Save, which strips defaults and writes the format number only when this is above
    // 0. If that save fails, changed_ stays true and Shutdown tries again.
    format_ = kFormatVersion;
    changed_ = true;
    Save();
}

Settings::~Settings() = default;

Settings& Settings::Current() {
    return Engine::Current().System<Settings>();
}

void Settings::Shutdown() {
    if (changed_) Save();
}

// Passes the whole int range, so only the type can be refused.
int Settings::GetInt(std::string_view path, int defaultValue) const {
    return GetInt(path, defaultValue, std::numeric_limits<int>::min(),
                  std::numeric_limits<int>::max());
}

// The lower bound is minus max(), as min() of a float is its smallest positive normal value.
float Settings::GetFloat(std::string_view path, float defaultValue) const {
    return GetFloat(path, defaultValue, -std::numeric_limits<float>::max(),
                    std::numeric_limits<float>::max());
}

// A value out of range is refused, not clamped: 500 with limits 0 to 100 and a defaultValue of 50
// gives 50. The fallback is the caller's argument, also when UseDefaults supplied another default
// for the path.
int Settings::GetInt(std::string_view path, int defaultValue, int min, int max) const {
    const Json* v = doc_->Lookup(path);
    if (!v) return defaultValue;
    const std::optional<int> value = AsInt(*v);
    if (!value) {
        doc_->WrongType(path, "an int");
        return defaultValue;
    }
    if (*value < min || *value > max) {
        doc_->Refuse(path, "is " + std::to_string(*value) + ", " + RangeText(min, max));
        return defaultValue;
    }
    return *value;
}

float Settings::GetFloat(std::string_view path, float defaultValue, float min, float max) const {
    const Json* v = doc_->Lookup(path);
    if (!v) return defaultValue;
    // The 0.0 stands in for a value that is not a number, on which get<double> would throw; the
    // next test refuses it.
    const double d = v->is_number() ? v->get<double>() : 0.0;
    // Magnitudes beyond float, such as 1e39, are refused here so that the cast at the end stays in
    // range.
    if (!v->is_number() || std::abs(d) > std::numeric_limits<float>::max()) {
        doc_->WrongType(path, "a float");
        return defaultValue;
    }
    // Written as a negation so that a NaN, for which both comparisons are false, is refused as
    // well.
    if (!(d >= min && d <= max)) {
        std::ostringstream os;
        os << "is " << d << ", " << RangeText(min, max);
        doc_->Refuse(path, os.str());
        return defaultValue;
    }
    return static_cast<float>(d);
}

bool Settings::GetBool(std::string_view path, bool defaultValue) const {
    const Json* v = doc_->Lookup(path);
    if (!v) return defaultValue;
    if (v->is_boolean()) return v->get<bool>();
    doc_->WrongType(path, "true or false");
    return defaultValue;
}

std::string Settings::GetString(std::string_view path, const std::string& defaultValue) const {
    return FindString(path).value_or(defaultValue);
}

std::optional<std::string> Settings::FindString(std::string_view path) const {
    const Json* v = doc_->Lookup(path);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    doc_->WrongType(path, "a string");
    return std::nullopt;
}

// Returns the stored value alone, without merging in defaults its object lacks. It searches
// directly instead of through Lookup, so a broken section is not reported. Invalid UTF-8 is
// replaced in the text, where a strict dump would throw.
std::optional<std::string> Settings::GetJson(std::string_view path) const {
    const Json* v = Find(doc_->json, path);
    if (!v) v = Find(doc_->defaults, path);
    if (!v) return std::nullopt;
    return v->dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Lays the stored entries over the default ones: defaults jump = "Space" and fire = "X" with a
// stored fire = "Y" give "Space" and "Y". If the stored value is not an object, the defaults are
// returned alone.
std::map<std::string, std::string> Settings::GetStringMap(std::string_view path) const {
    std::map<std::string, std::string> out;
    if (const Json* d = Find(doc_->defaults, path); d && d->is_object()) Flatten(*d, "", out);
    const Json* v = doc_->Lookup(path);
    if (!v) return out;
    if (!v->is_object()) {
        doc_->WrongType(path, "an object");
        return out;
    }
    std::map<std::string, std::string> stored;
    Flatten(*v, "", stored);
    for (auto& [key, value] : stored) out[key] = std::move(value);
    return out;
}

bool Settings::Has(std::string_view path) const {
    return Find(doc_->json, path) || Find(doc_->defaults, path);
}

// The comparison matters for a value loaded from a file that holds the default itself; it does not
// count as stored.
bool Settings::Stored(std::string_view path) const {
    const Json* v = Find(doc_->json, path);
    if (!v) return false;
    const Json* d = Find(doc_->defaults, path);
    return !d || !Same(*v, *d);
}

void Settings::SetInt(std::string_view path, int value) {
    doc_->Assign(path, value, changed_);
}
void Settings::SetFloat(std::string_view path, float value) {
    // JSON has no form for NaN or infinity.
    if (!std::isfinite(value)) {
        Log::Warning(std::string(kWhat) + ": refused a non-finite value for \"" +
                     std::string(path) + "\"");
        return;
    }
    doc_->Assign(path, static_cast<double>(value), changed_);
}
void Settings::SetBool(std::string_view path, bool value) {
    doc_->Assign(path, value, changed_);
}
void Settings::SetString(std::string_view path, const std::string& value) {
    doc_->Assign(path, value, changed_);
}

bool Settings::SetJson(std::string_view path, const std::string& jsonText) {
    auto parts = Document::Settable(path);
    if (!parts) return false;
    JsonLimits limits = kLimits;
    // The value will sit below the path's segments, so it may nest that much less: with a limit of
    // 8, a value for "a.b" gets 6 levels.
    limits.maxDepth -= static_cast<int>(parts->size());
    Json parsed;
    if (std::string why = JsonFile::Parse(jsonText, limits, parsed); !why.empty()) {
        Log::Warning(std::string(kWhat) + ": refused to set \"" + std::string(path) + "\": " + why);
        return false;
    }
    // Takes the same route as the other setters, so JSON equal to the default removes the stored
    // value and still returns true.
    doc_->Assign(*parts, path, std::move(parsed), changed_);
    return true;
}

// Removes the stored value only, so a default becomes visible again. Unlike Take, it keeps the
// enclosing object even when that is now empty. False means that nothing was stored there or the
// path is malformed.
bool Settings::Remove(std::string_view path) {
    auto parts = SplitPath(path);
    if (!parts) return false;
    Json* at = &doc_->json;
    for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
        if (!at->is_object()) return false;
        auto it = at->find((*parts)[i]);
        if (it == at->end()) return false;
        at = &*it;
    }
    if (!at->is_object() || at->erase(parts->back()) == 0) return false;
    changed_ = true;
    return true;
}

bool Settings::Save() {
    if (!writable_) return false;
    // An earlier file not migrated yet (no defaults given) is written back in its own form.
    Json file = format_ > 0 ? Differences(doc_->json, doc_->defaults) : doc_->json;
    // Added to the copy being written, not to the live document, where it would be readable as a
    // setting.
    if (format_ > 0) file[kVersionKey] = kFormatVersion;
    const WriteOutcome out = JsonFile::Write(path_, file, kLimits);
    if (out.result == WriteResult::Written) {
        // Cleared only once the write has succeeded.
        changed_ = false;
        failures_.Saved();
        return true;
    }
    // The values stay changed, so later saves (at shutdown) try again; the same failure is
    // not reported twice.
    failures_.Failed(kWhat, path_, out.error);
    return false;
}

}  // namespace platform
