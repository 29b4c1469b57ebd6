#pragma once

#include <functional>

/// Stands between this program, SQLite included, and the system calls that change files.
namespace disk {

enum class Fault {
    FailOnce,
    Full, ///< From here on every write fails; what needs no room, such as a rename, still works.
    Kill, ///< A write gets half of its bytes through first.
};

/// Lets `operationsBefore` creations, writes, syncs, truncations and renames through, and then strikes.
void arm(Fault fault, int operationsBefore);
void disarm();

/// While set, the files that exist are another user's: they open only for reading. New files may still be made.
void protectExistingFiles(bool protect);

int syncCount();

/// Runs `work` in a child process that ends without clean-up. False if no fault struck in it.
bool faultStrikesIn(const std::function<void()>& work);

} // namespace disk
