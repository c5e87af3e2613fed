/*
 * Injected touches and mouse input are run through engine frames, and the tests check which
 * components hear about them and in what order. Most tests lay out elements at known pixels,
 * attach probes that write to the fixture's journal, inject input, advance with Frames and compare
 * what Take returns. Since Take also empties the journal, each comparison covers just the events
 * since the one before. The button tests count listener calls or read the tinted colour instead,
 * and the hover tests use a journal-writing component of their own.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace ui_test {
namespace {

// Both anonymous namespace blocks in this file use this fixture, so the hover test at the end
// joins the same suite.
class EventRouting : public UiFixture {};

TEST_F(EventRouting, ThePressGoesToTheTopmostTargetAndBubblesToTheFirstHandler) {
    Entity& root = canvas->GetEntity();
    Entity& back = Element(root, "Back", 0, 0, 400, 400);
    Entity& front = Element(root, "Front", 100, 100, 200, 200);  // later sibling: drawn on top
    Entity& icon = Element(front, "Icon", 150, 150, 50, 50);     // no handler of its own
    AddProbe(back);
    AddProbe(front);

    // Front spans 100 to 300 on both axes and lies inside Back, so (160, 160) is over both and
    // (50, 50) is over Back alone. Back hears nothing of the first tap: the first handler found
    // takes the event and it goes no further.
    Tap(1, {160, 160});
    EXPECT_EQ(Take(), (Strings{"Front:down", "Front:up", "Front:click"}));
    Tap(1, {50, 50});
    EXPECT_EQ(Take(), (Strings{"Back:down", "Back:up", "Back:click"}));

    icon.GetComponent<Image>()->raycastTarget = false;
    front.GetComponent<Image>()->raycastTarget = false;
    Tap(1, {160, 160});
    EXPECT_EQ(Take(), (Strings{"Back:down", "Back:up", "Back:click"}))
        << "non-targets let it through";

    // The raycast leaves out graphics whose raycastTarget is off, rather than listing them as hits
    // that are later skipped. Back is therefore the single hit, although Front still lies above
    // it.
    const auto hits = EventSystem::Current().RaycastAll({160, 160});
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].graphic.Raw(), back.GetComponent<Image>());
}

// The component has no press handler, so this pins down that a click doesn't depend on someone
// having handled the press first.
TEST_F(EventRouting, AComponentThatOnlyHandlesClicksGetsATapAsAClick) {
    // A menu tile: a panel that takes clicks and an icon on it that takes nothing.
    struct ClickOnly : Component, IPointerClickHandler {
        int clicks = 0;
        void OnPointerClick(const PointerEventData&) override { ++clicks; }
    };
    Entity& panel = Element(canvas->GetEntity(), "Panel", 100, 100, 200, 100);
    Element(panel, "Icon", 10, 10, 50, 50);
    auto& tile = panel.AddComponent<ClickOnly>();
    Frames(1);
    // Panel covers x 100 to 300 and y 100 to 200. Icon is placed relative to Panel, so it covers
    // 110 to 160 on both axes: (250, 170) misses it and (120, 120) hits it.
    Tap(1, Vector2(250, 170));  // the panel itself
    EXPECT_EQ(tile.clicks, 1);
    Tap(1, Vector2(120, 120));  // the icon: the click goes up to the panel
    EXPECT_EQ(tile.clicks, 2);
}

TEST_F(EventRouting, ACanvasOfHigherSortingOrderIsOnTopWhateverItsPlace) {
    Canvas& overlay = MakeCanvas("Overlay", 5);
    Canvas& late = MakeCanvas("Late", 0);  // after "Canvas" in the hierarchy, same order
    AddProbe(Element(overlay.GetEntity(), "Popup", 0, 0, 100, 100));
    AddProbe(Element(canvas->GetEntity(), "Hud", 0, 0, 100, 100));
    AddProbe(Element(late.GetEntity(), "Later", 0, 0, 100, 100));

    // Hits come front to back. Popup leads through its order of 5; Later and Hud tie at 0, and the
    // canvas that comes later in the hierarchy wins the tie.
    const auto hits = EventSystem::Current().RaycastAll({50, 50});
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].graphic->Name(), "Popup");
    EXPECT_EQ(hits[1].graphic->Name(), "Later");
    EXPECT_EQ(hits[2].graphic->Name(), "Hud");

    // Changing the order on a live canvas counts for the next press: at -1 the overlay falls
    // behind both canvases of order 0, so Later becomes the topmost.
    overlay.sortingOrder = -1;
    Tap(1, {50, 50});
    EXPECT_EQ(Take(), (Strings{"Later:down", "Later:up", "Later:click"}));
}

TEST_F(EventRouting, DragsAndTheReleaseStayWithThePressedTarget) {
    Entity& root = canvas->GetEntity();
    AddProbe(Element(root, "Pad", 0, 0, 100, 100));
    AddProbe(Element(root, "Other", 500, 0, 100, 100));
    // The threshold is a distance in pixels from the press. The first move covers 3, which is
    // under 5, and the second about 500, so the drag starts there.
    EventSystem::Current().dragThreshold = 5;

    Input::InjectTouchBegin(1, {50, 50});
    Frames(1);
    Input::InjectTouchMove(1, {53, 50});  // under the threshold: no drag yet
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"Pad:down"}));
    Input::InjectTouchMove(1, {550, 40});  // far away, over Other
    Frames(1);
    // Crossing the threshold gives the begin and the first drag in the same frame. Both go to Pad
    // although the finger is over Other, because the press fixes the target until the release.
    EXPECT_EQ(Take(), (Strings{"Pad:begin", "Pad:drag"}));
    Input::InjectTouchEnd(1, {560, 40});
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"Pad:up", "Pad:end"})) << "released over Other: no click";
}

TEST_F(EventRouting, DragDeltasAreTheMovementSinceTheLastEvent) {
    Probe& pad = AddProbe(Element(canvas->GetEntity(), "Pad", 0, 0, 300, 300));
    // With a threshold of 0 the first move already starts the drag, so its full distance shows up
    // in the delta.
    EventSystem::Current().dragThreshold = 0;
    Input::InjectTouchBegin(1, {10, 10});
    Frames(1);
    Input::InjectTouchMove(1, {30, 15});
    Frames(1);
    // The probe keeps the delta of the latest event. From (10, 10) to (30, 15) is (20, 5); the
    // next move is measured from (30, 15), not from the press, which gives (1, 10).
    EXPECT_EQ(pad.lastDelta, Vector2(20, 5));
    Input::InjectTouchMove(1, {31, 25});
    Frames(1);
    EXPECT_EQ(pad.lastDelta, Vector2(1, 10));
    EXPECT_EQ(Take(), (Strings{"Pad:down", "Pad:begin", "Pad:drag", "Pad:drag"}));
}

TEST_F(EventRouting, TwoFingersAtOnceEachKeepTheirOwnTarget) {
    Entity& root = canvas->GetEntity();
    AddProbe(Element(root, "Stick", 0, 0, 300, 300));
    AddProbe(Element(root, "Look", 640, 0, 640, 720));
    EventSystem::Current().dragThreshold = 0;

    // Finger ids other than 1 are used so that the journal tags each line with its pointer, which
    // shows whose event it was.
    Input::InjectTouchBegin(2, {100, 100});
    Input::InjectTouchBegin(3, {900, 300});
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"Stick:down#2", "Look:down#3"}));
    Input::InjectTouchMove(2, {120, 100});
    Input::InjectTouchMove(3, {950, 320});
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"Stick:begin#2", "Stick:drag#2", "Look:begin#3", "Look:drag#3"}));
    // The end of finger 3 is injected before the move of finger 2, yet the expected journal has
    // finger 2 first: events within a frame are grouped by pointer, not by the order of injection.
    Input::InjectTouchEnd(3, {950, 320});
    Input::InjectTouchMove(2, {130, 100});
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"Stick:drag#2", "Look:up#3", "Look:click#3", "Look:end#3"}))
        << "dragged and released on the same element: still a click";
    // A touch pointer exists only while its finger is down, so the lookup gives null for the
    // released finger 3 but still finds finger 2.
    EXPECT_NE(EventSystem::Current().Pointer(2), nullptr);
    EXPECT_EQ(EventSystem::Current().Pointer(3), nullptr);
    // The finger is still over Stick at (130, 100), so a normal release here would have clicked.
    // The cancel still sends up and end, which lets a handler drop its pressed or dragging state.
    Input::InjectTouchCancel(2);
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"Stick:up#2", "Stick:end#2"})) << "a canceled touch never clicks";
}

TEST_F(EventRouting, TheMouseIsPointerMinusOne) {
    AddProbe(Element(canvas->GetEntity(), "Button", 0, 0, 100, 100));
    Input::InjectMouseMove({20, 20});
    Input::InjectMouseButton(0, true);
    Frames(1);
    Input::InjectMouseButton(0, false);
    Frames(1);
    EXPECT_EQ(Take(), (Strings{"Button:down#-1", "Button:up#-1", "Button:click#-1"}));
    // Unlike a touch, the mouse still has a position after the button is released, so it counts as
    // over the UI until it moves off the element.
    EXPECT_TRUE(EventSystem::Current().IsPointerOverUi(-1));
    Input::InjectMouseMove({700, 700});
    Frames(1);
    EXPECT_FALSE(EventSystem::Current().IsPointerOverUi(-1));
}

// Each case changes one condition around a clickable button and says whether it still fires.
struct ButtonCase {
    // Also becomes the test's name suffix, so it must be unique and made of letters, digits and
    // underscores.
    const char* name;
    // A plain function pointer, so the lambdas in the table can't capture anything; all they may
    // change comes in as arguments.
    void (*setup)(Button& button, CanvasGroup& outer, CanvasGroup& inner);
    bool fires;
    // GoogleTest finds this overload by argument lookup and prints the case name instead of the
    // raw bytes of the struct.
    friend void PrintTo(const ButtonCase& c, std::ostream* os) { *os << c.name; }
};

// The groups are nested, outer around inner around the button. Each row starts from a fresh scene
// with everything enabled, so what its lambda sets is the only difference from the first row.
const ButtonCase kButtonCases[] = {
    {"an_enabled_interactable_button_fires", [](Button&, CanvasGroup&, CanvasGroup&) {}, true},
    {"a_disabled_button_ignores_clicks",
     [](Button& b, CanvasGroup&, CanvasGroup&) { b.SetEnabled(false); }, false},
    {"a_button_that_is_not_interactable_ignores_clicks",
     [](Button& b, CanvasGroup&, CanvasGroup&) { b.interactable = false; }, false},
    {"an_outer_group_that_is_not_interactable_stops_it",
     [](Button&, CanvasGroup& outer, CanvasGroup&) { outer.interactable = false; }, false},
    {"a_group_that_ignores_its_parents_frees_it",
     [](Button&, CanvasGroup& outer, CanvasGroup& inner) {
         outer.interactable = false;
         // Cuts the chain at the inner group: the button then answers to inner alone, which is
         // still interactable, and outer's setting no longer reaches it.
         inner.ignoreParentGroups = true;
     },
     true},
    {"a_disabled_group_has_no_say",
     [](Button&, CanvasGroup& outer, CanvasGroup&) {
         outer.interactable = false;
         outer.SetEnabled(false);
     },
     true},
    {"a_group_that_does_not_block_raycasts_lets_the_tap_pass",
     [](Button&, CanvasGroup&, CanvasGroup& inner) { inner.blocksRaycasts = false; }, false},
};

// The fixture already brings in the GoogleTest base class, so the parameter comes from
// WithParamInterface; TestWithParam would add that base a second time.
class ButtonConditions : public UiFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(ButtonConditions, DecideWhetherAClickFires) {
    Entity& panel = Element(canvas->GetEntity(), "Panel", 0, 0, 400, 400);
    CanvasGroup& outer = panel.AddComponent<CanvasGroup>();
    // Takes the panel's own image out of the raycast, so the button's image is the one element a
    // tap at (50, 30) can hit.
    panel.GetComponent<Image>()->raycastTarget = false;
    Entity& holder = panel.CreateChild("Holder");
    CanvasGroup& inner = holder.AddComponent<CanvasGroup>();
    Entity& be = Element(holder, "Button", 10, 10, 100, 50);
    Button& button = be.AddComponent<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    // Runs after the whole hierarchy exists and before any input, so the condition is in place
    // when the tap is routed.
    GetParam().setup(button, outer, inner);

    Tap(1, {50, 30});
    EXPECT_EQ(clicks, GetParam().fires ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ButtonConditions, ::testing::ValuesIn(kButtonCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EventRouting, AClickNeedsTheReleaseOnThePressedButtonAndListenersCanBeRemoved) {
    Entity& root = canvas->GetEntity();
    Button& a = Element(root, "A", 0, 0, 100, 100).AddComponent<Button>();
    Element(root, "B", 200, 0, 100, 100).AddComponent<Button>();
    int clicks = 0;
    // The two listeners add 1 and 10, so the total tells which of them ran: 11 means both, a
    // further 10 means just the second.
    auto id = a.onClick.AddListener([&] { ++clicks; });
    a.onClick.AddListener([&] { clicks += 10; });

    Input::InjectTouchBegin(1, {50, 50});
    Frames(1);
    // B is a button too, but it never saw the press, so the release over it clicks neither of the
    // two.
    Input::InjectTouchEnd(1, {250, 50});
    Frames(1);
    EXPECT_EQ(clicks, 0) << "released over another button";

    Tap(1, {50, 50});
    EXPECT_EQ(clicks, 11);
    // Removal goes by the id that AddListener returned and leaves the other listener in place: 11
    // + 10 = 21. After RemoveAllListeners the next tap leaves the total at 21.
    a.onClick.RemoveListener(id);
    Tap(1, {50, 50});
    EXPECT_EQ(clicks, 21);
    a.onClick.RemoveAllListeners();
    Tap(1, {50, 50});
    EXPECT_EQ(clicks, 21);
}

TEST_F(EventRouting, AButtonTintsItsGraphicByStateWithoutLosingTheAuthoredColour) {
    Entity& e = Element(canvas->GetEntity(), "A", 0, 0, 100, 100);
    Image& image = *e.GetComponent<Image>();
    image.color = Color(0.2f, 0.4f, 0.8f, 1);
    Button& button = e.AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(image);
    button.pressedColor = Color(0.5f, 0.5f, 0.5f, 1);
    Frames(1);

    Input::InjectTouchBegin(1, {50, 50});
    Frames(1);
    // The tint multiplies the authored colour channel by channel: 0.2 * 0.5 = 0.1 for red and 0.8
    // * 0.5 = 0.4 for blue.
    const Color pressed = image.EffectiveColor();
    EXPECT_NEAR(pressed.r, 0.1f, 1e-5f);
    EXPECT_NEAR(pressed.b, 0.4f, 1e-5f);
    Input::InjectTouchEnd(1, {50, 50});
    Frames(1);
    // The tint is held apart from image.color. If it were written into the colour, repeated
    // presses would darken the image step by step and the authored value would be lost.
    EXPECT_EQ(image.color, Color(0.2f, 0.4f, 0.8f, 1));
    EXPECT_EQ(image.EffectiveColor(), Color(0.2f, 0.4f, 0.8f, 1));
}

TEST_F(EventRouting, ADestroyedPressTargetIsSkippedSafely) {
    Entity& pad = Element(canvas->GetEntity(), "Pad", 0, 0, 100, 100);
    AddProbe(pad);
    Input::InjectTouchBegin(1, {50, 50});
    Frames(1);
    // The finger is still down when its target goes away. The event system must notice that the
    // remembered target is gone, so that the later move and end reach nobody and the journal holds
    // just the first down.
    Destroy(pad);
    Frames(1);
    Input::InjectTouchMove(1, {80, 80});
    Input::InjectTouchEnd(1, {80, 80});
    Frames(2);
    EXPECT_EQ(Take(), (Strings{"Pad:down"}));
}

}  // namespace
}  // namespace ui_test

namespace ui_test {
namespace {

// Handles nothing but enter and exit. The journal is borrowed from the fixture and must outlive
// the component.
class Hover : public Component, public IPointerEnterHandler, public IPointerExitHandler {
  public:
    explicit Hover(std::vector<std::string>* journal) : journal_(journal) {}
    void OnPointerEnter(const PointerEventData&) override {
        journal_->push_back(Name() + ":enter");
    }
    void OnPointerExit(const PointerEventData&) override { journal_->push_back(Name() + ":exit"); }

  private:
    std::vector<std::string>* journal_;
};

TEST_F(EventRouting, TheMouseEntersAndLeavesElementsAsItMoves) {
    Entity& panel = Element(canvas->GetEntity(), "Panel", 0, 0, 400, 400);
    panel.AddComponent<Hover>(&journal);
    Element(panel, "Child", 0, 0, 100, 100);  // inside the panel: no new enter
    Element(canvas->GetEntity(), "Other", 500, 0, 100, 100).AddComponent<Hover>(&journal);

    // The four stops are Panel, Child, Other and empty space. Going from Panel to Child writes
    // nothing because the mouse is still inside Panel's subtree. Each stop gets its own frame so
    // that it is processed separately, and the exit comes before the enter when both fall in one
    // frame.
    for (Vector2 p : {Vector2(300, 300), Vector2(50, 50), Vector2(550, 50), Vector2(900, 500)}) {
        Input::InjectMouseMove(p);
        Frames(1);
    }
    EXPECT_EQ(Take(), (Strings{"Panel:enter", "Panel:exit", "Other:enter", "Other:exit"}));
}

}  // namespace
}  // namespace ui_test
