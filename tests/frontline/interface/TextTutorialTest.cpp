// The help text: the prompt from creation on, the full text only while the tutorial-text input
// is held, and back to the prompt when it is let go.
#include <gtest/gtest.h>

#include "HudKit.h"
#include "frontline/interface/TextTutorial.h"
#include "platform/core/Entity.h"

namespace {

using namespace hud_test;
using Solvane::Frontline::Interface::TextTutorial;

class HelpText : public HudFixture {
  protected:
    TextTutorial& Make() {
        MakePlayer();
        platform::Scene& s = engine().ActiveScene();
        prompt = &s.CreateEntity("Prompt");
        prompt->SetActive(false);
        full = &s.CreateEntity("Full Text");  // both the wrong way round before creation
        platform::Entity& e = s.CreateEntity("Help");
        e.SetActive(false);
        TextTutorial& help = e.AddComponent<TextTutorial>();
        help.textPrompt = platform::Ref<platform::Entity>(*prompt);
        help.textTutorial = platform::Ref<platform::Entity>(*full);
        e.SetActive(true);  // created in the scene: its creation hook runs now
        return help;
    }
    platform::Entity* prompt = nullptr;
    platform::Entity* full = nullptr;
};

TEST_F(HelpText, shows_the_full_text_exactly_while_the_input_is_held) {
    Make();
    EXPECT_TRUE(prompt->ActiveSelf());
    EXPECT_FALSE(full->ActiveSelf());

    player.character->tutorialText = true;
    Tick();
    EXPECT_FALSE(prompt->ActiveSelf());
    EXPECT_TRUE(full->ActiveSelf());

    player.character->tutorialText = false;
    Tick();
    EXPECT_TRUE(prompt->ActiveSelf());
    EXPECT_FALSE(full->ActiveSelf());
}

}  // namespace
