/*
 * Replaces the C library's file-changing calls with versions that can fail on demand. The extern
 * "C" functions at the end lead to operate(), which either makes the raw system call or strikes as
 * arm() has set. Going through syscall() keeps them from calling themselves. The state is plain
 * globals without locks, and a child from faultStrikesIn() works on its own copy.
 */
#include "DiskFaults.h"

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace disk {

namespace {

// Tells the parent that a fault struck and the child still ran to its end.
constexpr int StruckStatus = 77;

std::optional<Fault> armed;
int countdown = 0;
int syncs = 0;
bool struck = false;
bool protectsFiles = false;

template <class... Arguments>
long operate(long call, Arguments... arguments)
{
    const bool needsRoom = call == SYS_write || call == SYS_pwrite64;
    // The countdown moves only while armed. With 2, two operations see 2 and 1 and pass, and the
    // third sees 0 and is struck. Under Full, renames and the like count too but still go through.
    if (!armed || countdown-- > 0 || (armed == Fault::Full && !needsRoom))
        return syscall(call, arguments...);
    if (armed == Fault::Kill)
        raise(SIGKILL);
    if (armed == Fault::FailOnce)
        disarm();
    struck = true;
    errno = ENOSPC;
    return -1;
}

long operateWrite(long call, int file, const void* data, size_t size, off64_t offset)
{
    // This looks at the countdown before operate() lowers it, so 0 means that this write is the
    // one to die. Of 11 bytes, 5 get through. SYS_write ignores the extra offset.
    if (armed == Fault::Kill && countdown == 0)
        syscall(call, file, data, size / 2, offset);
    return operate(call, file, data, size, offset);
}

int operateSync(int file)
{
    // Counts a sync even if the fault then strikes it. The total is not reset, so compare two
    // readings.
    ++syncs;
    // No test cuts the power, so a call that only checks the descriptor spares the wait for the disk.
    return operate(SYS_fcntl, file, F_GETFD) < 0 ? -1 : 0;
}

} // namespace

void arm(Fault fault, int operationsBefore)
{
    armed = fault;
    countdown = operationsBefore;
}

void disarm()
{
    armed.reset();
}

void protectExistingFiles(bool protect)
{
    protectsFiles = protect;
}

bool refusesWriting(const char* path, int flags)
{
    return protectsFiles && (flags & O_ACCMODE) != O_RDONLY && syscall(SYS_faccessat, AT_FDCWD, path, F_OK) == 0;
}

int syncCount()
{
    return syncs;
}

bool faultStrikesIn(const std::function<void()>& work)
{
    const pid_t child = fork();
    if (child == 0) {
        // The child inherits the parent's flag and must clear it. What work changes in memory,
        // arming included, is lost with the child, while its changes to files remain.
        struck = false;
        work();
        _exit(struck ? StruckStatus : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    const bool wasStruck = WIFSIGNALED(status) ? WTERMSIG(status) == SIGKILL : WEXITSTATUS(status) == StruckStatus;
    EXPECT_TRUE(wasStruck || status == 0) << "the child crashed";
    return wasStruck;
}

} // namespace disk

#pragma GCC visibility push(default)
extern "C" {

int open(const char* path, int flags, ...)
{
    if (disk::refusesWriting(path, flags)) {
        errno = EACCES;
        return -1;
    }
    // An open that creates nothing does not count as an operation. The mode may be read only when
    // O_CREAT is set, as callers need not pass it otherwise.
    if ((flags & O_CREAT) == 0)
        return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags));
    std::va_list rest;
    va_start(rest, flags);
    const mode_t mode = va_arg(rest, mode_t);
    va_end(rest);
    return static_cast<int>(disk::operate(SYS_openat, AT_FDCWD, path, flags, mode));
}

[[gnu::alias("open")]] int open64(const char* path, int flags, ...);

ssize_t write(int file, const void* data, size_t size)
{
    return disk::operateWrite(SYS_write, file, data, size, 0);
}

ssize_t pwrite64(int file, const void* data, size_t size, off64_t offset)
{
    return disk::operateWrite(SYS_pwrite64, file, data, size, offset);
}

int fsync(int file)
{
    return disk::operateSync(file);
}

int fdatasync(int file)
{
    return disk::operateSync(file);
}

int ftruncate64(int file, off64_t size) noexcept
{
    return static_cast<int>(disk::operate(SYS_ftruncate, file, size));
}

int rename(const char* from, const char* to) noexcept
{
    // With flags 0 this acts as a plain rename and replaces an existing target.
    return static_cast<int>(disk::operate(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}
}
#pragma GCC visibility pop
