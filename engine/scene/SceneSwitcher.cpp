/*
 * Changes the running scene for another, at once or through a timed transition during which both
 * are drawn. While a scene runs, replace() only parks the new one, and step() later starts it. A
 * scene passes from waiting to running to outgoing, and is then cleaned up and handed to
 * CallbackScope to be freed.
 */
#include "engine/scene/SceneSwitcher.h"

#include "engine/actions/Timing.h"
#include "engine/render/Canvas.h"
#include "engine/scene/CallbackScope.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

Node::DrawState shiftedBy(float x)
{
    return {.toWorld = {.tx = x}, .color = colors::White};
}

/// Leaves out what the scene keeps waiting beyond its edges, which would else show over its neighbour.
void drawCropped(Canvas& canvas, Scene& scene, const Node::DrawState& state)
{
    canvas.beginGroup(255);
    scene.visit(canvas, state);
    canvas.beginStencil();
    canvas.fill({.toWorld = state.toWorld, .rect = {{}, scene.getContentSize()}});
    canvas.endStencil(false);
    canvas.endGroup();
}

} // namespace

void SceneSwitcher::replace(Ref<Scene> scene, Transition transition)
{
    if (!scene || scene == m_running)
        return;
    // A scene on its way out cannot start another change from its callbacks: what it hands in is
    // dropped.
    if (m_outgoing && CallbackScope::currentScene() == m_outgoing.get()) {
        CallbackScope::freeLater(std::move(scene));
        return;
    }
    // The last call wins, and the scene that waited until now goes without ever being entered.
    if (m_next)
        CallbackScope::freeLater(std::move(m_next));
    m_next = std::move(scene);
    m_nextTransition = transition;
    if (!m_running)
        startNext();
}

void SceneSwitcher::step(float dt)
{
    m_elapsed += dt;
    if (m_outgoing)
        Node::noteChange();
    // A waiting scene cuts the current transition short. With nothing outgoing, the dismissal does
    // nothing.
    if (m_next || hasReached(m_elapsed, m_transition.seconds))
        dismissOutgoing();
    if (m_next)
        startNext();
}

void SceneSwitcher::startNext()
{
    // Any earlier outgoing scene must be dismissed by now, or it would be overwritten without its
    // cleanUp(). For the very first scene the outgoing one is null, so no transition is drawn.
    m_outgoing = std::exchange(m_running, std::move(m_next));
    Node::noteChange();
    m_transition = m_nextTransition;
    m_elapsed = 0;
    m_running->enterScene(*m_running);
    // A duration of zero must not reach drawTransition(), which divides by it.
    if (m_transition.kind == Transition::Kind::Cut || m_transition.seconds <= 0)
        dismissOutgoing();
}

void SceneSwitcher::dismissOutgoing()
{
    if (!m_outgoing)
        return;
    m_outgoing->cleanUp();
    CallbackScope::freeLater(std::move(m_outgoing));
    Node::noteChange();
    m_dismissed = true;
}

void SceneSwitcher::clear()
{
    // A destructor may hand in yet another scene.
    while (m_running) {
        // The scope closes at the end of each pass and frees what was dismissed in it, so a scene
        // handed in by a destructor is running by the next loop test.
        const CallbackScope scope;
        dismissOutgoing();
        m_outgoing = std::move(m_running);
        dismissOutgoing();
        CallbackScope::freeLater(std::move(m_next));
    }
}

void SceneSwitcher::draw(Canvas& canvas) const
{
    if (m_outgoing)
        drawTransition(canvas);
    else if (m_running)
        m_running->visit(canvas, {});
}

void SceneSwitcher::drawTransition(Canvas& canvas) const
{
    const float progress = static_cast<float>(m_elapsed) / m_transition.seconds;
    if (m_transition.kind == Transition::Kind::CrossFade) {
        m_outgoing->visit(canvas, {});
        canvas.beginGroup(static_cast<int>(std::lround(255 * progress)));
        m_running->visit(canvas, {});
        canvas.endGroup();
        return;
    }
    const float width = m_running->getContentSize().width;
    const float start = m_transition.kind == Transition::Kind::SlideFromLeft ? -width : width;
    // The slide slows down along a quarter of a sine. Halfway, with a width of 400 and a start on
    // the right, 400 * sin(45°) is about 283, so the old scene lies at -283 and the new one at
    // 117.
    const float travelled = start * std::sin(progress * std::numbers::pi_v<float> / 2);
    m_outgoing->visit(canvas, shiftedBy(-travelled));
    drawCropped(canvas, *m_running, shiftedBy(start - travelled));
}

} // namespace engine
