#include "menus/MenuSplash.h"

#include "core/ui/Kit.h"
#include "menus/TitleCard.h"

namespace quillo {

MenuSplash::MenuSplash(Callback onGone)
{
    setTouchEnabled(true);
    // Unlike on the splash, the word mark stands in the middle of the screen.
    addChild(makeTitleCard(translate("RuziVida"), DesignCentre.y));
    runAction(act::sequence({
        act::call(PlayTransitionSound),
        act::easeSineInOut(act::moveBy(1, {0, -1280})),
        act::call(std::move(onGone)),
    }));
}

bool MenuSplash::onTouchBegan(const Touch& /*touch*/)
{
    return true;
}

} // namespace quillo
