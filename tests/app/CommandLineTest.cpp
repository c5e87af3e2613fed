/*
 * Checks the parser of the program's arguments by feeding it argument lists and looking at the
 * result it returns. A result either lets the program run, with its options filled in, or stops it
 * with an exit status and a text: in error for a mistake, in output for help and version.
 * ParseArgs adds the program name and builds argv for the tests. Wrong command lines are rows of
 * one parameterised test; accepted ones have tests of their own, which also pin the defaults and
 * some of the largest values allowed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using app::CommandLine;
using app::CommandLineResult;

// Takes the arguments by value, so the name put in front changes only this copy. It has to go in
// before the c_str pointers are gathered, as inserting moves the strings, and args must outlive
// the Parse call that reads them. There is no null pointer after the last argument; argc alone
// marks the end.
CommandLineResult ParseArgs(std::vector<std::string> args) {
    args.insert(args.begin(), "spawnfield");
    std::vector<const char*> argv;
    for (const auto& a : args) argv.push_back(a.c_str());
    return CommandLine::Parse(static_cast<int>(argv.size()), argv.data());
}

struct RejectCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and has
    // to be unique in the list.
    const char* name;
    std::vector<std::string> args;
    // A piece the message must contain, such as the option at fault, the rejected value or the
    // range allowed.
    const char* errorMentions;
    friend void PrintTo(const RejectCase& c, std::ostream* os) { *os << c.name; }
};

class CommandLineRejects : public ::testing::TestWithParam<RejectCase> {};

// The message goes to error alone: output stays empty, so a caller can tell a mistake from a
// request for help.
TEST_P(CommandLineRejects, WithUsageStatusAndAMessage) {
    const CommandLineResult r = ParseArgs(GetParam().args);
    EXPECT_FALSE(r.run);
    EXPECT_EQ(r.exitCode, app::kExitUsage);
    EXPECT_NE(r.error.find(GetParam().errorMentions), std::string::npos) << r.error;
    EXPECT_NE(r.error.find("spawnfield --help"), std::string::npos) << "no usage hint: " << r.error;
    EXPECT_TRUE(r.output.empty());
}

// The rows probe the edges of what is allowed. 18446744073709551616 is 2^64, one more than a
// 64-bit seed holds, and 3000 and 2001 NPCs are each allowed but make 5001 together, one over the
// limit. Forms such as 0x10, inf and +5 are ones the C library's number readers can accept, so the
// parser has to refuse them itself. Other rows pair options that are fine alone, such as --seconds
// with --frames. A new row needs a fresh name, since the lambda turns it into the test's name.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CommandLineRejects,
    ::testing::Values(
        RejectCase{"an_unknown_option", {"--frobnicate"}, "--frobnicate"},
        RejectCase{"a_stray_positional_argument", {"demo/render"}, "demo/render"},
        RejectCase{"negative_seconds", {"--headless", "--seconds", "-1"}, "--seconds"},
        RejectCase{"seconds_that_are_not_a_number", {"--seconds", "soon"}, "soon"},
        RejectCase{"zero_frames", {"--frames", "0"}, "--frames"},
        RejectCase{"a_negative_seed", {"--seed", "-3"}, "--seed"},
        RejectCase{"a_seed_with_trailing_letters", {"--seed", "12x"}, "12x"},
        RejectCase{"a_zero_window_width", {"--width", "0"}, "--width"},
        RejectCase{"an_oversized_window_height", {"--height", "100000"}, "--height"},
        RejectCase{"a_scene_option_without_a_name", {"--scene"}, "--scene"},
        RejectCase{"an_empty_scene_name", {"--scene", ""}, "scene"},
        RejectCase{
            "fullscreen_and_windowed_together", {"--fullscreen", "--windowed"}, "--windowed"},
        RejectCase{"seconds_and_frames_together", {"--seconds", "1", "--frames", "5"}, "--frames"},
        RejectCase{
            "a_screenshot_without_a_window", {"--headless", "--screenshot", "a.png"}, "--headless"},
        RejectCase{"a_screenshot_timed_in_seconds",
                   {"--screenshot", "a.png", "--seconds", "2"},
                   "--frames"},
        RejectCase{"window_size_with_headless", {"--headless", "--width", "640"}, "--headless"},
        RejectCase{"a_hexadecimal_width", {"--width", "0x20"}, "0x20"},
        RejectCase{"hexadecimal_seconds", {"--seconds", "0x10"}, "0x10"},
        RejectCase{"seconds_that_are_infinite", {"--seconds", "inf"}, "inf"},
        RejectCase{"frames_with_a_plus_sign", {"--frames", "+5"}, "+5"},
        RejectCase{"frames_in_exponent_notation", {"--frames", "1e3"}, "1e3"},
        RejectCase{"a_seed_one_past_the_largest",
                   {"--seed", "18446744073709551616"},
                   "from 0 to 18446744073709551615"},
        RejectCase{"frames_past_a_long", {"--frames", "99999999999999999999"}, "--frames"},
        RejectCase{"an_empty_screenshot_path", {"--screenshot", ""}, "--screenshot"},
        RejectCase{"an_empty_data_folder", {"--data-dir", ""}, "--data-dir"},
        RejectCase{
            "an_unknown_npc_kind", {"--npcs", "Trooper=2,Dragon=5"}, "no NPC kind \"Dragon\""},
        RejectCase{"npc_kinds_named_in_the_wrong_case", {"--npcs", "trooper=5"}, "Trooper, Brute"},
        RejectCase{
            "an_npc_kind_without_a_count", {"--npcs", "Trooper"}, "\"Trooper\" is not Kind=N"},
        RejectCase{"an_empty_npc_count", {"--npcs", "Trooper="}, "from 1 to 5000"},
        RejectCase{"a_zero_npc_count", {"--npcs", "Howler=0"}, "from 1 to 5000"},
        RejectCase{"a_negative_npc_count", {"--npcs", "Howler=-3"}, "not \"-3\""},
        RejectCase{"an_npc_count_with_letters", {"--npcs", "Howler=12x"}, "not \"12x\""},
        RejectCase{"a_trailing_comma_in_npcs", {"--npcs", "Howler=2,"}, "is not Kind=N"},
        RejectCase{"more_npcs_than_a_crowd_holds",
                   {"--npcs", "Trooper=3000,Howler=2001"},
                   "at most 5000 NPCs"},
        RejectCase{"an_empty_npc_list", {"--npcs", ""}, "Kind=N"},
        RejectCase{"a_monkey_in_a_window", {"--monkey", "10"}, "--monkey needs --headless"},
        RejectCase{"zero_monkey_events", {"--headless", "--monkey", "0"}, "--monkey"},
        RejectCase{"a_monkey_timed_in_frames",
                   {"--headless", "--monkey", "10", "--frames", "5"},
                   "counts events"},
        RejectCase{"monkey_from_without_a_monkey",
                   {"--headless", "--monkey-from", "3"},
                   "--monkey-from needs --monkey"}),
    [](const auto& info) { return std::string(info.param.name); });

// A kind named twice is merged, so Scout=2,Scout=3 gives one group of 5. The vectors are compared
// whole, so the groups also have to keep the order of the text. 5000 is the limit itself and is
// accepted.
TEST(CommandLine, NpcsNameKindsAndCountsThatAddUpPerKind) {
    using Groups = std::vector<content::crowd::CrowdGroup>;
    const struct {
        const char* text;
        Groups groups;
    } cases[] = {
        {"Trooper=200", {{"Trooper", 200}}},
        {"Trooper=200,Howler=50,Paladin=1", {{"Trooper", 200}, {"Howler", 50}, {"Paladin", 1}}},
        {"Scout=2,Scout=3", {{"Scout", 5}}},
        {"Grinner=5000", {{"Grinner", 5000}}},
        {"Guardian=007", {{"Guardian", 7}}},
    };
    for (const auto& c : cases) {
        const CommandLineResult r = ParseArgs({"--headless", "--npcs", c.text});
        ASSERT_TRUE(r.run) << c.text << ": " << r.error;
        EXPECT_EQ(r.options.npcs, c.groups) << c.text;
    }
    EXPECT_TRUE(ParseArgs({}).options.npcs.empty());
}

TEST(CommandLine, WithNoArgumentsOpensTheLoadingSceneInAWindowWithoutEnd) {
    const CommandLineResult r = ParseArgs({});
    ASSERT_TRUE(r.run) << r.error;
    EXPECT_FALSE(r.options.headless);
    EXPECT_EQ(r.options.scene, "Loading");
    // No seconds and no frames, as empty optionals, is what a run without end looks like.
    EXPECT_FALSE(r.options.seconds);
    EXPECT_FALSE(r.options.frames);
    EXPECT_FALSE(r.options.fullscreen);
    EXPECT_EQ(r.options.seed, 1u);
    EXPECT_TRUE(r.options.dataDir.empty());
}

TEST(CommandLine, HeadlessRunTakesEveryOptionItNames) {
    // The seed is 2^64 - 1, the largest allowed, which a signed or floating-point reading would
    // spoil. The folder's space survives because each argument is taken whole.
    const CommandLineResult r =
        ParseArgs({"--headless", "--scene", "demo/routines", "--seconds", "2.5", "--seed",
                   "18446744073709551615", "--data-dir", "/tmp/x y", "--verbose"});
    ASSERT_TRUE(r.run) << r.error;
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.scene, "demo/routines");
    ASSERT_TRUE(r.options.seconds);
    EXPECT_DOUBLE_EQ(*r.options.seconds, 2.5);
    EXPECT_EQ(r.options.seed, 18446744073709551615ull);
    EXPECT_EQ(r.options.dataDir, "/tmp/x y");
    EXPECT_TRUE(r.options.verbose);
}

TEST(CommandLine, MonkeyRunTakesItsEventsAndWhereToStartPrinting) {
    const CommandLineResult r =
        ParseArgs({"--headless", "--monkey", "100000", "--seed", "7", "--monkey-from", "95"});
    ASSERT_TRUE(r.run) << r.error;
    ASSERT_TRUE(r.options.monkey);
    EXPECT_EQ(*r.options.monkey, 100000);
    EXPECT_EQ(r.options.monkeyFrom, 95);
    EXPECT_EQ(r.options.seed, 7u);
}

TEST(CommandLine, NumbersAreReadAsDecimalWhateverTheirLeadingZeros) {
    // Read as octal, 010 would be 8 and 0320 would be 208. The seed has 22 digits but is still the
    // largest value, so leading zeros mustn't count towards a limit.
    const CommandLineResult counted =
        ParseArgs({"--frames", "010", "--width", "0320", "--seed", "0018446744073709551615"});
    ASSERT_TRUE(counted.run) << counted.error;
    EXPECT_EQ(counted.options.frames, std::optional<int>(10));
    EXPECT_EQ(counted.options.width, std::optional<int>(320));
    EXPECT_EQ(counted.options.seed, 18446744073709551615ull);

    // Parsed apart because --seconds can't stand with --frames, nor --headless with --width.
    const CommandLineResult timed = ParseArgs({"--headless", "--seconds", "010.5"});
    ASSERT_TRUE(timed.run) << timed.error;
    EXPECT_EQ(timed.options.seconds, std::optional<double>(10.5));
}

TEST(CommandLine, WindowOptionsOverrideTheSettingsOnlyWhenGiven) {
    const CommandLineResult full = ParseArgs({"--fullscreen", "--width", "800", "--height", "600"});
    ASSERT_TRUE(full.run) << full.error;
    EXPECT_EQ(full.options.fullscreen, std::optional<bool>(true));
    EXPECT_EQ(full.options.width, std::optional<int>(800));
    EXPECT_EQ(full.options.height, std::optional<int>(600));

    const CommandLineResult windowed = ParseArgs({"--windowed"});
    ASSERT_TRUE(windowed.run) << windowed.error;
    // --windowed gives false, not an empty optional: empty leaves the choice to the settings.
    EXPECT_EQ(windowed.options.fullscreen, std::optional<bool>(false));
    EXPECT_FALSE(windowed.options.width);
}

TEST(CommandLine, ScreenshotCountsOneFrameUnlessToldMore) {
    const CommandLineResult one = ParseArgs({"--screenshot", "out.png"});
    ASSERT_TRUE(one.run) << one.error;
    EXPECT_EQ(one.options.screenshot, "out.png");
    EXPECT_EQ(one.options.frames, std::optional<int>(1));

    // A given --frames wins over the single frame a screenshot implies.
    const CommandLineResult thirty =
        ParseArgs({"--scene", "demo/render", "--frames", "30", "--screenshot", "out.png"});
    ASSERT_TRUE(thirty.run) << thirty.error;
    EXPECT_EQ(thirty.options.frames, std::optional<int>(30));
}

TEST(CommandLine, HelpAndVersionPrintToStandardOutputAndExitZero) {
    for (const char* flag : {"--help", "-h"}) {
        const CommandLineResult r = ParseArgs({flag});
        EXPECT_FALSE(r.run);
        EXPECT_EQ(r.exitCode, app::kExitOk);
        EXPECT_NE(r.output.find("--headless"), std::string::npos) << flag;
        EXPECT_NE(r.output.find("--screenshot"), std::string::npos) << flag;
        EXPECT_TRUE(r.error.empty());
    }
    const CommandLineResult v = ParseArgs({"--version"});
    EXPECT_FALSE(v.run);
    EXPECT_EQ(v.exitCode, app::kExitOk);
    EXPECT_EQ(v.output, CommandLine::VersionLine() + "\n");
    // rfind from position 0 can match only at the start, so this checks that the text starts with
    // the program's name.
    EXPECT_EQ(v.output.rfind("spawnfield ", 0), 0u);
}

}  // namespace
