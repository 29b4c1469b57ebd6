#include "Folders.h"

#include "engine/base/Log.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace launcher {

namespace fs = std::filesystem;
using engine::logError;

namespace {

/// Empty unless the variable holds an absolute path.
fs::path folderFromEnvironment(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value == '/' ? value : "";
}

std::optional<fs::path> findDataFolder()
{
    if (const fs::path data = folderFromEnvironment("XDG_DATA_HOME"); !data.empty())
        return data / "quillo";
    if (const fs::path home = folderFromEnvironment("HOME"); !home.empty())
        return home / ".local/share/quillo";
    logError("neither XDG_DATA_HOME nor HOME names a folder for the game's files");
    return std::nullopt;
}

// The file stays open on purpose. A lock of this kind passes to the JVM that replaces this program, but not to a
// browser that the game starts, and it ends with the process however that ends.
bool lock(const fs::path& folder)
{
    const int file = open((folder / "lock").c_str(), O_WRONLY | O_CREAT, 0666);
    if (file < 0 || access(folder.c_str(), W_OK) != 0) {
        logError("cannot write to %s: %s", folder.c_str(), std::strerror(errno));
        return false;
    }
    if (lockf(file, F_TLOCK, 0) != 0 && (errno == EACCES || errno == EAGAIN)) {
        logError("another game is already running on %s", folder.c_str());
        return false;
    }
    return true;
}

} // namespace

std::optional<fs::path> findInstallation()
{
    std::error_code error;
    const fs::path here = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& root : {here, here.parent_path()}) {
        if (fs::exists(root / "lib/quillo/host.jar", error))
            return root;
    }
    logError("cannot find the game's files in or beside %s", here.c_str());
    return std::nullopt;
}

std::optional<fs::path> claimDataFolder()
{
    std::optional<fs::path> folder = findDataFolder();
    if (!folder)
        return std::nullopt;
    std::error_code error;
    fs::create_directories(*folder, error);
    if (error) {
        logError("cannot create %s: %s", folder->c_str(), error.message().c_str());
        return std::nullopt;
    }
    return lock(*folder) ? folder : std::nullopt;
}

} // namespace launcher
