/*
 * Picks the level file that holds a puzzle, keeps its parsed JSON until another file is wanted,
 * and turns one entry into a PuzzleEntry. openFor has to succeed for a puzzle before entryFor is
 * asked for it, because entryFor uses only the remainder and cannot tell which file is open.
 */
#include "board/LevelPuzzleFile.h"

#include "core/Languages.h"
#include "core/Prelude.h"
#include "core/Split.h"

#include <algorithm>

namespace quillo {

namespace {

constexpr int EntriesPerFile = 500;
/// There is no seventh file: puzzle 3000 is puzzle 2500 once more.
constexpr int LastFile = 6;

} // namespace

bool LevelPuzzleFile::openFor(const Language& language, int puzzle)
{
    // Puzzle 499 is in file 1 and puzzle 500 in file 2. Puzzle 3000 would give 7 and is held at 6,
    // where its index 0 is also that of puzzle 2500.
    const int number = std::min(puzzle / EntriesPerFile + 1, LastFile);
    if (number == m_number)
        return true;

    const std::string name = formatText("LevelData/F_%s_%d.json", std::string(language.fileName).c_str(), number);
    if (!json::parseAsset(name, m_entries))
        return false;
    if (!m_entries.IsArray()) {
        logError("%s holds no list of puzzles", name.c_str());
        return false;
    }
    m_number = number;
    return true;
}

std::optional<PuzzleEntry> LevelPuzzleFile::entryFor(int puzzle) const
{
    const auto index = static_cast<rapidjson::SizeType>(puzzle % EntriesPerFile);
    // A list shorter than the index gives null here, and so no entry.
    const json::Value* words = index < m_entries.Size() ? json::member(&m_entries[index], "Words") : nullptr;
    if (!words || !words->IsArray())
        return std::nullopt;

    PuzzleEntry entry;
    for (const json::Value& word : words->GetArray()) {
        const auto text = json::text(&word);
        if (!text)
            return std::nullopt;
        const Letters letters = split(*text, ',');
        // Only the first word supplies the tiles, so this test has to come before the word is
        // added to the answers.
        if (entry.answers.empty())
            entry.letters = letters;
        entry.answers.push_back(createWord(letters));
    }
    // An empty word list ends here too, with no letters at all. Later words are not checked for
    // their length.
    if (entry.letters.size() != PuzzleEntry::LetterCount)
        return std::nullopt;
    return entry;
}

} // namespace quillo
