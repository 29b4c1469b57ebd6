/*
 * Moves two shades and a message in from off the screen, and out again by the same offsets. The
 * constructor records each node with its way out, and AnimateAlphaSprite replays those records.
 */
#include "board/TutorialClue.h"

#include "board/AnswerObjectManager.h"
#include "core/ui/Layout.h"

namespace quillo {

TutorialClue::TutorialClue(Callback onShown)
{
    constexpr float HalfBand = 84;
    Sprite* top = addShade(getRespectiveHeight(AnswerObjectManager::RowY + HalfBand), DesignSize.height);
    Sprite* bottom = addShade(0, getRespectiveHeight(AnswerObjectManager::RowY - HalfBand));
    m_sliders = {
        slideIn(top, top->getBoundingBox().size.height),
        slideIn(bottom, -bottom->getBoundingBox().size.height),
        slideIn(addMessage("TapContinue"), -612),
    };
    runAction(act::after(EntryDelay + MoveSeconds, std::move(onShown)));
}

TutorialClue::Slider TutorialClue::slideIn(Node* node, float wayOut)
{
    const Slider slider{node, {0, wayOut}};
    // The target is read while the node still stands in its resting place, so this must come
    // before setPosition shifts it.
    node->runAction(
        act::sequence({act::delay(EntryDelay), act::easeSineInOut(act::moveTo(MoveSeconds, node->getPosition()))}));
    node->setPosition(node->getPosition() + slider.wayOut);
    return slider;
}

void TutorialClue::AnimateAlphaSprite(Callback onGone)
{
    for (const Slider& slider : m_sliders)
        slider.node->runAction(act::easeSineInOut(act::moveBy(MoveSeconds, slider.wayOut)));
    // The extra eighth of a second lets the slides end before the callback.
    runAction(act::after(MoveSeconds + 0.125F, std::move(onGone)));
}

} // namespace quillo
