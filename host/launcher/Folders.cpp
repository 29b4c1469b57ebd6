#include "Folders.h"

#include "engine/base/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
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

std::string userName(uid_t user)
{
    const passwd* entry = getpwuid(user);
    return entry ? entry->pw_name : std::to_string(user);
}

/// The name of the user who owns the file, if that is not the one who runs the game; else empty.
std::string otherOwner(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || status.st_uid == geteuid())
        return "";
    return userName(status.st_uid);
}

std::string quoted(const fs::path& path)
{
    return "'" + path.string() + "'";
}

/// What the player can do about files in the folder that the game may not write.
std::string whatToDo(const fs::path& folder, const std::string& owner)
{
    if (owner.empty())
        return "allow it with: chmod -R u+w " + quoted(folder);
    return "give them back with: sudo chown -R " + userName(geteuid()) + ": " + quoted(folder);
}

/// The files and folders in the folder, and in the host's folder within it, that the game may not write. The lock is
/// left out, as one that can be read serves as well.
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
    const std::string owner = otherOwner(files.front());
    logError("%s in %s %s, so the game may not save your progress; %s", names.c_str(), folder.c_str(),
             owner.empty() ? "cannot be written" : ("belong to " + owner).c_str(), whatToDo(folder, owner).c_str());
}

/// Opens the lock for writing if it may, or else for reading, which is enough to lock it. In a folder that it may not
/// write and that has no lock, the folder itself is locked.
int openLock(const fs::path& folder)
{
    const fs::path path = folder / "lock";
    const int file = open(path.c_str(), O_RDWR | O_CREAT, 0666);
    if (file >= 0 || errno != EACCES)
        return file;
    const int readOnly = open(path.c_str(), O_RDONLY);
    if (readOnly >= 0 || errno != ENOENT)
        return readOnly;
    return open(folder.c_str(), O_RDONLY | O_DIRECTORY);
}

/// Says that nothing will be saved in a folder that the player may not write. The game plays from what it holds.
void reportFolderOfOther(const fs::path& folder)
{
    const std::string owner = otherOwner(folder);
    logError("%s %s, so the game plays from its files but cannot save your progress; %s", folder.c_str(),
             owner.empty() ? "cannot be written" : ("belongs to " + owner).c_str(), whatToDo(folder, owner).c_str());
}

// The file stays open on purpose. A lock of flock()'s kind needs no right to write, passes to the JVM that replaces
// this program and ends with it however that ends. A browser that the game starts gets none of its open files.
bool lock(const fs::path& folder)
{
    const int file = openLock(folder);
    if (file < 0) {
        const fs::path path = folder / "lock";
        const std::string owner = otherOwner(path);
        logError("cannot open %s%s: %s; remove it with: %srm %s", path.c_str(),
                 owner.empty() ? "" : (", which belongs to " + owner).c_str(), std::strerror(errno),
                 owner.empty() ? "" : "sudo ", quoted(path).c_str());
        return false;
    }
    if (flock(file, LOCK_EX | LOCK_NB) != 0) {
        logError("another game is already running on %s; close it, then start the game again", folder.c_str());
        return false;
    }
    if (access(folder.c_str(), W_OK) != 0)
        reportFolderOfOther(folder);
    else
        reportFilesOfOthers(folder);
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
    logError("cannot find the game's files in or beside %s; install the game again", here.c_str());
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
        logError("cannot create %s: %s; make room for it, or name another folder in XDG_DATA_HOME", folder->c_str(),
                 error.message().c_str());
        return std::nullopt;
    }
    return lock(*folder) ? folder : std::nullopt;
}

} // namespace launcher
