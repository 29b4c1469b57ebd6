/*
 * Keeps the answer row in step with the option tiles and has it judged when it is full. Letters
 * that the player picks and letters from hints both end in fill(), which reports a full row to the
 * level manager. On the way back, a slot's source index tells which option tile to free, so it
 * must be read before the slot is emptied. Slots locked by a hint are passed over by presses, taps
 * and clearing. The board owns the slots, and this class keeps plain pointers to them in row
 * order.
 */
#include "board/AnswerObjectManager.h"

#include "board/Flash.h"
#include "board/GameLayer.h"
#include "board/LevelManager.h"
#include "board/OptionObjectManager.h"
#include "core/Sounds.h"
#include "core/ui/Layout.h"

#include <algorithm>
#include <limits>

namespace quillo {

namespace {

template <class Predicate>
AnswerObject* firstSlot(const std::vector<AnswerObject*>& slots, Predicate matches)
{
    const auto found = std::ranges::find_if(slots, matches);
    return found == slots.end() ? nullptr : *found;
}

} // namespace

AnswerObjectManager::AnswerObjectManager(GameLayer& board) : m_board(board) {}

void AnswerObjectManager::createAnswerObject(const PuzzleEntry& puzzle)
{
    m_answers = puzzle.answers;
    for (const std::string& word : m_answers)
        logInfo("\n AnswerObjectManager  string is =%s\n", word.c_str());

    float x = 214;
    for (const std::string& letter : puzzle.letters) {
        m_slots.push_back(m_board.addChild(make<AnswerObject>(letter), {.at = fromTop(x, RowY)}));
        x += 117.6F;
    }
    standLettersOnOneLine();
}

InkSpan AnswerObjectManager::inkOfWord() const
{
    // Starts inside out, so that the first letter's span replaces both ends.
    InkSpan word{std::numeric_limits<float>::max(), std::numeric_limits<float>::lowest()};
    for (const AnswerObject* slot : m_slots) {
        const InkSpan letter = slot->getAnswerLetterInk();
        word = {std::min(word.low, letter.low), std::max(word.high, letter.high)};
    }
    return word;
}

void AnswerObjectManager::standLettersOnOneLine()
{
    // The row's letters are those of the first word in some order, so the word's ink is known before any is placed. A
    // word that stands taller than a letter may is set smaller as a whole, and the baseline runs where it centres the
    // word's ink in the tiles.
    InkSpan word = inkOfWord();
    // A word 95 high gets a share of 76 / 95 = 0.8 and so a font size of 44.8. Its ink has to be
    // measured again, as the old span belongs to the larger letters.
    if (const float height = word.high - word.low; height > AnswerObject::LetterRoom.height) {
        for (AnswerObject* slot : m_slots)
            slot->shrinkLetter(AnswerObject::LetterRoom.height / height);
        word = inkOfWord();
    }
    for (AnswerObject* slot : m_slots)
        slot->setLetterBaseline((word.low + word.high) / 2);
}

AnswerObject* AnswerObjectManager::firstEmptySlot() const
{
    return firstSlot(m_slots, [](const AnswerObject* slot) { return !slot->HasContain(); });
}

AnswerObject* AnswerObjectManager::slotAt(Vec2 point) const
{
    return firstSlot(m_slots, [point](const AnswerObject* slot) { return slot->getAnswerRect().contains(point); });
}

AnswerObject* AnswerObjectManager::slotMisplacing(const std::string& letter) const
{
    // A slot that shows the letter where it belongs does not count. That also leaves out the slots
    // that a hint has filled, as those hold their own letter.
    return firstSlot(m_slots, [&letter](const AnswerObject* slot) {
        return slot->HasContain() && slot->getLetterAnswered() == letter && slot->getAnswerLetter() != letter;
    });
}

bool AnswerObjectManager::isAllTilesFulled() const
{
    return !firstEmptySlot();
}

std::string AnswerObjectManager::getAnsweredString() const
{
    std::string word;
    // Empty slots add nothing, so a row with gaps reads as a shorter word.
    for (const AnswerObject* slot : m_slots)
        word += slot->getLetterAnswered();
    return word;
}

bool AnswerObjectManager::accepts(const std::string& word) const
{
    return std::ranges::find(m_answers, word) != m_answers.end();
}

void AnswerObjectManager::setAnsweredObject(const std::string& letter, int optionIndex)
{
    if (AnswerObject* slot = firstEmptySlot())
        fill(*slot, letter, optionIndex);
}

void AnswerObjectManager::fill(AnswerObject& slot, const std::string& letter, int optionIndex)
{
    slot.setAnswerTileLetter(letter, optionIndex);
    if (isAllTilesFulled())
        m_board.getLevelManager()->setAnswerCompleted();
}

void AnswerObjectManager::setAnsweredObjectForHint()
{
    AnswerObject* slot = firstEmptySlot();
    if (!slot)
        return;
    const std::string& letter = slot->getAnswerLetter();
    OptionObjectManager& options = *m_board.getoptionsManager();

    // Each letter has as many tiles as it has slots, so with none out of place, one is free.
    AnswerObject* misplaced = slotMisplacing(letter);
    // The index is read here because emptying the misplaced slot resets it to 0.
    const int index = misplaced ? misplaced->getSourceIndex() : options.firstFreeTile(letter)->getIndex();
    options.onHintTouched(index);
    slot->lockForHint();
    if (misplaced)
        misplaced->setAnswerTileLetterEmpty();
    // Filled last, when the misplaced letter is gone. For CAT with C in the second slot and T in
    // the third, the row becomes C, a gap and T, and stays open. Filled any earlier, it would
    // count as full and be judged as CCT.
    fill(*slot, letter, index);
}

// Goes round fill(), so the finished row is not judged.
void AnswerObjectManager::showRightAnswer()
{
    for (AnswerObject* slot : m_slots)
        slot->setAnswerOnSkip();
}

void AnswerObjectManager::onToucbeganOnAnswerGrid(Vec2 point)
{
    AnswerObject* slot = slotAt(point);
    if (!slot || slot->isHintLocked())
        return;
    m_pPressed = slot;
    slot->setAnswerGridTouchedonBegan();
    playEffect(sound::Tile);
}

bool AnswerObjectManager::onTouchAnswerGrid(Vec2 point)
{
    AnswerObject* slot = slotAt(point);
    if (slot && slot->HasContain() && !slot->isHintLocked())
        MakeSingleTileEmpty(*slot);
    // True for an empty or locked slot as well: the touch hit the row, though no letter is given
    // back.
    return slot != nullptr;
}

void AnswerObjectManager::releasePressedSlot()
{
    // Forgets the slot as it restores it, so a second release does nothing.
    if (m_pPressed)
        std::exchange(m_pPressed, nullptr)->setAnsGridTouchBeganRemoved();
}

void AnswerObjectManager::MakeSingleTileEmpty(AnswerObject& slot)
{
    m_board.getoptionsManager()->setSingoptionGridNotTouched(slot.getSourceIndex());
    slot.setAnswerTileLetterEmpty();
}

void AnswerObjectManager::setSingAnsGridNotTouched(int optionIndex)
{
    for (AnswerObject* slot : m_slots) {
        // Empty slots have index 0 too, but emptying them again has no effect.
        if (slot->getSourceIndex() == optionIndex)
            slot->setAnswerTileLetterEmpty();
    }
}

void AnswerObjectManager::MakeAllTilesEmpty()
{
    makeAnswerTilesEmpty();
    m_board.getoptionsManager()->setoptionGridsNotTouched();
}

// Leaves the option tiles as they are; MakeAllTilesEmpty frees those.
void AnswerObjectManager::makeAnswerTilesEmpty()
{
    for (AnswerObject* slot : m_slots) {
        if (!slot->isHintLocked())
            slot->setAnswerTileLetterEmpty();
    }
}

void AnswerObjectManager::enableTouches()
{
    m_board.getLevelManager()->setAnswerLocked(false);
}

void AnswerObjectManager::startingAnimationForAnswerObjects()
{
    float delay = 0.2;
    for (AnswerObject* slot : m_slots) {
        slot->scaleUpanimationForStart(delay);
        delay += 0.1F;
    }
}

void AnswerObjectManager::AnimateAnswerForRight()
{
    for (AnswerObject* slot : m_slots)
        slot->AnimateLetterTile();
}

void AnswerObjectManager::AnimateAnswerForWrong()
{
    for (AnswerObject* slot : m_slots)
        slot->AnimateLetterTileForWrong();
    // Waits as long as the two flashes last, 2 * 0.25 = 0.5 seconds. The lock is lifted last, once
    // the row has room for letters again.
    m_board.runAction(act::after(2 * FlashSeconds, [this] {
        MakeAllTilesEmpty();
        enableTouches();
    }));
}

} // namespace quillo
