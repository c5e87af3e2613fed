#include "platform/core/Settings.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "platform/core/Log.h"

namespace platform {
namespace {

using Json = nlohmann::json;
constexpr const char* kWhat = "Settings";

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

const Json* Find(const Json& root, std::string_view path) {
    auto parts = SplitPath(path);
    if (!parts) return nullptr;
    const Json* at = &root;
    for (const auto& p : *parts) {
        if (!at->is_object()) return nullptr;
        auto it = at->find(p);
        if (it == at->end()) return nullptr;
        at = &*it;
    }
    return at;
}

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

}  // namespace

struct Settings::Document {
    Json json = Json::object();
    mutable std::set<std::string, std::less<>> warned;

    // Reports a value of the wrong type once per path, so a per-frame read does not flood the log.
    void WrongType(std::string_view path, const char* wanted) const {
        if (!warned.emplace(path).second) return;
        Log::Warning(std::string(kWhat) + ": \"" + std::string(path) + "\" is not " + wanted +
                     "; using the default");
    }

    void Assign(std::string_view path, Json value, bool& changed) {
        auto parts = SplitPath(path);
        if (!parts) {
            Log::Warning(std::string(kWhat) + ": refused to set the malformed path \"" +
                         std::string(path) + "\"");
            return;
        }
        Json* at = &json;
        for (const auto& p : *parts) {
            if (!at->is_object()) *at = Json::object();
            at = &(*at)[p];
        }
        if (*at == value) return;
        *at = std::move(value);
        warned.erase(std::string(path));
        changed = true;
    }
};

Settings::Settings(Engine& engine) : Settings(engine.ConfigDir() + "/settings.json") {}

Settings::Settings(std::string path) : path_(std::move(path)), doc_(std::make_unique<Document>()) {
    Json parsed;
    loadedFrom_ = AtomicFile::Load(
        path_, kWhat,
        [&](const std::string& text) -> std::string {
            if (text.empty()) return "empty file";
            parsed = Json::parse(text, nullptr, /*allow_exceptions=*/false);
            if (parsed.is_discarded()) return "not valid JSON";
            if (!parsed.is_object()) return "not a JSON object";
            return {};
        },
        [&](const std::string&) { doc_->json = std::move(parsed); });
    changed_ = loadedFrom_ == LoadSource::Backup;
}

Settings::~Settings() = default;

Settings& Settings::Current() {
    return Engine::Current().System<Settings>();
}

void Settings::Shutdown() {
    if (changed_) Save();
}

int Settings::GetInt(std::string_view path, int defaultValue) const {
    const Json* v = Find(doc_->json, path);
    if (!v) return defaultValue;
    if (v->is_number_integer()) {
        if (v->is_number_unsigned()) {
            auto u = v->get<std::uint64_t>();
            if (u <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
                return static_cast<int>(u);
        } else {
            auto i = v->get<std::int64_t>();
            if (i >= std::numeric_limits<int>::min() && i <= std::numeric_limits<int>::max())
                return static_cast<int>(i);
        }
    } else if (v->is_number_float()) {
        double d = v->get<double>();
        if (std::trunc(d) == d && d >= std::numeric_limits<int>::min() &&
            d <= std::numeric_limits<int>::max())
            return static_cast<int>(d);
    }
    doc_->WrongType(path, "an int");
    return defaultValue;
}

float Settings::GetFloat(std::string_view path, float defaultValue) const {
    const Json* v = Find(doc_->json, path);
    if (!v) return defaultValue;
    if (v->is_number()) {
        double d = v->get<double>();
        if (std::abs(d) <= std::numeric_limits<float>::max()) return static_cast<float>(d);
    }
    doc_->WrongType(path, "a float");
    return defaultValue;
}

bool Settings::GetBool(std::string_view path, bool defaultValue) const {
    const Json* v = Find(doc_->json, path);
    if (!v) return defaultValue;
    if (v->is_boolean()) return v->get<bool>();
    doc_->WrongType(path, "true or false");
    return defaultValue;
}

std::string Settings::GetString(std::string_view path, const std::string& defaultValue) const {
    const Json* v = Find(doc_->json, path);
    if (!v) return defaultValue;
    if (v->is_string()) return v->get<std::string>();
    doc_->WrongType(path, "a string");
    return defaultValue;
}

std::optional<std::string> Settings::GetJson(std::string_view path) const {
    const Json* v = Find(doc_->json, path);
    if (!v) return std::nullopt;
    return v->dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::map<std::string, std::string> Settings::GetStringMap(std::string_view path) const {
    std::map<std::string, std::string> out;
    const Json* v = Find(doc_->json, path);
    if (!v) return out;
    if (!v->is_object()) {
        doc_->WrongType(path, "an object");
        return out;
    }
    Flatten(*v, "", out);
    return out;
}

bool Settings::Has(std::string_view path) const {
    return Find(doc_->json, path) != nullptr;
}

void Settings::SetInt(std::string_view path, int value) {
    doc_->Assign(path, value, changed_);
}
void Settings::SetFloat(std::string_view path, float value) {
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
    Json parsed = Json::parse(jsonText, nullptr, /*allow_exceptions=*/false);
    if (parsed.is_discarded()) return false;
    bool ok = SplitPath(path).has_value();
    doc_->Assign(path, std::move(parsed), changed_);
    return ok;
}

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
    const std::string text = doc_->json.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
    WriteOutcome out = AtomicFile::Write(path_, text);
    if (out.result == WriteResult::Written) {
        changed_ = false;
        reportedFailure_.clear();
        return true;
    }
    // The values stay changed, so later saves (at shutdown) try again; the same failure is
    // not reported twice.
    if (out.error != reportedFailure_)
        Log::Error(std::string(kWhat) + ": could not save " + path_ + ": " + out.error);
    reportedFailure_ = out.error;
    return false;
}

}  // namespace platform
