#include "engine/scene/Stage.h"

#include "engine/scene/CallbackScope.h"

#include <cassert>

namespace engine {

namespace {

Stage* currentStage = nullptr;

void freeRemovedNodes()
{
    const CallbackScope scope;
}

} // namespace

Stage::Stage(Platform& platform) : input(platform, scenes)
{
    currentStage = this;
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
