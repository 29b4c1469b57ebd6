#pragma once

#include "engine/actions/Scheduler.h"
#include "engine/input/EventBus.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/SceneSwitcher.h"

namespace engine {

/// The machinery behind the nodes: which scenes run, and what time and input do to them. The game reaches it only
/// through Node and Director. There is one at a time, owned by the Engine.
class Stage {
public:
    explicit Stage(Platform& platform);
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Null without an engine, which a node may outlive.
    static Stage* current();

    /// Actions, then selectors, then the change of scene.
    void step(float dt);
    /// Ends everything that is done on the node's behalf.
    void forget(const Node& node);
    /// Frees the scenes and every callback.
    void clear();

    SceneSwitcher scenes;
    Scheduler scheduler;
    EventBus events;
    InputRouter input;
    /// Duties with no work of their own: they tell whoever holds one whether its node is still there.
    Roster<Duty> watches;
};

/// The running engine's stage.
Stage& stage();

} // namespace engine
