/*
 * Chooses puzzle numbers in two ways: from a short list drawn from moving windows, and from a
 * stored shuffle of all of a language's puzzles. For the list, the parser is handed this object,
 * LoadData() draws and mixes the numbers, and getNextQuestion() deals them out until the list is
 * used up or the language changes. The start of the windows is kept in the store for each language
 * and moves on whenever a list is built in the challenge or versus mode. The shuffle is held as
 * text and loaded into m_shuffled.
 */
#include "versus/MultiPlayer.h"

#include "core/Languages.h"
#include "core/Singleton.h"
#include "core/StoreKeys.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/storage/Store.h"
#include "versus/Parsing.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace quillo {

using namespace engine;

namespace {

/// The keys under which a language stores where its windows stand.
struct SectionProgressKey {
    std::string_view language;
    std::string_view challengeKey;
    std::string_view versusKey;
    int ringTotal = 0;
};

// Where both keys are equal, the challenge and versus modes move the same windows; only KANNADA
// keeps them apart. The language name is itself the store key of the ring's percentage. A new
// language needs a row here, or currentProgress() finds nothing for it.
constexpr std::array<SectionProgressKey, Languages.size()> SectionProgressKeys{{
    {"ENGLISH", "Section3", "Section3", 1000},
    {"TAMIL", "Section8", "Section8", 3000},
    {"MARATHI", "Section4", "Section4", 2500},
    {"HINDI", "Section2", "Section2", 3000},
    {"KANNADA", "Section1", "Section1mult", 3000},
    {"TELUGU", "Section6", "Section6", 3000},
    {"MALAYALAM", "Section7", "Section7", 2944},
    {"BANGLA", "Section5", "Section5", 3000},
    {"GUJARATI", "Section9", "Section9", 3000},
    {"ODIA", "Section10", "Section10", 3000},
    {"PUNJABI", "Section11", "Section11", 3000},
}};

struct Section {
    int windowWidth = 0;
    int leastSeconds = 0;
    int extraSeconds = 0; ///< Up to, but not including, this many more.
};

constexpr std::array<Section, MultiPlayer::SectionCount> Sections{{
    {5, 10, 2},
    {5, 10, 5},
    {5, 12, 5},
    {6, 14, 5},
    {5, 18, 5},
}};

// Section four's window is 6 wide, so its neighbouring windows share one number: 1 to 6 is
// followed by 6 to 11.
constexpr int WindowAdvance = 5;
constexpr const char* ShuffledOnceKey = "ISSHUFFLE";

const SectionProgressKey* currentProgress()
{
    const auto* found = std::ranges::find(SectionProgressKeys, me_Language, &SectionProgressKey::language);
    return found == SectionProgressKeys.end() ? nullptr : found;
}

/// Stores the start of the windows that follow those at `base`. The last are followed by the first.
void setLevelNumbers(std::string_view key, int base, int sectionLength)
{
    // With sections of 200 the starts run 1, 6, ... 196, 201 and then 1 again.
    store().setInt(key, base <= sectionLength ? base + WindowAdvance : 1);
    store().flush();
}

/// The stored start of the windows; the store is left with the next one.
int getLevelNumbers(std::string_view key, int sectionLength)
{
    const int base = store().getInt(key);
    setLevelNumbers(key, base, sectionLength);
    return base;
}

template <class T>
void shuffle(std::vector<T>& items)
{
    // Swaps the last open place with a random one up to and including itself, then closes it.
    // Empty and single-item lists are left alone.
    for (std::size_t left = items.size(); left > 1; --left)
        std::swap(items[left - 1], items[chance::below(static_cast<int>(left))]);
}

std::string shuffleKey(const Language& language)
{
    return "SHUFFLED_DATA_" + std::string(language.keyName);
}

} // namespace

MultiPlayer* MultiPlayer::m_PtrMultiPlayer = nullptr;

MultiPlayer* MultiPlayer::getInstance()
{
    return instanceIn(m_PtrMultiPlayer);
}

void MultiPlayer::readData()
{
    Parsing(*this).parseXmlFile(QuestionSourceFile);
}

void MultiPlayer::readDataIfRequested()
{
    if (!store().getBool(key::ReloadQuestions))
        return;
    readData();
    store().setBool(key::ReloadQuestions, false);
}

void MultiPlayer::LoadData(const SectionCounts& counts)
{
    assignSectionAccordingToDifficulty(counts);
    // The list is built section by section, so without this the questions would come in order of
    // difficulty.
    shuffle(m_questions);
}

void MultiPlayer::assignSectionAccordingToDifficulty(const SectionCounts& counts)
{
    m_questions.clear();
    m_nextIndex = 0;
    m_listLanguage = me_Language;

    const SectionProgressKey* progress = currentProgress();
    if (!progress)
        return;

    const int sectionLength = currentLanguage()->puzzleCount / SectionCount;
    // In any other mode m_base keeps its value and the stored windows do not move.
    if (me_eGameMode == GAME_RUSH)
        m_base = getLevelNumbers(progress->challengeKey, sectionLength);
    else if (me_eGameMode == GAME_MULTIPLAYER)
        m_base = getLevelNumbers(progress->versusKey, sectionLength);

    // A damaged store must not push the windows off the level files.
    const int base = std::clamp(m_base, 0, sectionLength + WindowAdvance);
    for (int i = 0; i < SectionCount; ++i) {
        // With 1000 puzzles a section is 200 long, so at base 6 the third window starts at 6 + 2 *
        // 200 = 406 and, being 5 wide, ends at 410.
        const int low = base + i * sectionLength;
        for (const int number : shuffleForRange(low, low + Sections[i].windowWidth - 1, counts[i]))
            m_questions.push_back({.number = number, .section = i + 1});
    }
}

