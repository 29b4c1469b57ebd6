/*
 * Works out why a file or its folder refuses writing, and builds the shell command that can put it
 * right. whyUnwritable() chooses the cause by asking the system about access, mount and owner;
 * fix() then derives the command from that cause and the folder. DiskFull is not found here but
 * set by whoever sees a write fail.
 */
#include "engine/storage/Unwritable.h"

#include <cerrno>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

namespace engine {

namespace {

std::string userName(uid_t user)
{
    const passwd* entry = getpwuid(user);
    // A user without an entry is shown by number, such as "1001".
    return entry ? entry->pw_name : std::to_string(user);
}

/// The name of the user who owns the path, if that is not the one who runs the game; else empty.
std::string otherOwner(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || status.st_uid == geteuid())
        return "";
    return userName(status.st_uid);
}

bool isOnReadOnlyMount(const std::string& folder)
{
    struct statvfs system {};
    return statvfs(folder.c_str(), &system) == 0 && (system.f_flag & ST_RDONLY) != 0;
}

} // namespace

std::string Unwritable::quotedFolder() const
{
    std::string quoted = "'";
    // A single quote cannot stand inside single quotes, so each one closes them, adds an escaped
    // quote and opens them again: it's becomes 'it'\''s'.
    for (const char c : folder)
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

std::string Unwritable::fix() const
{
    switch (cause) {
    case Cause::OtherOwner: return "sudo chown -R " + playerName() + ": " + quotedFolder();
    case Cause::NoPermission: return "chmod -R u+w " + quotedFolder();
    case Cause::ReadOnly:
    case Cause::DiskFull: break;
    }
    return "";
}

std::optional<Unwritable> whyUnwritable(const std::string& folder, const std::string& file)
{
    const bool exists = access(file.c_str(), F_OK) == 0;
    // For a file that does not exist yet, the folder's permission decides, as the file would be
    // made there.
    if (access(exists ? file.c_str() : folder.c_str(), W_OK) == 0)
        return std::nullopt;
    Unwritable why{.folder = folder, .owner = {}};
    // The mount is tested before the owner, because neither chown nor chmod helps on a read-only
    // one.
    if (errno == EROFS || isOnReadOnlyMount(folder)) {
        why.cause = Unwritable::Cause::ReadOnly;
    } else if (const std::string owner = otherOwner(exists ? file : folder); !owner.empty()) {
        why.cause = Unwritable::Cause::OtherOwner;
        why.owner = owner;
    } else if (const std::string folderOwner = otherOwner(folder); !folderOwner.empty()) {
        // The player's own file can lie in another user's folder, so the folder is checked as
        // well. If both belong to the player, the default NoPermission stands.
        why.cause = Unwritable::Cause::OtherOwner;
        why.owner = folderOwner;
    }
    return why;
}

std::string playerName()
{
    return userName(geteuid());
}

} // namespace engine
