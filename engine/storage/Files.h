#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// The read-only assets and the player's writable folder.
class Files {
public:
    Files(std::string assetFolder, std::string writableFolder);

    std::string assetPath(std::string_view name) const;
    std::string writablePath(std::string_view name) const;

    std::optional<std::string> readAsset(std::string_view name) const;
    std::optional<std::string> readDocument(std::string_view name) const;
    /// Replaces a file of the writable folder; see writeFileSafely(). False, and nothing written, once writes are off.
    bool writeDocument(std::string_view name, std::string_view content) const;

    /// For a file of the writable folder that is damaged: moves it to its name with ".damaged" added, in place of any
    /// earlier one, so that the game can start afresh and the player keeps a copy. Says so in one line. Once writes are
    /// off, the file stays where it is.
    void moveDamagedAside(std::string_view name) const;

    /// For a game whose progress cannot be saved: what it would write would not match what it keeps, so from here on
    /// nothing in the writable folder is written, replaced or removed.
    void stopWriting() { m_mayWrite = false; }
    /// Every writer of the writable folder asks this first.
    bool mayWrite() const { return m_mayWrite; }

private:
    std::string m_assetFolder;
    std::string m_writableFolder;
    bool m_mayWrite = true;
};

/// The running engine's files.
Files& files();

/// The whole file, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Writes a temporary file, checks, syncs and renames it. On any failure the old file stays and the failure is logged.
bool writeFileSafely(const std::string& path, std::string_view content);

} // namespace engine
