#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Engine;
class Entity;
class Transform;

/// A loaded scene: owns its entities; roots in order.
class Scene {
  public:
    using Builder = std::function<void(Scene&)>;
    ~Scene();

    const std::string& Name() const { return name_; }
    /// Index in the registration order; -1 for the persistent scene.
    int BuildIndex() const { return buildIndex_; }
    Engine& GetEngine() const { return *engine_; }

    /// Makes a root entity. While the scene is being built no hook runs; afterwards its
    /// components wake as they are added.
    Entity& CreateEntity(std::string name);
    /// Root entities in order.
    std::vector<Entity*> RootEntities() const;
    /// Every entity in hierarchy order (roots in order, each depth first).
    std::vector<Entity*> AllEntities(bool includeInactive = true) const;
    /// First entity with this name, in hierarchy order; nullptr when none.
    Entity* Find(std::string_view name) const;
    std::size_t EntityCount() const { return entities_.size(); }

  private:
    friend class Engine;
    friend class Entity;
    friend class Transform;
    Scene(Engine& engine, std::string name, int buildIndex);
    void Adopt(std::unique_ptr<Entity> e);
    std::unique_ptr<Entity> Release(Entity& e);

    Engine* engine_;
    std::string name_;
    int buildIndex_;
    std::vector<std::unique_ptr<Entity>> entities_;
    std::vector<Transform*> roots_;
};

}  // namespace platform
