#pragma once
#include <map>
#include <vector>

#include "platform/core/Engine.h"
#include "platform/ui/PointerEventData.h"

namespace platform {

class Canvas;
class Entity;

/// Routes pointers (touches, and the mouse when it does not already act as a touch) to UI
/// elements, once a frame in EarlyUpdate right after the input step.
///
/// Per pointer: a press sends pointer-down to the topmost graphic under it and up its parents
/// to the first handler; that handler (or, without one, the first click handler) is the press
/// target. Movement past `dragThreshold` begins a drag on the first drag handler found at the
/// press; every later movement sends drag to it. A release sends pointer-up to the press
/// target, a click when the release is over the same target, end-drag and drop when dragging.
/// Canceled touches send up and end-drag but no click. Topmost means drawn last: canvases by
/// sorting order, then by hierarchy order; inside a canvas later siblings are on top.
class EventSystem : public EngineSystem {
  public:
    /// Made by Engine::System (first by a Canvas); makes the input system too.
    explicit EventSystem(Engine& engine);
    /// Right after the input step.
    int Order() const override { return -900; }
    void EarlyUpdate() override;

    /// The current engine's event system.
    static EventSystem& Current();

    /// Every graphic hit at the screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint) const;
    /// Screen-space root canvases that are active and enabled, in drawing order (bottom
    /// first); the only ones pointers reach.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    /// The same into out, reusing its storage (the renderer's every frame).
    void CanvasesInDrawOrder(std::vector<Canvas*>& out) const;
    /// World-space root canvases that are active and enabled, by sorting order then hierarchy.
    std::vector<Canvas*> WorldCanvases() const;
    /// The same into out, reusing its storage.
    void WorldCanvases(std::vector<Canvas*>& out) const;
    /// True when the pointer (finger id, or -1 for the mouse) is over a raycast target.
    bool IsPointerOverUi(int pointerId) const;
    /// The data of a pointer that is down, or nullptr.
    const PointerEventData* Pointer(int pointerId) const;

    /// Pixels a pressed pointer must move before a drag begins.
    float dragThreshold = 10.f;
    /// Pointer events are not sent while false (pointers held are released first).
    bool sendPointerEvents = true;

    /// Called by Canvas.
    void Register(Canvas& canvas);
    /// Called by Canvas when it is disabled.
    void Unregister(Canvas& canvas);

  private:
    struct PointerState {
        PointerEventData data;
        Ref<Component> hovered;
        bool down = false;
        bool seen = false;
    };
    enum class Phase { Press, Move, Release, Cancel, Hover };

    void Process(int id, Vector2 position, Phase phase);
    void Press(PointerState& p);
    void Move(PointerState& p);
    void Release(PointerState& p, bool canceled);
    void Hover(PointerState& p);
    void ReleaseAll();
    void RootCanvases(bool worldSpace, std::vector<Canvas*>& out) const;

    Engine& engine_;
    std::vector<Ref<Canvas>> canvases_;
    std::map<int, PointerState> pointers_;
    // The root canvases' sort keys: a canvas, where its hierarchy path lies in paths_, and its
    // place in canvases_. Kept between calls.
    struct Keyed {
        Canvas* canvas;
        std::size_t pathStart, pathLength, index;
    };
    mutable std::vector<Keyed> keyed_;
    mutable std::vector<int> paths_;
};

/// First active and enabled component on e or an ancestor that implements Handler, or null.
template <class Handler>
Handler* FindEventHandler(Entity* e);

}  // namespace platform

#include "platform/core/Entity.h"

namespace platform {

template <class Handler>
Handler* FindEventHandler(Entity* e) {
    for (Transform* t = e ? &e->GetTransform() : nullptr; t; t = t->Parent())
        for (const auto& c : t->GetEntity().Components())
            if (auto* h = dynamic_cast<Handler*>(c.get()); h && c->IsActiveAndEnabled()) return h;
    return nullptr;
}

}  // namespace platform
