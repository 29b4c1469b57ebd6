#pragma once

#include <optional>
#include <string>

namespace engine {

/// Why the game cannot save in the player's folder, and what the player can do about it.
struct Unwritable {
    enum class Cause {
        OtherOwner, ///< The folder or its files belong to another user, as after a run under sudo.
        ReadOnly,   ///< The folder is on a file system that is mounted read-only.
        DiskFull,
        NoPermission, ///< The player's own files, without the right to write them.
    };

    Cause cause = Cause::NoPermission;
    std::string folder;
    std::string owner; ///< The other user's name.

    /// The command that lets the game save again; empty where none can be run, as on a read-only or a full disk.
    std::string fix() const;
    /// The folder between single quotes, as a shell reads it.
    std::string quotedFolder() const;

    bool operator==(const Unwritable&) const = default;
};

/// Why the file, or a new file, in the folder cannot be written; nothing if it can. `file` may not exist.
std::optional<Unwritable> whyUnwritable(const std::string& folder, const std::string& file);

/// The name of the user who runs the game.
std::string playerName();

} // namespace engine
