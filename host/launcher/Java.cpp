#include "Java.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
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

std::vector<std::string> commandLine(const Options& options, const fs::path& installation, const fs::path& data)
{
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

} // namespace

void becomeHost(const Options& options, const fs::path& installation, const fs::path& data)
{
    std::vector<std::string> words = commandLine(options, installation, data);
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    prepareEnvironment();
    // The Java that the game was built with or, if that has gone, the one on the path.
    execv(QUILLO_JAVA, argv.data());
    execvp("java", argv.data());
    engine::logError("cannot start Java (17 or later is needed): %s", std::strerror(errno));
}

} // namespace launcher
