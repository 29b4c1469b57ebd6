#include "Folders.h"

#include "engine/base/Log.h"
#include "engine/storage/Unwritable.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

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
    logError("neither XDG_DATA_HOME nor HOME names a folder for the game's files; set HOME to your home folder");
    return std::nullopt;
}

std::string quoted(const fs::path& path)
{
    return engine::Unwritable{.folder = path, .owner = {}}.quotedFolder();
}

/// What the player can do about files in the folder that the game may not write, after a semicolon; nothing where no
/// command can help.
std::string whatToDo(const engine::Unwritable& why)
{
    using enum engine::Unwritable::Cause;
    switch (why.cause) {
    case OtherOwner: return "; give them back with: " + why.fix();
    case NoPermission: return "; allow it with: " + why.fix();
    case ReadOnly:
    case DiskFull: break;
    }
    return "";
}

std::string whyInWords(const engine::Unwritable& why, const char* verb)
{
    using enum engine::Unwritable::Cause;
    switch (why.cause) {
    case OtherOwner: return std::string(verb) + " to " + why.owner;
    case ReadOnly: return "cannot be written on a read-only file system";
    case DiskFull:
    case NoPermission: break;
    }
    return "cannot be written";
}

/// The files and folders in the folder, and in the host's folder within it, that the game may not write. An old lock
/// file is left out: the game no longer writes one.
std::vector<fs::path> unwritableFiles(const fs::path& folder)
{
    std::vector<fs::path> found;
    for (const fs::path& place : {folder, folder / "host"}) {
        std::error_code error;
        for (const fs::directory_entry& entry : fs::directory_iterator(place, error)) {
            if (entry.path() != folder / "lock" && entry.path() != folder / "host" &&
                access(entry.path().c_str(), W_OK) != 0)
                found.push_back(entry.path());
        }
    }
    if (access((folder / "host").c_str(), W_OK) != 0 && fs::exists(folder / "host"))
        found.push_back(folder / "host");
    std::sort(found.begin(), found.end());
    return found;
}

/// Names the files that another user left, as a run of the game under sudo does. The game still plays from them, and
/// says in its window when it cannot save.
void reportFilesOfOthers(const fs::path& folder)
{
    const std::vector<fs::path> files = unwritableFiles(folder);
    if (files.empty())
        return;
    std::string names;
    for (const fs::path& file : files)
        names += (names.empty() ? "" : ", ") + file.lexically_relative(folder).string();
    const engine::Unwritable why = engine::whyUnwritable(folder, files.front()).value_or(engine::Unwritable{});
    logError("%s in %s %s, so the game may not save your progress%s", names.c_str(), folder.c_str(),
             whyInWords(why, "belong").c_str(), whatToDo(why).c_str());
}

/// Says that nothing will be saved in a folder that the player may not write. The game plays from what it holds.
void reportUnwritableFolder(const engine::Unwritable& why)
{
    logError("%s %s, so the game plays from its files but cannot save your progress%s", why.folder.c_str(),
             whyInWords(why, "belongs").c_str(), whatToDo(why).c_str());
}

// The folder stays open on purpose. A lock of flock()'s kind needs no right to write, so it serves a folder that the
// game may only read as well; it passes to the JVM that replaces this program and ends with it however that ends. A
// browser that the game starts gets none of its open files.
bool lock(const fs::path& folder)
{
    const int file = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (file < 0) {
        const std::string owner = engine::whyUnwritable(folder, folder).value_or(engine::Unwritable{}).owner;
        logError("cannot open %s: %s; %s", folder.c_str(), std::strerror(errno),
                 owner.empty()
                     ? ("allow it with: chmod u+rwx " + quoted(folder)).c_str()
                     : ("give it back with: sudo chown -R " + engine::playerName() + ": " + quoted(folder)).c_str());
        return false;
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        logError("another game is already running on %s; close it, then start the game again", folder.c_str());
        return false;
    }
    if (const std::optional<engine::Unwritable> why = engine::whyUnwritable(folder, folder))
        reportUnwritableFolder(*why);
    else
        reportFilesOfOthers(folder);
    return true;
}

/// The outermost of the folders that lead to `folder` and do not exist yet; empty if it exists.
fs::path firstMissing(const fs::path& folder)
{
    std::error_code error;
    fs::path missing;
    for (fs::path place = folder; !place.empty() && !fs::exists(place, error); place = place.parent_path()) {
        missing = place;
        if (place == place.parent_path())
            break;
    }
    return missing;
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
    logError("cannot find the game's files in or beside %s; install the game again", here.c_str());
    return std::nullopt;
}

std::optional<DataFolder> claimDataFolder()
{
    const std::optional<fs::path> folder = findDataFolder();
    if (!folder)
        return std::nullopt;
    DataFolder data{.path = *folder, .made = firstMissing(*folder)};
    std::error_code error;
    fs::create_directories(data.path, error);
    if (error) {
        logError("cannot create %s: %s; %sname another folder in XDG_DATA_HOME", folder->c_str(),
                 error.message().c_str(), error == std::errc::no_space_on_device ? "free some space, or " : "");
        return std::nullopt;
    }
    if (lock(data.path))
        return data;
    unmake(data);
    return std::nullopt;
}

void unmake(const DataFolder& data)
{
    if (data.made.empty())
        return;
    // Only empty folders go, so a second game's files never do.
    for (fs::path place = data.path; rmdir(place.c_str()) == 0 && place != data.made;)
        place = place.parent_path();
}

} // namespace launcher
