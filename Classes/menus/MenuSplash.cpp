#include "menus/MenuSplash.h"

#include "core/ui/Kit.h"
#include "menus/TitleCard.h"

namespace quillo {

MenuSplash::MenuSplash(Callback onGone)
{
    addChild(makeTitleCard(translate("RuziVida")));
    runAction(act::sequence({
        act::call(PlayTransitionSound),
        act::easeSineInOut(act::moveBy(1, {0, -1280})),
        act::call(std::move(onGone)),
    }));
}

} // namespace quillo
