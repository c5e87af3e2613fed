#include "platform/core/PlayerPrefs.h"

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
constexpr const char* kNaN = "NaN";
constexpr const char* kInf = "Infinity";
constexpr const char* kNegInf = "-Infinity";

Json FloatToJson(float f) {
    if (std::isnan(f)) return kNaN;
    if (std::isinf(f)) return f > 0 ? kInf : kNegInf;
    return static_cast<double>(f);
}

std::optional<float> FloatFromJson(const Json& j) {
    if (j.is_number()) {
        double d = j.get<double>();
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

template <class Values>
std::string Convert(const Json& doc, Values& out) {
    if (!doc.is_object()) return "not a JSON object";
    out.clear();
    auto section = [&](const char* name, auto&& convert) -> std::string {
        auto it = doc.find(name);
        if (it == doc.end()) return {};
        if (!it->is_object()) return std::string("\"") + name + "\" is not an object";
        for (auto& [key, value] : it->items()) {
            auto v = convert(value);
            if (!v) return "\"" + key + "\" is not a valid " + name;
            if (!out.emplace(key, std::move(*v)).second) return "\"" + key + "\" has two types";
        }
        return {};
    };
    using Value = typename Values::mapped_type;
    std::string why = section("int", [](const Json& j) -> std::optional<Value> {
        if (!j.is_number_integer()) return std::nullopt;
        if (j.is_number_unsigned()) {
            auto u = j.get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return std::nullopt;
            return Value(static_cast<int>(u));
        }
        auto i = j.get<std::int64_t>();
        if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max())
            return std::nullopt;
        return Value(static_cast<int>(i));
    });
    if (why.empty())
        why = section("float", [](const Json& j) -> std::optional<Value> {
            auto f = FloatFromJson(j);
            return f ? std::optional<Value>(Value(*f)) : std::nullopt;
        });
    if (why.empty())
        why = section("string", [](const Json& j) -> std::optional<Value> {
            if (!j.is_string()) return std::nullopt;
            return Value(j.get<std::string>());
        });
    return why;
}

}  // namespace

PlayerPrefsStore::PlayerPrefsStore(Engine& engine) : path_(engine.DataDir() + "/prefs.json") {
    const bool folderWritable = engine.System<FolderLocks>().DataWritable();
    decltype(values_) parsed;
    loadedFrom_ = JsonFile::Load(
        path_, kWhat, kLimits, /*tidy=*/folderWritable,
        [&](const Json& doc) { return Convert(doc, parsed); },
        [&](Json&) { values_ = std::move(parsed); });
    writable_ = folderWritable && loadedFrom_ != LoadSource::Unreadable;
    // The damaged main file was moved aside: write the restored values back in its place.
    dirty_ = loadedFrom_ == LoadSource::Backup;
}

void PlayerPrefsStore::ApplicationPause(bool paused) {
    if (paused) Save();
}

void PlayerPrefsStore::Shutdown() {
    Save();
}

template <class T>
T PlayerPrefsStore::Get(const std::string& key, T defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return defaultValue;
}

void PlayerPrefsStore::Put(const std::string& key, Value value) {
    auto it = values_.find(key);
    if (it != values_.end() && it->second == value) return;
    values_[key] = std::move(value);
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
bool PlayerPrefsStore::HasKey(const std::string& key) const {
    return values_.count(key) > 0;
}

void PlayerPrefsStore::DeleteKey(const std::string& key) {
    if (values_.erase(key) > 0) dirty_ = true;
}

void PlayerPrefsStore::DeleteAll() {
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

std::vector<std::string> PlayerPrefsStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

bool PlayerPrefsStore::Save() {
    if (crashed_ || !writable_) return false;
    if (!dirty_) return true;
    Json doc = {{"version", 1},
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
    const WriteOutcome out = JsonFile::Write(path_, doc, kLimits, faultHook_);
    switch (out.result) {
        case WriteResult::Written:
            dirty_ = false;
            reportedFailure_.clear();
            return true;
        case WriteResult::Crashed:
            crashed_ = true;
            return false;
        case WriteResult::Failed:
            break;
    }
    // Pause and shutdown save again; the same failure is reported once.
    if (out.error != reportedFailure_)
        Log::Error(std::string(kWhat) + ": could not save " + path_ + ": " + out.error);
    reportedFailure_ = out.error;
    return false;
}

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
