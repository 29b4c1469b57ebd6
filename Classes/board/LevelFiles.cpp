#include "board/LevelFiles.h"

#include "core/Json.h"
#include "core/Languages.h"
#include "core/Prelude.h"
#include "progress/StatsManager.h"
#include "versus/MultiPlayer.h"

#include <algorithm>

namespace quillo {

namespace {

constexpr int EntriesPerFile = 500;
/// There is no seventh file: puzzle 3000 is puzzle 2500 once more.
constexpr int LastFile = 6;

/// Holds the file that was last asked for.
class LevelPuzzleFile {
public:
    /// Reads the file with that puzzle. False if it is unusable.
    bool openFor(const Language& language, int puzzle);
    /// From the open file; nothing for an unusable entry.
    std::optional<PuzzleEntry> entryFor(int puzzle) const;

private:
    int m_number = 0;
    json::Document m_entries;
};

bool LevelPuzzleFile::openFor(const Language& language, int puzzle)
{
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
    const json::Value* words = index < m_entries.Size() ? json::member(&m_entries[index], "Words") : nullptr;
    if (!words || !words->IsArray())
        return std::nullopt;

    PuzzleEntry entry;
    for (const json::Value& word : words->GetArray()) {
        const auto text = json::text(&word);
        if (!text)
            return std::nullopt;
        const Letters letters = split(*text, ',');
        if (entry.answers.empty())
            entry.letters = letters;
        entry.answers.push_back(createWord(letters));
    }
    if (entry.letters.size() != PuzzleEntry::LetterCount)
        return std::nullopt;
    return entry;
}

std::optional<PuzzleEntry> loadFirstUsable(const std::function<int(const Language&)>& nextNumber,
                                           const Callback& onRejected = {})
{
    const Language* language = currentLanguage();
    if (!language) {
        logError("there are no puzzles in the language \"%s\"", me_Language.c_str());
        return std::nullopt;
    }

    LevelPuzzleFile file;
    for (int tried = 0; tried < language->puzzleCount; ++tried) {
        const int puzzle = nextNumber(*language);
        if (!file.openFor(*language, puzzle))
            return std::nullopt;
        if (auto entry = file.entryFor(puzzle))
            return entry;
        if (onRejected)
            onRejected();
    }
    logError("the language \"%s\" has no usable puzzle", me_Language.c_str());
    return std::nullopt;
}

} // namespace

int getLanguagePuzzleCounts()
{
    const Language* language = currentLanguage();
    if (!language || *language->level > language->puzzleCount)
        return 0;
    const int stored = store().getInt(language->levelKey());
    return stored >= 0 && stored <= language->puzzleCount ? stored : 0;
}

std::optional<PuzzleEntry> parseJson()
{
    store().flush();
    return loadFirstUsable([](const Language&) { return getLanguagePuzzleCounts(); },
                           StatsManager::getPlayedAndUpdateLanguagePuzzleCounts);
}

std::optional<PuzzleEntry> parseJsonForRush()
{
    // The source may hand out numbers a little past the language's last puzzle.
    return loadFirstUsable([](const Language& language) {
        return (MultiPlayer::getInstance()->getNextQuestion() - 1) % language.puzzleCount + 1;
    });
}

} // namespace quillo
