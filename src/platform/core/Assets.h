#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/Template.h"

namespace platform {

/// Per-engine registry of shared, read-only assets by type and name: sprites, textures,
/// audio clips, meshes, materials, fonts, animator controllers, templates, data records.
/// Assets are registered by content at start-up and live as long as the engine.
class Assets {
  public:
    /// Registers (or replaces) the asset of type T named name; returns it.
    template <class T>
    std::shared_ptr<T> Add(const std::string& name, std::shared_ptr<T> asset) {
        table_[typeid(T)][name] = asset;
        return asset;
    }
    /// The asset of type T named name, or nullptr.
    template <class T>
    std::shared_ptr<T> Get(std::string_view name) const {
        auto t = table_.find(typeid(T));
        if (t == table_.end()) return nullptr;
        auto it = t->second.find(std::string(name));
        return it == t->second.end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }
    template <class T>
    bool Has(std::string_view name) const {
        return Get<T>(name) != nullptr;
    }
    /// Names of every asset of type T, sorted.
    template <class T>
    std::vector<std::string> Names() const;

    /// Shortcut for templates.
    std::shared_ptr<Template> AddTemplate(const std::string& name, Template::Builder build) {
        return Add<Template>(name, std::make_shared<Template>(name, std::move(build)));
    }

    /// The current engine's registry.
    static Assets& Current();

  private:
    std::unordered_map<std::type_index, std::unordered_map<std::string, std::shared_ptr<void>>>
        table_;
};

template <class T>
std::vector<std::string> Assets::Names() const {
    std::vector<std::string> out;
    auto t = table_.find(typeid(T));
    if (t != table_.end())
        for (const auto& [n, a] : t->second) out.push_back(n);
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace platform
