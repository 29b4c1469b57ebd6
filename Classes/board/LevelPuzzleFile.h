#pragma once

#include "board/PuzzleEntry.h"
#include "core/Json.h"

#include <optional>

namespace quillo {

struct Language;

/// Holds the level file that was last asked for. One object serves one language.
class LevelPuzzleFile {
public:
    /// Reads the file with that puzzle, unless it is the open one. False, and logged, if it is unusable.
    bool openFor(const Language& language, int puzzle);
    /// From the open file; nothing for an unusable entry.
    std::optional<PuzzleEntry> entryFor(int puzzle) const;

private:
    int m_number = 0;
    json::Document m_entries;
};

} // namespace quillo
