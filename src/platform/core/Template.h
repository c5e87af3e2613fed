#pragma once
#include <functional>
#include <string>

#include "platform/core/Math.h"

namespace platform {

class Entity;
class Transform;

/// A template entity: a named builder that fills a fresh, detached root entity with its
/// components and children. Instantiate builds it again, so references inside point to the
/// clone's own parts.
class Template {
  public:
    using Builder = std::function<void(Entity& root)>;
    Template() = default;
    Template(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}

    const std::string& Name() const { return name_; }
    bool Valid() const { return static_cast<bool>(build_); }
    /// Runs the builder on root (no hooks run while it builds).
    void Build(Entity& root) const { build_(root); }

  private:
    std::string name_;
    Builder build_;
};

/// Builds template at the root of the active scene at its own pose; returns the new root,
/// named after the template with "(Clone)". Awake and OnEnable of the new active hierarchy
/// run before it returns. An empty template logs an error and returns an inactive empty entity.
Entity& Instantiate(const Template& t);
/// The same, placed at a world position and rotation, under parent when given.
Entity& Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                    Transform* parent = nullptr);
/// The same, under parent, keeping the template's local pose.
Entity& Instantiate(const Template& t, Transform* parent);

}  // namespace platform
