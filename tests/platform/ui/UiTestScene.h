/*
 * Shared scaffolding for the UI tests: a fixture with a canvas of known size, helpers that place
 * elements by pixel, and a probe that turns pointer events into strings. A test builds elements,
 * adds probes, injects input and runs frames; the probes append to the fixture's journal, and Take
 * hands over the lines and clears it.
 */
#pragma once
#include <string>
#include <vector>

#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "platform/core/Screen.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineFixture.h"

namespace ui_test {

using namespace platform;

/// Writes every pointer event it gets into a shared journal as "<name>:<event>", followed by
/// "#<pointer id>" for pointers other than finger 1.
class Probe : public Component,
              public IPointerDownHandler,
              public IPointerUpHandler,
              public IPointerClickHandler,
              public IBeginDragHandler,
              public IDragHandler,
              public IEndDragHandler {
  public:
    // The journal is borrowed, not owned. Probes given the same one write into a single list,
    // which is what makes the order of events across elements comparable.
    explicit Probe(std::vector<std::string>* journal) : journal_(journal) {}
    void OnPointerDown(const PointerEventData& e) override { Note("down", e); }
    void OnPointerUp(const PointerEventData& e) override { Note("up", e); }
    void OnPointerClick(const PointerEventData& e) override { Note("click", e); }
    void OnBeginDrag(const PointerEventData& e) override { Note("begin", e); }
    void OnDrag(const PointerEventData& e) override { Note("drag", e); }
    void OnEndDrag(const PointerEventData& e) override { Note("end", e); }
    // Overwritten by each event of any kind, so read it right after the frame of interest.
    Vector2 lastDelta{0};

  private:
    // Gives "Pad:drag" for finger 1, "Look:drag#3" for finger 3 and "Button:down#-1" for the
    // mouse.
    void Note(const char* what, const PointerEventData& e) {
        lastDelta = e.delta;
        std::string line = Name() + ":" + what;
        if (e.pointerId != 1) line.append("#").append(std::to_string(e.pointerId));
        journal_->push_back(std::move(line));
    }
    std::vector<std::string>* journal_;
};

/// A 1280 x 720 screen with a canvas of scale 1, so canvas units are pixels.
class UiFixture : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        // Must come first, as MakeCanvas needs the engine's active scene.
        EngineFixture::SetUp();
        Screen::SetSize(1280, 720);
        canvas = &MakeCanvas("Canvas", 0);
    }

    Canvas& MakeCanvas(const std::string& name, int sortingOrder) {
        Entity& e = engine().ActiveScene().CreateEntity(name);
        Canvas& c = e.AddComponent<Canvas>();
        c.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
        c.sortingOrder = sortingOrder;
        return c;
    }

    /// A child element of parent: an image covering (x, y, w, h) in pixels from the bottom left
    /// of a full-screen parent.
    Entity& Element(Entity& parent, const std::string& name, float x, float y, float w, float h) {
        Entity& e = parent.CreateChild(name);
        RectTransform& rt = e.AddComponent<RectTransform>();
        // With both anchors on the parent's lower left corner, sizeDelta is the size and the
        // position is the offset from that corner. For nested elements the offsets add up: (10,
        // 10) inside a panel at (100, 100) lands on (110, 110).
        rt.anchorMin = rt.anchorMax = Vector2(0);
        rt.pivot = Vector2(0);
        rt.anchoredPosition = Vector2(x, y);
        rt.sizeDelta = Vector2(w, h);
        e.AddComponent<Image>();
        return e;
    }

    Probe& AddProbe(Entity& e) { return e.AddComponent<Probe>(&journal); }

    void Tap(int finger, Vector2 at) {
        // Both halves of the tap are injected before any frame runs, so the input code has to keep
        // a touch that begins and ends between two frames.
        Input::InjectTouchBegin(finger, at);
        Input::InjectTouchEnd(finger, at);
        Frames(2);
    }

    std::vector<std::string> Take() { return std::exchange(journal, {}); }

    Canvas* canvas = nullptr;
    // Probes hold the address of this member. Take swaps the contents and not the object, so they
    // stay valid after it.
    std::vector<std::string> journal;
};

using Strings = std::vector<std::string>;

}  // namespace ui_test
