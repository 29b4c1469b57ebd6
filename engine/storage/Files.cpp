/*
 * Joins names to the asset folder or the writable folder, and reads or replaces whole files there.
 * The members turn a name into a path and hand it to the free functions readFile() and
 * writeFileSafely(). Writes go by way of writeAndSync() to a temporary file, which takes the old
 * one's place only once it is complete. writeFileSafely() knows nothing of m_mayWrite, so a direct
 * caller has to ask mayWrite() itself.
 */
#include "engine/storage/Files.h"

#include "engine/base/Log.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace engine {

namespace {

std::string pathIn(const std::string& folder, std::string_view name)
{
    return std::filesystem::path(folder) / name;
}

bool writeAll(int file, std::string_view content)
{
    // One call may take only part: of 10 bytes it may accept 4, and the next round offers the
    // other 6. An interrupted call matches neither branch below and is simply repeated.
    while (!content.empty()) {
        const ssize_t count = write(file, content.data(), content.size());
        if (count < 0 && errno != EINTR)
            return false;
        if (count > 0)
            content.remove_prefix(count);
    }
    return true;
}

bool writeAndSync(const std::string& path, std::string_view content)
{
    const int file = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (file < 0)
        return false;
    const bool written = writeAll(file, content) && fsync(file) == 0;
    // The close comes first in the condition so that the descriptor is released even after a
    // failed write.
    return close(file) == 0 && written;
}

} // namespace

Files::Files(std::string assetFolder, std::string writableFolder)
    : m_assetFolder(std::move(assetFolder)), m_writableFolder(std::move(writableFolder))
{}

std::string Files::assetPath(std::string_view name) const
{
    return pathIn(m_assetFolder, name);
}

std::string Files::writablePath(std::string_view name) const
{
    return pathIn(m_writableFolder, name);
}

std::optional<std::string> Files::readAsset(std::string_view name) const
{
    return readFile(assetPath(name));
}

std::optional<std::string> Files::readDocument(std::string_view name) const
{
    return readFile(writablePath(name));
}

bool Files::writeDocument(std::string_view name, std::string_view content) const
{
    return m_mayWrite && writeFileSafely(writablePath(name), content);
}

void Files::moveDamagedAside(std::string_view name) const
{
    const std::string path = writablePath(name);
    const std::string aside = path + ".damaged";
    if (!m_mayWrite)
        logError("%s is damaged; it is left as it is, and the game starts without it", path.c_str());
    else if (rename(path.c_str(), aside.c_str()) != 0)
        logError("%s is damaged and cannot be moved to %s: %s", path.c_str(), aside.c_str(), std::strerror(errno));
    else
        logError("%s is damaged; it was moved to %s", path.c_str(), aside.c_str());
}

std::optional<std::string> readFile(const std::string& path)
{
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0)
        return std::nullopt;

    std::string content;
    std::array<char, 16384> buffer{};
    ssize_t count = 0;
    do {
        count = read(file, buffer.data(), buffer.size());
        if (count > 0)
            content.append(buffer.data(), count);
    } while (count > 0 || (count < 0 && errno == EINTR));
    close(file);

    // The last count is 0 at the end of the file and negative on an error, when the part already
    // read is dropped. An empty file gives an empty string, not nothing.
    if (count < 0)
        return std::nullopt;
    return content;
}

bool writeFileSafely(const std::string& path, std::string_view content)
{
    // The temporary file lies beside its target, because rename() replaces a file in one step only
    // within one file system.
    const std::string temporary = path + ".tmp";
    if (writeAndSync(temporary, content) && rename(temporary.c_str(), path.c_str()) == 0)
        return true;

    logError("cannot write %s: %s", path.c_str(), std::strerror(errno));
    // This follows the logging because unlink() may change errno.
    unlink(temporary.c_str());
    return false;
}

} // namespace engine
