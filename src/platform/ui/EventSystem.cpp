/*
 * Turns the frame's touches and mouse state into pointer events on UI components. EarlyUpdate maps
 * each input to a phase, and Process updates that pointer's kept state, raycasts once and passes
 * the result to Hover, Press, Move or Release. State lives per pointer id, with -1 for the mouse,
 * and carries the press, drag and hover targets from one frame to the next. The raycasts rely on
 * the registered canvases, sorted by RootCanvases so that the topmost graphic is hit first.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>

#include "platform/core/Scene.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"

namespace platform {
namespace {

// Position of an entity in drawing order: its scene (the kept-across-loads scene is drawn
// last) and the sibling index of each transform from the root down.
// Appended to path; returns where it starts.
std::size_t AppendHierarchyPath(Entity& e, Engine& engine, std::vector<int>& path) {
    const std::size_t start = path.size();
    // Collected from the entity upwards and then reversed. The third child of the first root in an
    // ordinary scene pushes 2, 0, 0 and ends as 0, 0, 2. Only the part from start on is reversed,
    // because path already holds other canvases' entries.
    for (Transform* t = &e.GetTransform(); t; t = t->Parent()) path.push_back(t->GetSiblingIndex());
    path.push_back(&e.GetScene() == &engine.PersistentScene() ? 1 : 0);
    std::reverse(path.begin() + std::ptrdiff_t(start), path.end());
    return start;
}

Entity* EntityOf(const RaycastResult& r) {
    Graphic* g = r.graphic.Get();
    return g ? &g->GetEntity() : nullptr;
}

// First active and enabled component of e itself that implements H.
template <class H>
H* OwnHandler(Entity* e) {
    if (!e) return nullptr;
    for (const auto& c : e->Components())
        if (auto* h = dynamic_cast<H*>(c.get()); h && c->IsActiveAndEnabled()) return h;
    return nullptr;
}

// Calls one hook through the engine's SafeCall and returns the component it was called on, or null
// when there is no handler. Press uses that result to decide who owns the press.
template <class H, class Fn>
Component* Deliver(Engine& engine, H* handler, const char* hook, Fn&& fn) {
    if (!handler) return nullptr;
    auto* c = dynamic_cast<Component*>(handler);
    if (!c) return nullptr;
    engine.SafeCall(*c, hook, [&] { fn(*handler); });
    return c;
}

Entity* EntityOf(const Ref<Component>& c) {
    Component* p = c.Get();
    return p ? &p->GetEntity() : nullptr;
}

}  // namespace

EventSystem::EventSystem(Engine& engine) : engine_(engine) {
    // Asks for the input system up front, as EarlyUpdate reads it.
    engine.System<InputSystem>();
}

EventSystem& EventSystem::Current() {
    return Engine::Current().System<EventSystem>();
}

void EventSystem::Register(Canvas& canvas) {
    // Keeps a canvas from being listed twice. Registering again moves it to the end, which matters
    // when RootCanvases falls back on registration order.
    Unregister(canvas);
    canvases_.emplace_back(canvas);
}

void EventSystem::Unregister(Canvas& canvas) {
    // Entries of destroyed canvases are swept out along the way.
    std::erase_if(canvases_,
                  [&](const Ref<Canvas>& r) { return !r.Alive() || r.Raw() == &canvas; });
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> out;
    RootCanvases(false, out);
    return out;
}

void EventSystem::CanvasesInDrawOrder(std::vector<Canvas*>& out) const {
    RootCanvases(false, out);
}

std::vector<Canvas*> EventSystem::WorldCanvases() const {
    std::vector<Canvas*> out;
    RootCanvases(true, out);
    return out;
}

void EventSystem::WorldCanvases(std::vector<Canvas*>& out) const {
    RootCanvases(true, out);
}

void EventSystem::RootCanvases(bool worldSpace, std::vector<Canvas*>& out) const {
    // Keys and paths live in kept buffers, and the sort breaks ties by registration order
    // itself, so that drawing the UI every frame allocates nothing.
    keyed_.clear();
    // Holds the paths of all candidates back to back. Keys store offsets rather than pointers,
    // since the buffer may reallocate while it grows.
    paths_.clear();
    for (const Ref<Canvas>& r : canvases_)
        if (Canvas* c = r.Get(); c && c->IsActiveAndEnabled() && c->IsRootCanvas() &&
                                 (c->renderMode == Canvas::RenderMode::WorldSpace) == worldSpace) {
            const std::size_t start = AppendHierarchyPath(c->GetEntity(), engine_, paths_);
            keyed_.push_back({c, start, paths_.size() - start, keyed_.size()});
        }
    const std::vector<int>& paths = paths_;
    // sortingOrder decides first, then the hierarchy path, then the order of registration. Paths
    // compare like words: (0, 1) comes before its child (0, 1, 0), which comes before the sibling
    // (0, 2). The index makes the order total, so std::sort, which is not stable, still gives the
    // same result each time.
    std::sort(keyed_.begin(), keyed_.end(), [&paths](const Keyed& a, const Keyed& b) {
        if (a.canvas->sortingOrder != b.canvas->sortingOrder)
            return a.canvas->sortingOrder < b.canvas->sortingOrder;
        const auto pa = paths.begin() + std::ptrdiff_t(a.pathStart);
        const auto pb = paths.begin() + std::ptrdiff_t(b.pathStart);
        const auto ea = pa + std::ptrdiff_t(a.pathLength), eb = pb + std::ptrdiff_t(b.pathLength);
        if (std::lexicographical_compare(pa, ea, pb, eb)) return true;
        if (std::lexicographical_compare(pb, eb, pa, ea)) return false;
        return a.index < b.index;
    });
    out.clear();
    for (const Keyed& k : keyed_) out.push_back(k.canvas);
}

// Walks canvases and their graphics backwards from drawing order, so the first hit is the one on
// top. World-space canvases are not in the list. Callers that need just the target take the front
// element.
std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) const {
    std::vector<RaycastResult> hits;
    const std::vector<Canvas*> canvases = CanvasesInDrawOrder();
    for (auto c = canvases.rbegin(); c != canvases.rend(); ++c) {
        const std::vector<Graphic*> graphics = (*c)->GraphicsInDrawOrder();
        // The index is signed so that the loop can end below zero, and an empty list is skipped.
        for (int i = static_cast<int>(graphics.size()) - 1; i >= 0; --i)
            if (graphics[i]->Raycast(screenPoint))
                hits.push_back(RaycastResult{Ref<Graphic>(graphics[i]), Ref<Canvas>(*c),
                                             (*c)->sortingOrder, i, screenPoint});
    }
    return hits;
}

bool EventSystem::IsPointerOverUi(int pointerId) const {
    const InputSystem* in = engine_.FindSystem<InputSystem>();
    if (!in) return false;
    // Any negative id means the mouse; a touch id that is not among the current touches gives
    // false.
    if (pointerId < 0) return !RaycastAll(in->MousePosition()).empty();
    for (const Touch& t : in->Touches())
        if (t.fingerId == pointerId) return !RaycastAll(t.position).empty();
    return false;
}

const PointerEventData* EventSystem::Pointer(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Gives data only while the pointer is pressed; a hovering mouse has an entry but yields null.
    return it != pointers_.end() && it->second.down ? &it->second.data : nullptr;
}

void EventSystem::EarlyUpdate() {
    if (!sendPointerEvents) {
        // Switching events off in the middle of a press still ends it for the handlers, as a
        // cancel without click or drop.
        ReleaseAll();
        return;
    }
    InputSystem& in = engine_.System<InputSystem>();
    // Handlers may inject input; that only queues, so this frame's touches stay as they are.
    for (const Touch& t : in.Touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
                Process(t.fingerId, t.position, Phase::Press);
                break;
            case TouchPhase::Moved:
                Process(t.fingerId, t.position, Phase::Move);
                break;
            // A resting finger is not raycast again, so its hover target stays as it was until the
            // next move.
            case TouchPhase::Stationary:
                break;
            case TouchPhase::Ended:
                Process(t.fingerId, t.position, Phase::Release);
                break;
            case TouchPhase::Canceled:
                Process(t.fingerId, t.position, Phase::Cancel);
                break;
        }
    }
    // When the mouse simulates touches it is left out here, so that one click is not handled
    // twice.
    if (!in.mouseSimulatesTouch && in.MousePresent()) {
        const Vector2 pos = in.MousePosition();
        if (in.MouseButtonDown(0))
            Process(-1, pos, Phase::Press);
        else if (in.MouseButton(0))
            Process(-1, pos, Phase::Move);
        else if (in.MouseButtonUp(0))
            Process(-1, pos, Phase::Release);
        else
            Process(-1, pos, Phase::Hover);
    }
}

void EventSystem::Process(int id, Vector2 position, Phase phase) {
    PointerState& p = pointers_[id];
    p.data.pointerId = id;
    // The first sighting takes the position as its own previous one, so delta starts at zero
    // instead of jumping from the origin.
    if (!p.seen) {
        p.seen = true;
        p.data.position = position;
    }
    p.data.delta = position - p.data.position;
    p.data.position = position;
    // One raycast serves the whole event. Handlers may change the hierarchy, but the later steps
    // still work from this result.
    const std::vector<RaycastResult> hits = RaycastAll(position);
    p.data.pointerCurrentRaycast = hits.empty() ? RaycastResult{} : hits.front();

    switch (phase) {
        case Phase::Press:
            // A press that arrives while the pointer is still down first cancels the old one, so
            // its handlers get their up and end-drag calls before the new press begins.
            if (p.down) Release(p, true);
            Hover(p);
            Press(p);
            break;
        case Phase::Move:
            Hover(p);
            if (p.down && p.data.delta != Vector2(0)) Move(p);
            break;
        case Phase::Hover:
            Hover(p);
            break;
        case Phase::Release:
        case Phase::Cancel:
            if (p.down) Release(p, phase == Phase::Cancel);
            // A finger is gone once lifted, so it leaves what it hovered and its state is dropped.
            // The mouse entry stays, keeping its hover and click count. p refers to the erased
            // entry and must not be used after this.
            if (id >= 0) {
                if (Entity* h = EntityOf(p.hovered))
                    Deliver(engine_, OwnHandler<IPointerExitHandler>(h), "OnPointerExit",
                            [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
                pointers_.erase(id);
            }
            break;
    }
}

// Compares the components that handle the enter event, not the graphics that were hit, so moving
// between two graphics with the same handler sends nothing. The old target gets its exit before
// the new one gets its enter.
void EventSystem::Hover(PointerState& p) {
    Entity* target = EntityOf(p.data.pointerCurrentRaycast);
    auto* enter = FindEventHandler<IPointerEnterHandler>(target);
    Component* now = dynamic_cast<Component*>(enter);
    if (now == p.hovered.Get()) return;
    if (Entity* old = EntityOf(p.hovered))
        Deliver(engine_, OwnHandler<IPointerExitHandler>(old), "OnPointerExit",
                [&](IPointerExitHandler& x) { x.OnPointerExit(p.data); });
    // Stored even when null, so that leaving all handlers is reported once.
    p.hovered = Ref<Component>(now);
    Deliver(engine_, enter, "OnPointerEnter",
            [&](IPointerEnterHandler& x) { x.OnPointerEnter(p.data); });
}

void EventSystem::Press(PointerState& p) {
    PointerEventData& d = p.data;
    p.down = true;
    d.delta = Vector2(0);
    d.pressPosition = d.position;
    d.dragging = false;
    d.eligibleForClick = true;
    d.pointerPressRaycast = d.pointerCurrentRaycast;
    Entity* target = EntityOf(d.pointerCurrentRaycast);
    // Found before the down handler runs, which may change the hierarchy.
    Component* drag = dynamic_cast<Component*>(FindEventHandler<IDragHandler>(target));
    Component* click = dynamic_cast<Component*>(FindEventHandler<IPointerClickHandler>(target));
    d.pointerDrag = Ref<Component>(drag);
    // Cleared so that the down handler does not see the owner of an earlier press.
    d.pointerPress = Ref<Component>();
    Component* press =
        Deliver(engine_, FindEventHandler<IPointerDownHandler>(target), "OnPointerDown",
                [&](IPointerDownHandler& h) { h.OnPointerDown(d); });
    // The component that took the down event owns the press; without one, the click handler does.
    // Release compares against this owner's entity, so a down handler on a different entity than
    // the click handler means no click.
    d.pointerPress = Ref<Component>(press ? press : click);
}

void EventSystem::Move(PointerState& p) {
    PointerEventData& d = p.data;
    Entity* dragEntity = EntityOf(d.pointerDrag);
    if (!dragEntity) return;
    if (!d.dragging) {
        // Measured from where the press began, not from the last frame. With a threshold of 10,
        // three moves of 4 along a line start the drag on the third, at 12.
        if (glm::length(d.position - d.pressPosition) < dragThreshold) return;
        d.dragging = true;
        Deliver(engine_, OwnHandler<IBeginDragHandler>(dragEntity), "OnBeginDrag",
                [&](IBeginDragHandler& h) { h.OnBeginDrag(d); });
        // A drag taken over by another element ends the press: no click will follow.
        if (EntityOf(d.pointerPress) != dragEntity) {
            if (Entity* pressEntity = EntityOf(d.pointerPress))
                Deliver(engine_, OwnHandler<IPointerUpHandler>(pressEntity), "OnPointerUp",
                        [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
            d.eligibleForClick = false;
            d.pointerPress = Ref<Component>();
        }
    }
    // Looked up again because the begin handler may have destroyed or disabled the drag target.
    // The frame that begins a drag also sends its first OnDrag.
    if (auto* h = dynamic_cast<IDragHandler*>(d.pointerDrag.Get());
        h && d.pointerDrag->IsActiveAndEnabled())
        Deliver(engine_, h, "OnDrag", [&](IDragHandler& x) { x.OnDrag(d); });
}

// Ends a press in a fixed order: up, click, drop, end drag. A cancel leaves out click and drop but
// still sends up and end drag, so handlers can undo what they began. down is cleared first, so
// Pointer already returns null inside these handlers.
void EventSystem::Release(PointerState& p, bool canceled) {
    PointerEventData& d = p.data;
    p.down = false;
    Entity* pressEntity = EntityOf(d.pointerPress);
    if (pressEntity)
        Deliver(engine_, OwnHandler<IPointerUpHandler>(pressEntity), "OnPointerUp",
                [&](IPointerUpHandler& h) { h.OnPointerUp(d); });
    Entity* target = EntityOf(d.pointerCurrentRaycast);
    if (!canceled && d.eligibleForClick && pressEntity) {
        auto* click = FindEventHandler<IPointerClickHandler>(target);
        auto* clickComponent = dynamic_cast<Component*>(click);
        // The click counts only if the handler found under the release point sits on the entity
        // that owns the press; letting go elsewhere gives none.
        if (clickComponent && &clickComponent->GetEntity() == pressEntity) {
            const float now = static_cast<float>(engine_.Clock().unscaledTime);
            // The gap is taken from the previous click, on unscaled time so that the time scale
            // has no effect. After a first click at 1.0, one at 1.2 counts 2, and one at 1.6
            // starts again at 1.
            d.clickCount = now - d.clickTime < 0.3f ? d.clickCount + 1 : 1;
            d.clickTime = now;
            Deliver(engine_, click, "OnPointerClick",
                    [&](IPointerClickHandler& h) { h.OnPointerClick(d); });
        }
    }
    if (d.dragging) {
        if (!canceled)
            Deliver(engine_, FindEventHandler<IDropHandler>(target), "OnDrop",
                    [&](IDropHandler& h) { h.OnDrop(d); });
        if (Entity* dragEntity = EntityOf(d.pointerDrag))
            Deliver(engine_, OwnHandler<IEndDragHandler>(dragEntity), "OnEndDrag",
                    [&](IEndDragHandler& h) { h.OnEndDrag(d); });
    }
    // The press is forgotten, while clickTime and clickCount stay for the next click to compare
    // with.
    d.dragging = false;
    d.eligibleForClick = false;
    d.pointerPress = Ref<Component>();
    d.pointerDrag = Ref<Component>();
}

void EventSystem::ReleaseAll() {
    // Ids are gathered first because Release runs handlers, and no iterator into pointers_ should
    // be held while they run.
    std::vector<int> ids;
    for (auto& [id, p] : pointers_)
        if (p.down) ids.push_back(id);
    for (int id : ids) Release(pointers_[id], true);
}

}  // namespace platform
