#include "board/TutorialClue.h"

#include "core/ui/Kit.h"

namespace quillo {

TutorialClue::TutorialClue(Callback onShown)
{
    Sprite* top = addShade(getRespectiveHeight(896), 4 * me_fScaleY);
    Sprite* bottom = addShade(304, 9.5);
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
    node->runAction(
        act::sequence({act::delay(EntryDelay), act::easeSineInOut(act::moveTo(MoveSeconds, node->getPosition()))}));
    node->setPosition(node->getPosition() + slider.wayOut);
    return slider;
}

void TutorialClue::AnimateAlphaSprite(Callback onGone)
{
    for (const Slider& slider : m_sliders)
        slider.node->runAction(act::easeSineInOut(act::moveBy(MoveSeconds, slider.wayOut)));
    runAction(act::after(MoveSeconds + 0.125F, std::move(onGone)));
}

} // namespace quillo
