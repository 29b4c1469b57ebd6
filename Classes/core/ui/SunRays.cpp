#include "core/ui/SunRays.h"

#include "core/ui/Layout.h"

namespace quillo {

SunRays::SunRays(float size)
{
    // The frame's stretch is undone here and not on the picture, where it would turn with the rays.
    setScale(upright());
    m_pSunRays = addChild(make<Sprite>("sunrays.png"), {.scale = size});
    m_pSunRays->runAction(act::repeatForever(act::rotateBy(12, 360)));
}

void SunRays::grow(float delay)
{
    m_pSunRays->runAction(act::sequence({act::delay(delay), act::easeElasticOut(act::scaleTo(1, 1))}));
}

void SunRays::shrink()
{
    m_pSunRays->runAction(act::easeElasticIn(act::scaleTo(0.5, 0)));
}

} // namespace quillo
