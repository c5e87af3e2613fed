/*
 * Reads the command line, prints any text parsing produced, then either exits with the parser's
 * code or hands the options to the headless or the desktop runner.
 */
#include <cstdio>

#include "app/CommandLine.h"
#include "app/DesktopApp.h"
#include "app/HeadlessRunner.h"

int main(int argc, char** argv) {
    const app::CommandLineResult parsed = app::CommandLine::Parse(argc, argv);
    if (!parsed.output.empty()) std::fputs(parsed.output.c_str(), stdout);
    if (!parsed.error.empty()) std::fputs(parsed.error.c_str(), stderr);
    if (!parsed.run) return parsed.exitCode;
    return parsed.options.headless ? app::RunHeadless(parsed.options)
                                   : app::RunDesktop(parsed.options);
}
