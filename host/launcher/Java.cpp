#include "Java.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <langinfo.h>
#include <optional>
#include <unistd.h>
#include <vector>

namespace launcher {

namespace fs = std::filesystem;

namespace {

// The host does little, so the JVM is set for a quick start and a small footprint.
constexpr const char* JvmFlags[] = {
    "-Xint",
    "-XX:+UseSerialGC",
    "-Xms2m",
    "-Xmx32m",
    "-XX:-UsePerfData",
    "-XX:+UnlockDiagnosticVMOptions",
    "-XX:ArchiveRelocationMode=0", // Maps the JDK's class archive as it is; moving it takes a sixth of the JVM's start.
    "-Xss8m",                      // The whole game, graphics driver included, runs on a Java thread.
    "-Xrs",                        // Leaves SIGINT, SIGTERM and SIGHUP to the engine, which saves before it ends.
    "--enable-native-access=ALL-UNNAMED",
};

/// What a class archive says of the JVM that made it: the line near its start that names the version and the build.
std::string makerOf(const fs::path& archive)
{
    std::ifstream file(archive, std::ios::binary);
    std::string head(4096, '\0');
    file.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(file.gcount()));
    const std::size_t name = head.find(" VM (");
    if (name == std::string::npos)
        return {};
    const std::size_t start = head.rfind('\0', name) + 1;
    return head.substr(start, head.find('\0', name) - start);
}

/// The archive of the JDK's classes that the host loads, if the JVM that made it is the one that the JDK's own archive
/// was made by. Any other would refuse it, and then map no archive at all.
std::optional<std::string> classArchive(const fs::path& installation)
{
    std::error_code error;
    const fs::path java = fs::canonical(QUILLO_JAVA, error).parent_path().parent_path();
    const fs::path archive = installation / "lib/quillo/host.jsa";
    const std::string maker = makerOf(archive);
    if (error || maker.empty() || maker != makerOf(java / "lib/server/classes.jsa"))
        return std::nullopt;
    return "-XX:SharedArchiveFile=" + archive.string();
}

std::vector<std::string> commandLine(const Options& options, const fs::path& installation, const DataFolder& folder)
{
    const fs::path& data = folder.path;
    std::vector<std::string> words{"quillo"};
    words.insert(words.end(), std::begin(JvmFlags), std::end(JvmFlags));
    words.push_back("-XX:ErrorFile=" + (data / "crash.log").string());

    const auto define = [&](const std::string& name, const std::string& value) {
        words.push_back("-Dquillo." + name + "=" + value);
    };
    define("version", QUILLO_VERSION);
    define("library", installation / "lib/quillo/libquillo.so");
    define("assets", installation / "share/quillo");
    define("data", data);
    if (!folder.made.empty())
        define("made", folder.made);
    define("width", std::to_string(options.width));
    define("height", std::to_string(options.height));
    define("offline", options.offline ? "true" : "false");
    define("verbose", options.verbose ? "true" : "false");
    if (options.seed)
        define("seed", std::to_string(*options.seed));
    if (!options.hostLog.empty())
        define("log", options.hostLog);

    // The boot loader reads the archive natively; the usual one would first have to interpret its own zip code.
    words.push_back("-Xbootclasspath/a:" + (installation / "lib/quillo/host.jar").string());
    words.emplace_back("quillo.host.Main");
    return words;
}

void prepareEnvironment()
{
    // The JVM reads paths in the locale's encoding, and the game hands them on as UTF-8.
    if (!std::setlocale(LC_ALL, "") || std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0)
        setenv("LC_ALL", "C.UTF-8", 1);
    // Outside a desktop session there is no message bus, and SDL would spend 30 ms on trying to start one.
    if (!std::getenv("XDG_RUNTIME_DIR"))
        setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    // The desktop would otherwise file the window under "java".
    setenv("SDL_VIDEO_X11_WMCLASS", "quillo", 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", "quillo", 0);
}

std::vector<char*> argumentsOf(std::vector<std::string>& words)
{
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    return argv;
}

} // namespace

void becomeHost(const Options& options, const fs::path& installation, const DataFolder& data)
{
    std::vector<std::string> words = commandLine(options, installation, data);
    prepareEnvironment();
    // The Java that the game was built with, with its class archive, through the link that gives the process the
    // game's name; or, if that Java has gone, the one on the path.
    std::vector<std::string> withArchive = words;
    if (const std::optional<std::string> archive = classArchive(installation))
        withArchive.insert(withArchive.begin() + 1, *archive);
    execv((installation / "lib/quillo/quillo").c_str(), argumentsOf(withArchive).data());
    execvp("java", argumentsOf(words).data());
    engine::logError("cannot start Java (17 or later is needed): %s", std::strerror(errno));
}

} // namespace launcher
