// The interaction prompt: shown with the looked-at object's text in capitals, hidden when the
// look meets nothing, and left as it was while the interactor may not interact.
#include <gtest/gtest.h>

#include "HudKit.h"
#include "frontline/Interactable.h"
#include "frontline/InteractorBehaviour.h"
#include "frontline/interface/TextInteraction.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorControllerBuilder.h"
#include "platform/ui/Text.h"

namespace {

using namespace hud_test;
using Solvane::Frontline::Interface::TextInteraction;

class Door : public Interactable {
  public:
    void Interact(platform::Entity&) override {}
};

// Every answer is a field except the hit result, which is always empty: the door's text has to
// come from GetInteractable alone.
class LookAhead : public InteractorBehaviour {
  public:
    bool canInteract = true;
    platform::Ref<Interactable> looked;
    bool CanInteract() override { return canInteract; }
    std::optional<platform::RaycastHit> GetHitResult() override { return std::nullopt; }
    Interactable* GetInteractable() override { return looked.Get(); }
};

struct PromptCase {
    const char* name;
    bool hasInteractor, canInteract, looksAtDoor;
    bool visible;      ///< the animator's "Visible" after the tick (it starts true)
    const char* text;  ///< the prompt after the tick (it starts "PREVIOUS")
};

void PrintTo(const PromptCase& c, std::ostream* os) {
    *os << c.name;
}

class Prompt : public HudFixture, public testing::WithParamInterface<PromptCase> {};

TEST_P(Prompt, FollowsWhatTheInteractorSees) {
    const PromptCase& c = GetParam();
    MakePlayer();
    // The door exists in every case; only the interactor's reference to it varies, so its mere
    // presence in the scene must not bring up the prompt.
    platform::Entity& door = engine().ActiveScene().CreateEntity("Door");
    // Mixed case on purpose, since text already in capitals could not show the conversion.
    door.AddComponent<Door>().interactionText = "Open the hatch";
    if (c.hasInteractor) {
        // Below the character, as the player's look-ahead sits on its camera.
        auto& look = player.character->GetEntity().CreateChild("Eye").AddComponent<LookAhead>();
        look.canInteract = c.canInteract;
        if (c.looksAtDoor) look.looked = door.GetComponent<Door>();
    }
    platform::Text* label = nullptr;
    auto& prompt = MakeElement<TextInteraction>("Prompt", [&label](platform::Entity& e) {
        // The animator goes on before the element, which looks for it on creation. The controller
        // declares the "Visible" parameter that the test sets and reads.
        e.AddComponent<platform::Animator>(
            platform::AnimatorControllerBuilder("Prompt").Bool("Visible").State("Idle").Build());
        label = &e.CreateChild("Text").AddComponent<platform::Text>();
        label->SetText("PREVIOUS");
    });
    prompt.textToModify = label;
    ASSERT_TRUE(prompt.animator) << "its own, taken on creation";
    prompt.animator->SetBool("Visible", true);

    Tick();
    // An interactor that cannot interact also looks at nothing here, yet the flag must stay true:
    // the permission outweighs the empty look, which alone would hide the prompt.
    EXPECT_EQ(prompt.animator->GetBool("Visible"), c.visible);
    // Hiding does not clear the label: with nothing looked at, the flag drops but the text is
    // still "PREVIOUS".
    EXPECT_EQ(label->GetText(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Looks, Prompt,
                         testing::Values(PromptCase{"an_interactable_shows_its_text_in_capitals",
                                                    true, true, true, true, "OPEN THE HATCH"},
                                         PromptCase{"nothing_to_interact_with_hides_it", true, true,
                                                    false, false, "PREVIOUS"},
                                         PromptCase{"an_interactor_that_cannot_interact_leaves_it",
                                                    true, false, false, true, "PREVIOUS"},
                                         PromptCase{"no_interactor_leaves_it", false, false, false,
                                                    true, "PREVIOUS"}),
                         CaseName<PromptCase>);

}  // namespace
