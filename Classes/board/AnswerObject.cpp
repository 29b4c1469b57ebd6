/*
 * Runs one slot of the answer row: what it holds, how it looks and how it moves. Letters get in
 * through hold(); setAnswerTileLetter adds the source index and a pop-in, while setAnswerOnSkip
 * puts in the correct letter at full size. Emptying the slot clears the letter, its flag and its
 * source index together. The baseline set at construction suits this slot's letter alone, and the
 * manager may replace it with one for the whole row.
 */
#include "board/AnswerObject.h"

#include "board/Flash.h"

namespace quillo {

namespace {

constexpr const char* NormalImage = "Tile_Ruve.png";
constexpr float FontSize = 56;
constexpr Vec2 Well{-5.8, 5};
constexpr float GlowScale = 1.38;
constexpr float GlowPeak = 1.48;
constexpr float LabelPeak = 1.2;

Action popIn(float peak, float resting)
{
    return act::sequence({act::scaleTo(0.08, peak), act::delay(0.08), act::scaleTo(0.05, resting)});
}

Action popOut(float peak)
{
    return act::sequence({act::scaleTo(0.05, peak), act::delay(0.05), act::scaleTo(0.08, 0)});
}

} // namespace

AnswerObject::AnswerObject(std::string correctLetter)
    : LetterTile(NormalImage, FontSize, LetterRoom), m_correctLetter(std::move(correctLetter))
{
    setAnsGridTouchBeganRemoved();
    setTileLetterEmptyAndInvisble();
    const InkSpan ink = getAnswerLetterInk();
    setLetterBaseline((ink.low + ink.high) / 2);
}

// The label itself does the measuring: it takes the correct letter for a moment and then gets its
// shown text back. With ink from 10 to 60 and the baseline at 20, the span is -10 to 40, for which
// the constructor sets a drop of 15.
InkSpan AnswerObject::getAnswerLetterInk() const
{
    const std::string shown = m_pLabel->getString();
    m_pLabel->setString(m_correctLetter);
    const Rect ink = m_pLabel->getInkBox();
    const float baseline = m_pLabel->getBaseline();
    m_pLabel->setString(shown);
    return {ink.bottom() - baseline, ink.top() - baseline};
}

void AnswerObject::setLetterBaseline(float drop)
{
    m_pLabel->setBaselineDrop(drop);
}

void AnswerObject::shrinkLetter(float share)
{
    // Based on the full font size, so calls do not add up: a share of 0.5 gives 28 however often
    // it is set.
    m_pLabel->setFontSize(FontSize * share);
}

void AnswerObject::setAnswerTileLetter(const std::string& letter, int sourceIndex)
{
    hold(letter);
    m_iSourceIndex = sourceIndex;
    scaleUpanimationForLetterAdd();
}

void AnswerObject::setAnswerTileLetterEmpty()
{
    // Callers empty whole rows without looking, and an empty slot must not play the removal again.
    if (!m_bHasLetter)
        return;
    m_bHasLetter = false;
    m_heldLetter.clear();
    m_iSourceIndex = 0;
    scaleDownanimationForLetterRemove();
}

void AnswerObject::setAnswerOnSkip()
{
    hold(m_correctLetter);
    animateLetter({}, {});
    m_pGlow->setScale(GlowScale);
    m_pLabel->setScale(1);
}

void AnswerObject::hold(const std::string& letter)
{
    m_bHasLetter = true;
    m_heldLetter = letter;
    m_pLabel->setString(letter);
    setTileLetterFilledAndVisible();
}

void AnswerObject::setAnswerGridTouchedonBegan()
{
    setImage("ans_selected.png");
    placeLetter(Well - Vec2{0, 10});
    m_pGlow->setScale(1.28);
}

void AnswerObject::setAnsGridTouchBeganRemoved()
{
    setImage(NormalImage);
    placeLetter(Well);
    m_pGlow->setScale(GlowScale);
}

void AnswerObject::scaleUpanimationForStart(float delay)
{
    appear(delay, 1.3, 1.1);
}

void AnswerObject::scaleUpanimationForLetterAdd()
{
    m_pGlow->setScale(0);
    m_pLabel->setScale(0);
    animateLetter(popIn(GlowPeak, GlowScale), popIn(LabelPeak, 1));
}

void AnswerObject::scaleDownanimationForLetterRemove()
{
    m_pGlow->setScale(GlowScale);
    m_pLabel->setScale(1);
    animateLetterAway(popOut(GlowPeak), popOut(LabelPeak));
}

void AnswerObject::AnimateLetterTile()
{
    runAction(
        act::sequence({flashTwice(colors::Green), act::call(method(this, &AnswerObject::scaleUpTileForRightAnswer))}));
}

void AnswerObject::scaleUpTileForRightAnswer()
{
    // Runs once the two flashes are over, half a second in.
    setOpacity(0);
    animateLetter(burst(0.2, 0.5), burst(0.1, 0.25));
}

void AnswerObject::AnimateLetterTileForWrong()
{
    runAction(flashTwice(colors::Red));
}

} // namespace quillo
