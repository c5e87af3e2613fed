/*
 * Turns argv into an AppOptions to run with, or into an exit status and text to print. MakeParser
 * binds CLI11 options to the fields of one AppOptions, with validators that check number text and
 * rewrite it before CLI11 converts it. Parse then applies the rules between options through
 * CrossCheck and fills in a screenshot's frame count. Failures come back as results built by
 * UsageError, so printing and exiting are left to the caller.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "platform/core/NumberText.h"

#ifndef SPAWNFIELD_VERSION
// Used when the build defines no version.
#define SPAWNFIELD_VERSION "0.0.0"
#endif

namespace app {
namespace {

constexpr int kMaxWindowSide = 16384;

// Every number is read here, in decimal only, and handed on to CLI11 in a canonical form:
// CLI11's own conversion reads "010" as octal and "0x20" as hexadecimal, clamps an oversized
// value of an unsigned option to the maximum, lets "-3" wrap into an unsigned one and prints
// doubles in full.

// A whole decimal number: digits with an optional leading minus, nothing else.
template <class T>
bool ReadDecimal(const std::string& text, T& value) {
    if (text.empty()) return false;
    const std::size_t digitsFrom = text[0] == '-' ? 1 : 0;
    // A lone minus has no digits.
    if (digitsFrom == text.size()) return false;
    for (std::size_t i = digitsFrom; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return false;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value, 10);
    // Digits alone are not enough: 9223372036854775808 passes the loop but does not fit a long
    // long, so from_chars reports an error and the text is refused instead of clamped.
    return ec == std::errc() && ptr == end;
}

// A validator returns an empty string to accept and a message to refuse. Added with transform(),
// it may also change the text, and CLI11 then converts the changed text.
CLI::Validator NonNegativeSeconds() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            double value = 0;
            // Plain decimal notation (an exponent is allowed); no hexadecimal, inf or nan.
            const bool plain =
                !text.empty() && text.find_first_not_of("0123456789.eE-") == std::string::npos;
            // The minus passes the character filter because exponents need it, as in 1e-3; a
            // negative value such as -1 is refused here by the range. Writing the range as !(value
            // >= 0) would refuse a nan too.
            if (!plain || !platform::ParseFloat(text, value) || !(value >= 0) || value > 1e9)
                return "must be a number of seconds from 0 to 1e9, not " + text;
            text = platform::FloatText(value);
            return {};
        },
        "S >= 0");
}

// Both bounds are allowed. With 1 and 16384, "010" is rewritten to "10", while "0", "16385" and
// "1.5" are refused.
CLI::Validator IntegerIn(long long low, long long high) {
    return CLI::Validator(
        [low, high](std::string& text) -> std::string {
            long long value = 0;
            if (!ReadDecimal(text, value) || value < low || value > high)
                return "must be a whole number from " + std::to_string(low) + " to " +
                       std::to_string(high) + ", not " + text;
            text = std::to_string(value);
            return {};
        },
        std::to_string(low) + ".." + std::to_string(high));
}

CLI::Validator UnsignedInteger() {
    return CLI::Validator(
        [](std::string& text) -> std::string {
            std::uint64_t value = 0;
            // 18446744073709551616 is one above the 64-bit maximum, so ReadDecimal refuses it.
            if (text.empty() || text[0] == '-' || !ReadDecimal(text, value))
                return "must be a whole number from 0 to 18446744073709551615, not " + text;
            text = std::to_string(value);
            return {};
        },
        "N >= 0");
}

// A file or folder name; an empty one would be silently ignored.
CLI::Validator NotEmpty(const char* what) {
    return CLI::Validator(
        [what](std::string& text) -> std::string {
            if (text.empty()) return std::string("needs ") + what + ", not an empty text";
            return {};
        },
        "");
}

// "Kind=N,..." as the crowd reads it; the groups land in groups.
CLI::Validator Crowd(std::vector<content::crowd::CrowdGroup>& groups) {
    // The lambda keeps a reference, so the vector must live as long as the parser that holds this
    // validator.
    return CLI::Validator(
        [&groups](std::string& text) -> std::string {
            std::string error;
            groups = content::crowd::ParseCrowd(text, error);
            return error;
        },
        "KIND=N,...");
}

// Built fresh for every parse: CLI11 apps keep the state of their last parse.
std::unique_ptr<CLI::App> MakeParser(AppOptions& o) {
    // The options write straight into o, so o must outlive the returned parser and stay at its
    // address.
    auto cli = std::make_unique<CLI::App>(
        "Spawnfield: a first-person sandbox shooter.\n"
        "Without --headless it opens a window; with it, the engine runs with no window, no\n"
        "OpenGL and no sound device, at a fixed 60 frames a second.",
        "spawnfield");
    cli->set_version_flag("--version", CommandLine::VersionLine());
    cli->add_flag("--headless", o.headless, "Run without a window, OpenGL or audio device");
    cli->add_option("--scene", o.scene, "Scene to open")->capture_default_str();
    cli->add_option("--seconds", o.seconds, "Stop after S seconds of game frames (S >= 0)")
        ->transform(NonNegativeSeconds());
    cli->add_option("--frames", o.frames, "Stop after N frames of 1/60 s (N >= 1)")
        ->transform(IntegerIn(1, 100000000));
    cli->add_option("--seed", o.seed, "Seed of the random generator")
        ->transform(UnsignedInteger())
        ->capture_default_str();
    cli->add_option("--data-dir", o.dataDir, "Folder of the saved preferences (prefs.json)")
        ->check(NotEmpty("a folder"));
    cli->add_flag("--verbose,-v", o.verbose, "Also print information lines");
    // The two flags set an optional instead of a plain bool, so that giving neither leaves it
    // unset and the setting decides.
    auto* full = cli->add_flag_function(
        "--fullscreen", [&o](std::int64_t) { o.fullscreen = true; }, "Open full screen");
    auto* windowed = cli->add_flag_function(
        "--windowed", [&o](std::int64_t) { o.fullscreen = false; }, "Open in a window");
    // Giving both flags is a parse error, so their order on the command line never matters.
    full->excludes(windowed);
    cli->add_option("--width", o.width, "Window width in pixels")
        ->transform(IntegerIn(1, kMaxWindowSide));
    cli->add_option("--height", o.height, "Window height in pixels")
        ->transform(IntegerIn(1, kMaxWindowSide));
    cli->add_option("--screenshot", o.screenshot,
                    "Write a PNG of the last frame to FILE and exit (frames from --frames, "
                    "default 1)")
        ->check(NotEmpty("a file name"));
    // The callback is empty because the Crowd check has already stored the parsed groups in
    // o.npcs; the option itself only has to take one text value.
    cli->add_option_function<std::string>(
           "--npcs", [](const std::string&) {},
           "Place NPCs of the named kinds over the map's navigation mesh at start, for stress "
           "runs: KIND=N,... (e.g. Trooper=200,Howler=50; kinds by their names in the game)")
        ->check(Crowd(o.npcs));
    cli->add_option("--monkey", o.monkey,
                    "With --headless: play EVENTS random touches, drags, keys, mouse and gamepad "
                    "presses at a player's pace from the first scene, checking the game after "
                    "each; the seed is --seed")
        ->transform(IntegerIn(1, 100000000));
    cli->add_option("--monkey-from", o.monkeyFrom,
                    "Print each --monkey event from event K on, to follow a replay")
        ->transform(IntegerIn(1, 100000000));
    return cli;
}

std::string Usage() {
    return "Run 'spawnfield --help' for the options.\n";
}

// Starts from a fresh result, so run stays false and nothing of the half-parsed options is passed
// on.
CommandLineResult UsageError(const std::string& what) {
    CommandLineResult r;
    r.exitCode = kExitUsage;
    r.error = "spawnfield: " + what + "\n" + Usage();
    return r;
}

// Checks that concern several options at once.
std::string CrossCheck(const AppOptions& o) {
    if (o.scene.empty()) return "--scene needs a scene name";
    // Tests whether the options were given, not their values, so "--seconds 0 --frames 5" is
    // refused as well.
    if (o.seconds && o.frames) return "use either --seconds or --frames, not both";
    if (o.headless && !o.screenshot.empty())
        return "--screenshot needs a window and OpenGL; it cannot be used with --headless";
    if (!o.screenshot.empty() && o.seconds)
        return "--screenshot counts frames: use --frames instead of --seconds";
    if (o.monkey && !o.headless) return "--monkey needs --headless";
    // 0 stands for "not given" here; it cannot be typed, since the option's range starts at 1.
    if (o.monkeyFrom && !o.monkey) return "--monkey-from needs --monkey";
    if (o.monkey && (o.seconds || o.frames))
        return "--monkey counts events: it cannot be used with --seconds or --frames";
    if (o.monkey && !o.npcs.empty()) return "--monkey starts at the first scene: no --npcs";
    // fullscreen counts as soon as it holds a value, so --windowed is refused with --headless just
    // like --fullscreen.
    if (o.headless && (o.fullscreen || o.width || o.height))
        return "window options cannot be used with --headless";
    return {};
}

}  // namespace

std::string CommandLine::VersionLine() {
    return std::string("spawnfield ") + SPAWNFIELD_VERSION;
}

std::string CommandLine::Help() {
    // A throwaway set of options: its initial values are the defaults shown in the help text.
    AppOptions o;
    return MakeParser(o)->help();
}

CommandLineResult CommandLine::Parse(int argc, const char* const* argv) {
    CommandLineResult r;
    auto cli = MakeParser(r.options);
    // CLI11 reports help and version requests as exceptions derived from ParseError, so their
    // handlers must stand before the one for ParseError, or a help request would end as a usage
    // error. They leave exitCode at kExitOk.
    try {
        cli->parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        r.output = cli->help();
        return r;
    } catch (const CLI::CallForAllHelp&) {
        r.output = cli->help();
        return r;
    } catch (const CLI::CallForVersion& e) {
        r.output = std::string(e.what()) + "\n";
        return r;
    } catch (const CLI::ParseError& e) {
        return UsageError(e.what());
    } catch (const std::exception& e) {
        return UsageError(e.what());
    }
    if (std::string what = CrossCheck(r.options); !what.empty()) return UsageError(what);
    // Set after CrossCheck, which must judge only what was typed. A screenshot without --frames is
    // taken after one frame, and from here on a screenshot always comes with a frame count, which
    // the window loop relies on.
    if (!r.options.screenshot.empty() && !r.options.frames) r.options.frames = 1;
    r.run = true;
    return r;
}

}  // namespace app
