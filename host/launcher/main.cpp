/*
 * Checks the command line, then either prints a text and ends or tries to turn this process into
 * the game's host. Success in play never comes back here, so reaching the end of main means
 * failure.
 */
#include "Folders.h"
#include "Java.h"
#include "Options.h"
#include "engine/base/Log.h"
#include "engine/platform/sdl/FailureBox.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace launcher;

namespace {

constexpr int UsageError = 2;

bool canAppendTo(const std::string& path)
{
    // Append mode creates a missing file and leaves existing content alone, so trying the path
    // costs no earlier log lines.
    std::FILE* file = std::fopen(path.c_str(), "a");
    if (!file) {
        engine::logError("cannot write to %s: %s", path.c_str(), std::strerror(errno));
        return false;
    }
    std::fclose(file);
    return true;
}

/// Returns only on a failure.
void play(const Options& options)
{
    // The log file and the installation are checked before the data folder is claimed, so a
    // failure in either leaves no claim to undo.
    if (!options.hostLog.empty() && !canAppendTo(options.hostLog))
        return;
    const auto installation = findInstallation();
    if (!installation)
        return;
    if (const auto data = claimDataFolder()) {
        becomeHost(options, *installation, *data);
        // Reached only when becomeHost has failed, as success replaces the process.
        unmake(*data);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const Options options = parseOptions({argv + 1, argv + argc});
    // This comes before the command is looked at, so "--help --bogus" is a usage error and prints
    // no help.
    if (!options.problem.empty()) {
        engine::logError("%s", options.problem.c_str());
        return UsageError;
    }

    switch (options.command) {
    case Options::Command::ShowHelp: std::fputs(helpText(), stdout); return EXIT_SUCCESS;
    case Options::Command::ShowVersion: std::puts("Quillo " QUILLO_VERSION); return EXIT_SUCCESS;
    case Options::Command::Play: {
        const engine::FailureNotes failure;
        play(options);
        failure.show();
        break;
    }
    }
    return EXIT_FAILURE;
}
