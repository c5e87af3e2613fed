/*
 * Keeps a small set of strings and integers in one JSON file and holds none of it in memory. Each
 * getter reads and parses the whole file, so it sees the latest write. Set and Remove read
 * everything, change the map and write the whole file back, a sequence without a lock that relies
 * on calls coming from one thread.
 */
#include "platform/sdk/NativePreferences.h"

#include <nlohmann/json.hpp>

#include "platform/core/AtomicFile.h"
#include "platform/core/JsonFile.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"

namespace platform::sdk {

namespace {

using Json = nlohmann::json;
constexpr std::size_t kMaxFileBytes = 256 * 1024;  // a few consent strings, never more

bool WriteAll(const std::map<std::string, NativePreferences::Value>& values) {
    Json j = Json::object();
    for (const auto& [k, v] : values) {
        if (const auto* s = std::get_if<std::string>(&v)) j[k] = *s;
        else j[k] = std::get<int>(v);
    }
    // The replace handler swaps invalid UTF-8 for a replacement character; with the default
    // handler dump would throw on such a string.
    auto out = AtomicFile::Write(NativePreferences::Path(), j.dump(2, ' ', false, Json::error_handler_t::replace));
    if (out.result != WriteResult::Written) {
        Log::Error("Native preferences: cannot write " + NativePreferences::Path() + ": " + out.error);
        return false;
    }
    return true;
}

}  // namespace

std::string NativePreferences::Path() { return Engine::Current().DataDir() + "/native/shared_prefs.json"; }

std::map<std::string, NativePreferences::Value> NativePreferences::ReadAll() {
    std::map<std::string, Value> out;
    JsonFile::Load(
        Path(), "native preferences", JsonLimits{kMaxFileBytes, 2}, true,
        [](const Json& j) -> std::string { return j.is_object() ? "" : "not a JSON object"; },
        [&](Json& j) {
            for (auto it = j.begin(); it != j.end(); ++it) {
                // Values of other kinds, such as true, 1.5 or 3000000000, are skipped. As Set
                // writes back only what was read here, they are gone from the file after the next
                // write.
                if (it->is_string()) out[it.key()] = it->get<std::string>();
                else if (it->is_number_integer() && it->get<long long>() >= INT32_MIN &&
                         it->get<long long>() <= INT32_MAX)
                    out[it.key()] = it->get<int>();
            }
        });
    return out;
}

std::optional<std::string> NativePreferences::GetString(const std::string& key) {
    auto all = ReadAll();
    auto it = all.find(key);
    if (it == all.end()) return std::nullopt;
    // A key that holds an integer counts as having no text.
    if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
    return std::nullopt;
}

std::optional<int> NativePreferences::GetInt(const std::string& key) {
    auto all = ReadAll();
    auto it = all.find(key);
    if (it == all.end()) return std::nullopt;
    if (const auto* i = std::get_if<int>(&it->second)) return *i;
    return std::nullopt;
}

bool NativePreferences::Set(const std::string& key, const Value& value) {
    auto all = ReadAll();
    all[key] = value;
    return WriteAll(all);
}

bool NativePreferences::Remove(const std::string& key) {
    auto all = ReadAll();
    // An absent key is already the wanted state, so this reports success without touching the
    // file.
    if (!all.erase(key)) return true;
    return WriteAll(all);
}

}  // namespace platform::sdk
