#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace launcher {

/// The command line.
struct Options {
    enum class Command { Play, ShowHelp, ShowVersion };

    Command command = Command::Play;
    int width = 0; ///< 0 leaves the size to the game.
    int height = 0;
    bool offline = false;
    bool verbose = false;
    std::optional<std::uint64_t> seed;
    std::string hostLog;
    std::string problem; ///< What is wrong with the command line; empty if nothing is.
};

/// An option's value is the next argument, or follows an equals sign.
Options parseOptions(std::span<char* const> arguments);

const char* helpText();

} // namespace launcher
