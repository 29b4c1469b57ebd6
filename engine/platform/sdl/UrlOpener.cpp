#include "engine/platform/sdl/UrlOpener.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstring>
#include <thread>

namespace engine {

void openOnDesktop(std::string url)
{
    std::string opener = "xdg-open";
    const std::array<char*, 3> arguments{opener.data(), url.data(), nullptr};

    // A browser outlives the game, and must keep neither its terminal nor its open files, such as the folder's lock.
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO})
        posix_spawn_file_actions_addopen(&files, stream, "/dev/null", O_RDWR, 0);
    posix_spawn_file_actions_addclosefrom_np(&files, STDERR_FILENO + 1);

    pid_t child = 0;
    const int error = posix_spawnp(&child, opener.c_str(), &files, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (error != 0)
        logError("Cannot open %s with %s: %s", url.c_str(), opener.c_str(), std::strerror(error));
    else
        std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

} // namespace engine
