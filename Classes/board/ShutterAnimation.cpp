/*
 * Moves five parts between an open and a closed height: two panels, the band, the title and the
 * text. The session's message type decides whether title or text comes down, so it has to be set
 * before a closing starts. An opening with the title switches the type to SHUTTER_MESSAGE, and the
 * next closing then brings the text unless the type is set again. The parts run their own moves,
 * while the curtain itself runs the sound and the callback.
 */
#include "board/ShutterAnimation.h"

#include "core/ui/Kit.h"
#include "progress/SessionManager.h"

namespace quillo {

namespace {

constexpr Color PanelColor{71, 53, 90};
constexpr Color BandColor{251, 182, 36};
constexpr Color InkColor{34, 47, 71};
constexpr float AboveScreen = 1088;
constexpr float Seam = 384;

Ref<Node> makeStrip()
{
    auto band = makePanel(BandColor, upright({12, 2}));
    const float middle = centreOf(*band).x;
    // One shade, flipped, stands on the band's upper edge and the other hangs from its lower edge.
    band->addChild(make<Sprite>(image::Shade), {.at = {middle, SquareSide}, .anchor = edge::Bottom, .tint = BandColor})
        ->setFlippedY(true);
    band->addChild(make<Sprite>(image::Shade), {.at = {middle, 0}, .anchor = edge::Top, .tint = BandColor});
    return band;
}

Ref<Node> makeTitle()
{
    auto title = make<Node>();
    title->setScale(upright());
    title->addChild(make<Sprite>(image::Title), {.at = {0, 16}, .scale = 0.42, .tint = InkColor});
    title->addChild(systemLabel(translate("RuziVida"), {.size = 22, .fit = {600, 40}, .shadow = NoShadow}),
                    {.at = {0, -38}, .tint = InkColor});
    return title;
}

} // namespace

ShutterAnimation::ShutterAnimation()
{
    m_upper = addPart(makePanel(PanelColor, {12, 10}), 1408, 704);
    m_lower = addPart(makePanel(PanelColor, {12, 6}), -192, 192);
    m_band = addPart(makeStrip(), AboveScreen, Seam);
    m_title = addPart(makeTitle(), AboveScreen, Seam);

    // The size comes from the store, where changeFontSize left it, so a new curtain goes on with
    // the size that was last set.
    auto text = systemLabel(me_ShutterWord, {.size = store().getFloat(key::MessageFont), .fit = {720, 120}});
    text->place({.scale = upright(), .tint = InkColor});
    m_pMessageLabel = text.get();
    m_text = addPart(text, AboveScreen, Seam);
}

ShutterAnimation::Part ShutterAnimation::addPart(Ref<Node> node, float openY, float closedY)
{
    // Each part starts at its open height, which is why the curtain is built open.
    return {addChild(std::move(node), {.at = {DesignCentre.x, openY}}), openY, closedY};
}

// Gives pointers to the members themselves, because heightWhenClosed recognises title and text by
// their addresses. Copies would not match.
std::array<const ShutterAnimation::Part*, 5> ShutterAnimation::parts() const
{
    return {&m_upper, &m_lower, &m_band, &m_title, &m_text};
}

float ShutterAnimation::heightWhenClosed(const Part& part) const
{
    const bool showsTitle = session().getShutterMessageType() == SHUTTER_TITLE;
    // The part that is not wanted has its open height as its closed one. With SHUTTER_TITLE the
    // title goes to 384 and the text stays at 1088; with any other type it is the other way round.
    return &part == (showsTitle ? &m_text : &m_title) ? part.openY : part.closedY;
}

void ShutterAnimation::doShutterAnimation(eShutterAnimationType type, Callback done)
{
    if (type == SHUTTER_OPEN)
        open(std::move(done));
    else if (type == SHUTTER_CLOSE)
        close(std::move(done));
}

void ShutterAnimation::open(Callback done)
{
    constexpr float Delay = 0.4;
    constexpr float Seconds = 0.8;

    // All five are sent up; the one that did not come down is already at its open height.
    for (const Part* part : parts())
        AnimateShutterSprites(*part->node, Delay, part->openY, Seconds);
    // The two waits add up: the sound comes at 0.4 s and the callback at 0.4 + 0.8 = 1.2 s, when
    // the parts arrive.
    runAction(act::sequence({act::after(Delay, PlayTransitionSound), act::after(Seconds, std::move(done))}));

    // The title is shown for one opening only.
    if (session().getShutterMessageType() == SHUTTER_TITLE)
        session().setShutterMessageType(SHUTTER_MESSAGE);
}

void ShutterAnimation::close(Callback done)
{
    constexpr float Seconds = 0.5;
    constexpr float Rest = 0.2;

    for (const Part* part : parts())
        AnimateShutterSprites(*part->node, 0, heightWhenClosed(*part), Seconds);
    // The callback comes 0.2 s after the parts have met. The sequence runs on the curtain, so
    // stopping the parts for a new move does not cancel it.
    runAction(act::sequence({act::call(PlayTransitionSound), act::after(Seconds + Rest, std::move(done))}));
}

void ShutterAnimation::AnimateShutterSprites(Node& node, float delay, float y, float seconds)
{
    // Without this, an earlier move would go on and pull the part towards its old height.
    node.stopAllActions();
    node.runAction(act::sequence({act::delay(delay), act::easeSineInOut(act::moveTo(seconds, {DesignCentre.x, y}))}));
}

void ShutterAnimation::CloseShutter()
{
    for (const Part* part : parts()) {
        // A move still under way would carry the part off again after it has been set.
        part->node->stopAllActions();
        part->node->setPositionY(heightWhenClosed(*part));
    }
}

void ShutterAnimation::UpdateShutterMessage()
{
    // With SHUTTER_TITLE neither branch applies, and the label keeps its text and size.
    if (session().getShutterMessageType() == SHUTTER_MESSAGE) {
        changeFontSize(65);
        m_pMessageLabel->setString(session().getShutterMessage());
    } else if (session().getShutterMessageType() == SHUTTER_OPPONENT) {
        changeFontSize(session().getOpponentMesgType() == eShutterOpponentMesg::CheckingInternet ? 35 : 40);
        m_pMessageLabel->setString(session().getOpponentShutterMessage());
    }
    store().flush();
}

void ShutterAnimation::changeFontSize(float size)
{
    m_pMessageLabel->setFontSize(size);
    store().setFloat(key::MessageFont, size);
}

void ShutterAnimation::setUpShutterColor(Color color)
{
    m_upper.node->setColor(color);
}

void ShutterAnimation::setShutterStripColor(Color color)
{
    m_band.node->setColor(color);
    // The shades have a tint of their own from makeStrip, so they are coloured one by one to match
    // the band.
    for (const Ref<Node>& shade : m_band.node->getChildren())
        shade->setColor(color);
}

void ShutterAnimation::setDownShutterColor(Color color)
{
    m_lower.node->setColor(color);
}

} // namespace quillo
