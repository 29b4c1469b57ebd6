#pragma once

#include "engine/scene/Scene.h"
#include "engine/scene/Transition.h"

namespace engine {

/// Holds the running scene, the one that waits to replace it, and the one that is on its way out.
class SceneSwitcher {
public:
    Scene* running() const { return m_running.get(); }
    bool isChanging() const { return m_next || m_outgoing; }

    /// See Director::replaceScene().
    void replace(Ref<Scene> scene, Transition transition);
    /// Moves the transition on, and starts the replacement that waits.
    void step(float dt);
    void draw(Canvas& canvas) const;
    void clear();
    /// Whether a scene has gone since this was last asked.
    bool takeDismissal() { return std::exchange(m_dismissed, false); }

private:
    void startNext();
    void dismissOutgoing();
    void drawTransition(Canvas& canvas) const;

    Ref<Scene> m_running;
    Ref<Scene> m_next;
    Transition m_nextTransition;
    Ref<Scene> m_outgoing;
    Transition m_transition;
    double m_elapsed = 0;
    bool m_dismissed = false;
};

} // namespace engine
