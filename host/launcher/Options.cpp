/*
 * Turns the command line into an Options value, reading arguments from left to right. The loop in
 * parseOptions hands a valued option to its reader, and a reader reports trouble by filling
 * options.problem instead of throwing or printing. A non-empty problem ends the loop, so the first
 * mistake is the one reported and later arguments stay unread. The caller must therefore look at
 * problem before it uses other fields, which may be half filled.
 */
#include "Options.h"

#include "engine/platform/sdl/SdlPlatform.h"

#include <algorithm>
#include <charconv>
#include <string_view>

namespace launcher {

namespace {

constexpr int LargestSide = 8192;

// Accepts the text only if the whole of it is one number that fits the type. Empty text, a leading
// plus sign or space, trailing characters and overflow all give nullopt; so does a minus sign when
// Number is unsigned.
template <class Number>
std::optional<Number> parseNumber(std::string_view text)
{
    Number number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // from_chars stops quietly at the first character it cannot use, so "12ab" yields 12 without
    // an error. Comparing end with the end of the text is what rejects it.
    if (error != std::errc() || end != text.end())
        return std::nullopt;
    return number;
}

// The game keeps its shape in a window of any other and is centred, so only the size matters.
void readSize(std::string_view value, Options& options)
{
    using engine::SmallestWindowHeight;
    using engine::SmallestWindowWidth;
    const std::string smallest = std::to_string(SmallestWindowWidth) + "x" + std::to_string(SmallestWindowHeight);
    const std::size_t cross = value.find('x');
    if (cross != std::string_view::npos) {
        // A side that does not parse becomes 0, which the range check below refuses along with
        // negative sides. "600x" gives 600 and 0, and "600x800x2" fails too, as its height text is
        // "800x2".
        options.width = parseNumber<int>(value.substr(0, cross)).value_or(0);
        options.height = parseNumber<int>(value.substr(cross + 1)).value_or(0);
    }
    if (cross == std::string_view::npos || options.width <= 0 || options.height <= 0 ||
        std::max(options.width, options.height) > LargestSide)
        options.problem = "--size needs a size such as 600x800, from " + smallest + " to " +
                          std::to_string(LargestSide) + "x" + std::to_string(LargestSide);
    else if (options.width < SmallestWindowWidth || options.height < SmallestWindowHeight)
        options.problem =
            "--size " + std::string(value) + " is too small to read; the window needs at least " + smallest;
}

void readSeed(std::string_view value, Options& options)
{
    // An empty optional means both "no seed given" and "not a number", so the failure must be told
    // through problem; "-1" ends here, while 0 is a valid seed.
    options.seed = parseNumber<std::uint64_t>(value);
    if (!options.seed)
        options.problem = "--seed needs a whole number, 0 or more";
}

void readHostLog(std::string_view value, Options& options)
{
    options.hostLog = value;
    if (value.empty())
        options.problem = "--host-log needs a file name";
}

} // namespace

Options parseOptions(std::span<char* const> arguments)
{
    Options options;
    // The loop has no step of its own, because an option may use up one argument or two.
    for (std::size_t next = 0; next < arguments.size() && options.problem.empty();) {
        const std::string_view argument = arguments[next++];
        // Without an equals sign find returns npos and name is the whole argument.
        // "--size=600x800" gives the name "--size" and leaves "600x800" as the value.
        const std::string_view name = argument.substr(0, argument.find('='));
        // Called only by options that need a value, since it may move next past the following
        // argument. A missing value comes back empty, which each reader turns into a problem.
        const auto takeValue = [&]() -> std::string_view {
            if (name != argument)
                return argument.substr(name.size() + 1);
            return next < arguments.size() ? arguments[next++] : "";
        };

        // Flags are compared with the whole argument, not with name, so "--offline=1" matches none
        // of them and is reported as unknown.
        if (argument == "--help")
            options.command = Options::Command::ShowHelp;
        else if (argument == "--version")
            options.command = Options::Command::ShowVersion;
        else if (argument == "--offline")
            options.offline = true;
        else if (argument == "--verbose")
            options.verbose = true;
        else if (name == "--size")
            readSize(takeValue(), options);
        else if (name == "--seed")
            readSeed(takeValue(), options);
        else if (name == "--host-log")
            readHostLog(takeValue(), options);
        else
            options.problem = "unknown option '" + std::string(argument) + "'; see quillo --help";
    }
    return options;
}

const char* helpText()
{
    return R"(Usage: quillo [OPTION]...
Make four-letter words, in English and ten Indian languages.

  --size WxH       open the window at this size, at least 300x400
  --offline        play as if there were no connection
  --seed N         make every shuffle and draw repeatable
  --host-log FILE  append the game's requests and their answers to FILE
  --verbose        print the game's log
  --version        print the version and exit
  --help           print this help and exit

Click or drag across the letters to spell a word. Escape goes back.
The game keeps its shape in a window of any size, centred.

Your progress is kept in $XDG_DATA_HOME/quillo (~/.local/share/quillo).
One game at a time can use that folder; another one says so and ends.
A folder or files there that you may not write, such as those of a run under
sudo or on a read-only disk, are named, with the command that gives them back
where one can. The game plays from them; when it cannot save your progress it
writes nothing there, and says in its window why and what mends it until you
touch it, as it does when the disk fills.

Closing the window, SIGINT, SIGTERM and SIGHUP save the game and end it.
A game that cannot start says why in one line, and also in a message box when
there is a display. The exit status is 1 then, and 2 for a bad option.
)";
}

} // namespace launcher
