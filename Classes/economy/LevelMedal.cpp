/*
 * Plays the change from one level number to the next: the star and the circle begin at scale 0,
 * celebrate brings them up on a timed chain, and shrink takes them away. The number is swapped in
 * the middle of that chain, while the star has no size. The label hangs on the star and the
 * filling ring on the circle, so each scales with its parent.
 */
#include "economy/LevelMedal.h"

#include "core/ui/Kit.h"
#include "core/ui/StarBurst.h"
#include "core/ui/SunRays.h"
#include "engine/scene/ProgressTimer.h"

namespace quillo {

LevelMedal::LevelMedal(int newLevel) : m_newLevel(newLevel)
{
    m_pSunRays = addChild(make<SunRays>());
    m_pStar = addChild(make<Sprite>("star.png"), {.scale = 0, .z = 1});
    m_pLevelLabel = m_pStar->addChild(trueTypeLabel(std::to_string(newLevel - 1), {.size = 175, .fit = {170, 0}}),
                                      {.at = centreOf(*m_pStar) - Vec2{0, 8}, .tint = Yellow});
    m_pLevelCircle = addChild(make<Sprite>(image::Ring), {.scale = 0, .tint = {183, 101, 23}, .z = 1});
    m_pLevelProgress =
        m_pLevelCircle->addChild(make<ProgressTimer>(image::Ring), {.at = centreOf(*m_pLevelCircle), .tint = Yellow});
}

// The star is up after 1 second, gone at 2, when the number changes, and back at 3. The ring
// starts to fill at 1 and takes 2 seconds, so it is full as onDone comes due.
void LevelMedal::celebrate(Callback onDone)
{
    const Action appear = act::sequence({act::delay(0.5), act::scaleTo(0.5, upright())});
    runAction(act::after(0.5, playLevelUpSound));
    m_pLevelCircle->runAction(appear);
    m_pLevelProgress->runAction(act::sequence({act::delay(1), act::easeSineInOut(act::progressTo(2, 100))}));
    m_pStar->runAction(act::sequence({
        appear,
        act::easeElasticIn(act::scaleTo(1, 0)),
        act::call(method(this, &LevelMedal::UpdateLevelCount)),
        act::easeElasticOut(act::scaleTo(1, upright())),
        act::call(std::move(onDone)),
    }));
}

void LevelMedal::shrink()
{
    m_pSunRays->shrink();
    for (Sprite* part : {m_pStar, m_pLevelCircle})
        part->runAction(act::easeElasticIn(act::scaleTo(0.5, 0)));
}

void LevelMedal::UpdateLevelCount()
{
    doParticleEffect();
    m_pLevelLabel->setString(std::to_string(m_newLevel));
    m_pSunRays->grow();
}

void LevelMedal::doParticleEffect()
{
    addChild(makeStarBurst(), {.at = {0, 7.5}});
}

void LevelMedal::playLevelUpSound()
{
    playEffect(sound::LevelUp);
}

} // namespace quillo
