#pragma once

#include <filesystem>
#include <optional>

namespace launcher {

// Each of these logs why it fails.

/// The folder that holds lib/quillo and share/quillo: the build folder, or the prefix of an installation.
std::optional<std::filesystem::path> findInstallation();

/// The player's folder.
struct DataFolder {
    std::filesystem::path path;
    /// The outermost folder on the way to it that this start made; empty if the folder was there.
    std::filesystem::path made;
};

/// Creates the player's folder and locks it against a second game for the life of the process.
std::optional<DataFolder> claimDataFolder();
/// After a start that failed: removes the folders that the claim made, if they are still empty.
void unmake(const DataFolder& data);

} // namespace launcher
