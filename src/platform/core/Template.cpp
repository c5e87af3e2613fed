/*
 * Turns a Template into a live hierarchy. The Instantiate overloads forward to the current
 * engine's InstantiateTemplate, which creates the root, runs the builder on it, attaches and poses
 * it, and wakes it last, so hooks see the finished clone. buildDepth_ counts the builds in
 * progress, so a template instantiated inside another builder leaves waking to the outermost call.
 */
#include "platform/core/Template.h"

#include "platform/core/Engine.h"
#include "platform/core/Entity.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace platform {

Entity& Engine::InstantiateTemplate(const Template& t, Transform* parent, const Vector3* pos,
                                    const Quaternion* rot) {
    Scene& scene = parent ? parent->GetEntity().GetScene() : *active_;
    if (!t.Valid()) {
        Log::Error("Instantiate: the template '" + t.Name() + "' is empty");
        Entity& empty = scene.CreateEntity(t.Name() + "(Clone)");
        empty.activeSelf_ = false;
        return empty;
    }
    ++buildDepth_;
    Entity& root = scene.CreateEntity(t.Name() + "(Clone)");
    try {
        t.Build(root);
    } catch (const std::exception& e) {
        Log::Error("Exception while building template '" + t.Name() + "': " + e.what());
    }
    // The parent comes first, with the local pose kept: position and rotation are world values,
    // converted against the parent in place when they are set.
    if (parent) root.GetTransform().SetParent(parent, false);
    if (pos) root.GetTransform().SetPosition(*pos);
    if (rot) root.GetTransform().SetRotation(*rot);
    --buildDepth_;
    if (!Building() && root.ActiveInHierarchy()) WakeHierarchy(root);
    return root;
}

Entity& Instantiate(const Template& t) {
    return Engine::Current().InstantiateTemplate(t, nullptr, nullptr, nullptr);
}
Entity& Instantiate(const Template& t, const Vector3& position, const Quaternion& rotation,
                    Transform* parent) {
    return Engine::Current().InstantiateTemplate(t, parent, &position, &rotation);
}
Entity& Instantiate(const Template& t, Transform* parent) {
    return Engine::Current().InstantiateTemplate(t, parent, nullptr, nullptr);
}

}  // namespace platform
