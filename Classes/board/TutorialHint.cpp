/*
 * Builds a full-screen shade with a message, fades the overlay in and later out, and calls back
 * after each fade.
 */
#include "board/TutorialHint.h"

#include "core/ui/Layout.h"

namespace quillo {

TutorialHint::TutorialHint(Callback onShown)
{
    addShade(0, DesignSize.height);
    addMessage("TapOnHint");

    passLooksDown();
    // Starts unseen, since the fade in waits for EntryDelay.
    setOpacity(0);
    runAction(act::sequence({act::delay(EntryDelay), act::fadeIn(MoveSeconds), act::call(std::move(onShown))}));
}

void TutorialHint::AnimateAlphaSprite(Callback onGone)
{
    runAction(act::sequence({act::fadeOut(MoveSeconds), act::call(std::move(onGone))}));
}

} // namespace quillo
