#include "engine/scene/Stage.h"

#include "engine/render/Image.h"
#include "engine/scene/CallbackScope.h"

#include <cassert>
#include <malloc.h>

namespace engine {

namespace {

Stage* currentStage = nullptr;

void freeRemovedNodes()
{
    const CallbackScope scope;
}

/// Hands the pages that lie wholly free back to the system. It takes a millisecond or two.
void giveBackFreeMemory()
{
    malloc_trim(0);
}

/// A large picture's pixels, and any other block of 1 MiB or more, are mapped on their own and go back to the system as
/// they are freed. Left to itself the allocator raises that threshold to the largest block freed so far, after which
/// pictures come from the heap and leave holes between what is still in use there. Not lower: blocks of a few hundred
/// KiB come and go in every frame, and mapping each anew costs the level-up a fifth more of its drawing.
void mapLargeBlocksApart()
{
    constexpr int LargeBlock = 1024 * 1024;
    mallopt(M_MMAP_THRESHOLD, LargeBlock);
}

} // namespace

Stage::Stage(Platform& platform) : input(platform, scenes)
{
    currentStage = this;
    mapLargeBlocksApart();
}

Stage::~Stage()
{
    currentStage = nullptr;
}

Stage* Stage::current()
{
    return currentStage;
}

void Stage::step(float dt)
{
    scheduler.step(dt);
    input.cancelLostTouch();
    scenes.step(dt);

    freeRemovedNodes();
    Image::ageUnused();
    // What a scene that went, or a large picture, held lies free between blocks that are still in use, where the
    // allocator keeps it.
    // Both are taken, whatever the first says.
    const bool dismissed = scenes.takeDismissal();
    if (Image::takeLargeGivenBack() || dismissed)
        giveBackFreeMemory();
    scheduler.prune();
    events.prune();
    watches.prune();
}

void Stage::forget(const Node& node)
{
    scheduler.forget(node);
    events.forget(node);
    input.forget(node);
    watches.orphan(node);
}

void Stage::clear()
{
    scenes.clear();
    freeRemovedNodes();
    scheduler.clear();
    events.clear();
    watches.clear();
}

Stage& stage()
{
    assert(currentStage && "there is no Engine");
    return *currentStage;
}

} // namespace engine