// Shuffles the whole range and cuts it to length, which rules out duplicates. From 3 to 7 with a
// count of 9 it gives all five numbers; a range with high below low gives none.
std::vector<int> MultiPlayer::shuffleForRange(int low, int high, int count)
{
    const int width = std::max(high - low + 1, 0);
    std::vector<int> numbers(width);
    std::iota(numbers.begin(), numbers.end(), low);
    shuffle(numbers);
    numbers.resize(std::clamp(count, 0, width));
    return numbers;
}

bool MultiPlayer::hasNextQuestion() const
{
    return m_nextIndex < m_questions.size() && m_listLanguage == me_Language;
}

int MultiPlayer::getNextQuestion()
{
    if (!hasNextQuestion())
        readData();
    // The list can still be empty after reading, for instance for a language without a row in the
    // table, and then puzzle 1 stands in.
    if (!hasNextQuestion()) {
        logError("%s gives no question", QuestionSourceFile);
        return 1;
    }

    const int number = m_questions[m_nextIndex++].number;
    // Taking the last question only sets a flag, and readDataIfRequested() does the rebuilding
    // later.
    if (m_nextIndex == m_questions.size())
        store().setBool(key::ReloadQuestions, true);
    return std::max(number, 1);
}

// Looks at the question not yet dealt, so ask before getNextQuestion() to learn the section of the
// one it will return.
int MultiPlayer::getSectionForQuestionNumber() const
{
    return hasNextQuestion() ? m_questions[m_nextIndex].section : -1;
}

int MultiPlayer::returnAITime() const
{
    constexpr int UsualSection = 2;
    // Sections are numbered from 1 but stored from 0. With no question left the second one serves,
    // which gives 10 to 14 seconds.
    const Section& section = Sections[(hasNextQuestion() ? getSectionForQuestionNumber() : UsualSection) - 1];
    return section.leastSeconds + chance::below(section.extraSeconds);
}

// Only the store changes; a list already drawn stays in use until the next one is built.
void MultiPlayer::initializeLevelNumbers()
{
    for (const SectionProgressKey& progress : SectionProgressKeys) {
        store().setInt(progress.challengeKey, 1);
        store().setInt(progress.versusKey, 1);
    }
    store().flush();
}

float MultiPlayer::getPerOfLanguage()
{
    const SectionProgressKey* progress = currentProgress();
    if (!progress)
        return 0;

    // ENGLISH reaches 1000 at a stored start of 201, as 196 * 5 is only 980. The 100 is stored, so
    // it outlasts the windows' return to 1.
    const bool reachedEnd = store().getInt(progress->challengeKey) * std::int64_t{SectionCount} >= progress->ringTotal;
    if (reachedEnd)
        store().setFloat(progress->language, 100);
    return store().getFloat(progress->language);
}

void MultiPlayer::ShuffledRandomNumbers(int count, std::string_view key)
{
    std::string text;
    for (const int number : shuffleForRange(1, count, count))
        text += (text.empty() ? "" : " ") + std::to_string(number);
    store().setString(key, text);
    store().flush();
}

void MultiPlayer::getShuffledRandomNumbers()
{
    if (!store().getBool(ShuffledOnceKey)) {
        store().setBool(ShuffledOnceKey, true);
        for (const Language& language : Languages)
            ShuffledRandomNumbers(language.puzzleCount, shuffleKey(language));
    }
    assignRandomNumbersAccoringToLanguage();
}

void MultiPlayer::getShuffledAccordingToLang()
{
    if (const Language* language = currentLanguage())
        ShuffledRandomNumbers(language->puzzleCount, shuffleKey(*language));
    assignRandomNumbersAccoringToLanguage();
}

void MultiPlayer::assignRandomNumbersAccoringToLanguage()
{
    m_shuffled.clear();
    const Language* language = currentLanguage();
    if (!language)
        return;

    // Reading stops at the first text that is not a number. If nothing is stored the order stays
    // empty, and getNextRandomQuestion() answers 1 for every index.
    std::istringstream text(store().getString(shuffleKey(*language)));
    for (int number = 0; text >> number;)
        m_shuffled.push_back(number);
}

int MultiPlayer::getNextRandomQuestion(int index)
{
    if (index < 0 || index >= std::ssize(m_shuffled))
        return 1;

    // Read before the reshuffle, which replaces m_shuffled. The caller keeps the index and has to
    // start again at 0 after the last one.
    const int number = m_shuffled[index];
    if (index + 1 == std::ssize(m_shuffled))
        getShuffledAccordingToLang();
    return std::max(number, 1);
}

} // namespace quillo
