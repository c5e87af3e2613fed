#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Transform.h"

namespace platform {

class Scene;
class Engine;

/// A scene object: name, tag, layer, active flag, a Transform and owned components.
/// Made by `Scene::CreateEntity`, `Entity::CreateChild`, `Entity::Create` or `Instantiate`;
/// owned by its scene; ended by `Destroy`.
class Entity : public Object {
  public:
    ~Entity() override;

    /// Makes an entity at the root of the active scene. At run time its components wake as
    /// they are added.
    static Entity& Create(std::string name);
    /// Makes a child entity (same scene), placed at the parent's origin.
    Entity& CreateChild(std::string name);

    const std::string& Name() const { return name_; }
    void SetName(std::string name);
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    /// Layer 0-31; out-of-range values are clamped.
    int Layer() const { return layer_; }
    void SetLayer(int layer);
    /// Sets the layer of this entity and every descendant.
    void SetLayerRecursively(int layer);
    /// How many layer changes any entity of this process has seen: what keeps a summary by
    /// layer (the physics world's layers of moving objects) knows when to make it again.
    static std::uint64_t LayerChanges();

    /// Activates or deactivates: OnEnable/OnDisable through the hierarchy, first activation
    /// wakes components, deactivation stops every routine of the deactivated components.
    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    /// Active itself and all its parents.
    bool ActiveInHierarchy() const;

    Transform& GetTransform() { return *transform_; }
    const Transform& GetTransform() const { return *transform_; }
    /// The scene that owns the entity.
    Scene& GetScene() const { return *scene_; }
    Engine& GetEngine() const;

    /// Adds a component, constructed from args. On a live active entity it wakes at once
    /// (Awake, then OnEnable if enabled).
    template <class T, class... Args>
    T& AddComponent(Args&&... args);
    /// First component of type T (or derived), or nullptr. A component given to Destroy is
    /// still found until the end of the frame, when it goes.
    template <class T>
    T* GetComponent() const;
    /// Every component of type T on this entity (those given to Destroy until the frame ends).
    template <class T>
    std::vector<T*> GetComponents() const;
    /// First T on this entity or a descendant, depth first; inactive entities only if asked.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    /// First T on this entity or an ancestor.
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  private:
    friend class Scene;
    friend class Engine;
    friend class Transform;
    Entity(Scene& scene, std::string name);
    void AttachComponent(std::unique_ptr<Component> c);
    void CollectDepthFirst(std::vector<Entity*>& out, bool includeInactive) const;
    Entity* ParentEntity() const;

    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool destroyQueued_ = false;
    Scene* scene_;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T, class... Args>
T& Entity::AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
}

template <class T>
T* Entity::GetComponent() const {
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Entity::GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
}

template <class T>
T* Entity::GetComponentInChildren(bool includeInactive) const {
    std::vector<Entity*> all;
    CollectDepthFirst(all, includeInactive);
    for (Entity* e : all)
        if (T* t = e->GetComponent<T>()) return t;
    return nullptr;
}

template <class T>
std::vector<T*> Entity::GetComponentsInChildren(bool includeInactive) const {
    std::vector<Entity*> all;
    CollectDepthFirst(all, includeInactive);
    std::vector<T*> out;
    for (Entity* e : all)
        for (T* t : e->GetComponents<T>()) out.push_back(t);
    return out;
}

template <class T>
T* Entity::GetComponentInParent() const {
    for (const Entity* e = this; e; e = e->ParentEntity())
        if (T* c = e->GetComponent<T>()) return c;
    return nullptr;
}

template <class T>
T* Component::GetComponent() const {
    return entity_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return entity_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::GetComponentInParent() const {
    return entity_->GetComponentInParent<T>();
}

}  // namespace platform
