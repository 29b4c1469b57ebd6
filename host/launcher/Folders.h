#pragma once

#include <filesystem>
#include <optional>

namespace launcher {

// Each of these logs why it fails.

/// The folder that holds lib/quillo and share/quillo: the build folder, or the prefix of an installation.
std::optional<std::filesystem::path> findInstallation();

/// Creates the player's folder and locks it against a second game for the life of the process.
std::optional<std::filesystem::path> claimDataFolder();

} // namespace launcher
