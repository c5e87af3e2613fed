/*
 * Checks the exact wording of the framework's error lines: the shared opening, the sentence about
 * missing references and the word that replaces an absent message. The fixture announces the
 * opening as an expected error, and Errors reads back the complete lines for comparison.
 */
#include <gtest/gtest.h>

#include "frontline/Log.h"
#include "platform/core/Entity.h"
#include "platform/core/Scene.h"
#include "support/EngineFixture.h"

namespace Solvane::Frontline {
// A framework component that needs a reference, to name in the line.
class NeedsATarget : public platform::Component {};
}  // namespace Solvane::Frontline

namespace {

using namespace Solvane::Frontline;

class FrameworkLogTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        ExpectError("You have been warned that: ");
    }
    std::vector<std::string> Errors() const { return log_->Messages(platform::LogLevel::Error); }
};

TEST_F(FrameworkLogTest, AMissingReferenceNamesTheClassWithoutNamespacesAndTheEntity) {
    platform::Entity& e = engine().ActiveScene().CreateEntity("Player");
    // The class is declared in Solvane::Frontline, yet the expected line holds the bare
    // "NeedsATarget".
    Log::ReferenceError(&e.AddComponent<NeedsATarget>(), &e);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_EQ(Errors()[0],
              "You have been warned that: Component NeedsATarget on GameObject Player has "
              "missing references, and will not correctly function. Please fix this so the "
              "component can work properly!");
}

TEST_F(FrameworkLogTest, AnAbsentOrSingleSpaceMessageReadsNull) {
    Log::kill(static_cast<const char*>(nullptr));
    Log::kill(" ");
    // Two spaces are an ordinary message and pass through unchanged: the expected line ends in
    // three spaces, one from the opening and two from here.
    Log::kill("  ");
    const std::vector<std::string> expected = {"You have been warned that: Null",
                                               "You have been warned that: Null",
                                               "You have been warned that:   "};
    EXPECT_EQ(Errors(), expected);
}

}  // namespace
