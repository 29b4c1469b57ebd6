/*
 * Builds the gauge from a fill clipped to a diamond and a border clipped to the rim around it,
 * then drains the fill step by step and flashes both parts. The level itself lives in the fill's
 * scale, so Lifeupdate reads it there and writes it back through setLevel, which also stores it.
 */
#include "board/LifeBarParentLayer.h"

#include "board/Flash.h"
#include "board/LifeBarLayer.h"
#include "core/ui/Kit.h"
#include "engine/scene/ClippingNode.h"

namespace quillo {

namespace {

constexpr float WindowScale = 7.2;

Ref<Sprite> makeDiamond(float scale)
{
    auto diamond = makePanel(colors::White, scale);
    diamond->setRotation(45);
    return diamond;
}

} // namespace

LifeBarParentLayer::LifeBarParentLayer()
{
    // Read before the flag is set below, or no gauge would count as the first of its run.
    const bool firstOfRun = !store().getBool(key::GaugeStarted);

    // Creates m_pBorder, which the next line needs.
    maskImage();
    m_pBorder->setOpacity(firstOfRun ? 0 : 255);
    // The fill stands on its bottom edge, so it is put half of its full height below the middle.
    // At Full it is then centred on the diamond.
    m_pFill = addChild(make<ClippingNode>(makeDiamond(WindowScale)))
                  ->addChild(make<LifeBarLayer>(firstOfRun), {.at = {0, -Full * SquareSide / 2}});
    m_pGlow = addChild(make<Sprite>("particle_big.png"), {.visible = false});

    store().setBool(key::GaugeStarted, true);
    setVisible(me_eGameMode != GAME_CAREER);
}

void LifeBarParentLayer::maskImage()
{
    // The inverted mask cuts a diamond of scale 7.2 out of one of 7.8, which leaves only the rim.
    auto* ring = addChild(make<ClippingNode>(makeDiamond(WindowScale), ClippingNode::Mode::Inverted));
    m_pBorder = ring->addChild(makeDiamond(7.8));
}

float LifeBarParentLayer::getSpritefill() const
{
    return m_pFill->getLevel();
}

void LifeBarParentLayer::Lifeupdate(float dt)
{
    if (me_eGameMode == GAME_CAREER) {
        logInfo("\n me_eGameMode == GAME_CAREER \n");
        return;
    }
    const float level = getSpritefill();
    // The flag lets the endless flash start once; without it, each step below Low would add
    // another.
    if (level <= Low && !m_bAlertOn) {
        m_bAlertOn = true;
        runOnBoth(act::repeatForever(flash(colors::Red)));
    }
    // A full gauge loses 10.62 / 20 = 0.531 a second. The last step may take the level below 0,
    // and after that it stays where it is.
    if (level >= 0)
        m_pFill->setLevel(level - Full * dt / SecondsToEmpty);
}

void LifeBarParentLayer::setScaleAfterRevive()
{
    m_bAlertOn = false;
    // The flash has no end of its own and may stop in mid-colour, hence the reset to white. This
    // has to come before the refill, whose animation would otherwise be stopped as well.
    for (Sprite* part : std::initializer_list<Sprite*>{m_pFill, m_pBorder}) {
        part->stopAllActions();
        part->setColor(colors::White);
    }
    m_pFill->setScaleAfterRevive();
}

void LifeBarParentLayer::startingAnimationForLife()
{
    m_pFill->setInitialScale();
}

void LifeBarParentLayer::animateForstartBorder()
{
    m_pBorder->runAction(act::fadeIn(0.7));
}

void LifeBarParentLayer::animateForRightAnswer()
{
    runOnBoth(flashTwice(colors::Green));
}

void LifeBarParentLayer::animateForWrongAnswer()
{
    runOnBoth(flashTwice(colors::Red));
}

void LifeBarParentLayer::runOnBoth(const Action& action)
{
    m_pFill->runAction(action);
    m_pBorder->runAction(action);
}

bool LifeBarParentLayer::isOverGlow(Vec2 point) const
{
    // The glow is not visible and serves here only for its box, which is brought from the gauge's
    // space into the parent's.
    return getTransformToParent().apply(m_pGlow->getBoundingBox()).contains(point);
}

} // namespace quillo
