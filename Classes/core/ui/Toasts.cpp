/*
 * Builds one panel, holding either a message or a column of taunts, that starts out invisible and
 * fades in. The constructors go through addPanel(), which has to run before anything touches the
 * panel. A message is kept as a key, and its display text is looked up from a fixed list. After
 * closeOnTouch() the toast also takes touches, moves itself off what it would cover during its
 * first second, and removes itself once it is touched.
 */
#include "core/ui/Toasts.h"

#include "core/ui/Banners.h"
#include "core/ui/Kit.h"

#include "engine/scene/Scene.h"
#include "engine/scene/Sightings.h"

namespace quillo {

namespace {
constexpr int TauntCount = 6;
constexpr float CloseSeconds = 0.2;
constexpr int Opaque = 255;
} // namespace

Toasts::Toasts(std::string_view message) : m_message(message)
{
    constexpr float TextWidth = 520;
    constexpr int MostLines = 3;
    addMessage(translate(OpponentString()), {.size = 25, .wrap = TextWidth}, MostLines);
}

Toasts::Toasts(std::string_view message, std::string_view text) : m_message(message)
{
    // Smaller, and wider, so that it finds room on a screen full of buttons and a command fits on its line.
    constexpr float TextWidth = 790;
    constexpr int MostLines = 9;
    addMessage(text, {.size = 22, .wrap = TextWidth}, MostLines);
}

void Toasts::addMessage(std::string_view text, LabelStyle style, int mostLines)
{
    constexpr float Margin = 12;

    addPanel(image::PopUpBar, {0.9, 1});
    m_panel->setColor({101, 101, 101});
    // A message of more than one line makes the banner as much taller, and stands upright in it; a wider one makes it
    // as much wider.
    const float room = m_panel->getContentSize().height - 2 * Margin;
    style.fit = {style.wrap, static_cast<float>(mostLines) * room};
    m_label = m_panel->addChild(systemLabel(text, style), {.at = centreOf(*m_panel), .z = 1});
    const Size label = m_label->getContentSize();
    // Neither factor falls below 1, so a short message keeps the usual banner. On a panel 60 high,
    // a label 70 high gives (70 + 24) / 60, or about 1.57. The label's width counts at 0.9 because
    // the panel itself is drawn at 0.9 across.
    const Scale stretch{std::max(1.0F, (label.width * 0.9F + 2 * Margin) / (0.9F * m_panel->getContentSize().width)),
                        std::max(1.0F, (label.height + 2 * Margin) / m_panel->getContentSize().height)};
    m_panel->setScale({m_panel->getScale().x * stretch.x, m_panel->getScale().y * stretch.y});
    // The label is a child of the stretched panel, so it takes the inverse scale to keep its
    // letters in shape.
    m_label->setScale({1 / stretch.x, 1 / stretch.y});
}

Toasts::Toasts()
{
    constexpr float RowScale = 1.82;

    addPanel(image::PopUpPanel, {0.34, 0.3});
    Menu* menu = m_panel->addChild(make<Menu>(), {.z = 3});
    Vec2 row{centreOf(*m_panel).x, m_panel->getContentSize().height - 36};
    for (int index = 1; index <= TauntCount; ++index) {
        const MenuItem* button = menu->addChild(makeIconButton(image::PopUpBar, {}),
                                                {.at = row, .scale = upright({1, RowScale}), .tag = index});
        // The caption hangs on the panel and not on the button, so the button's own scale does not
        // reach it. Its z of 4 puts it above the menu's 3.
        m_panel->addChild(trueTypeLabel(getTontDescription(index), {.size = 45, .shadow = NoShadow}),
                          {.at = row, .tint = colors::Black, .z = 4});
        // The content size leaves out the button's scale, so the step to the next row has to
        // multiply it in.
        row.y -= button->getContentSize().height * RowScale;
    }
}

void Toasts::setNewString(std::string_view message)
{
    // Only addMessage() sets the label, so it is null on the taunt panel.
    if (!m_label)
        return;
    m_message = message;
    m_label->setString(OpponentString());
}

std::string_view Toasts::OpponentString() const
{
    if (m_message == "PlayerReconnected")
        return "PLAYER RECONNECTED";
    for (const char* tag :
         {"OpponentDisconnected", "WaitingOpponent", "OpponentReconnected", "CheckingInternet", "Reconnecting"}) {
        // The view is of the literal, not of m_message, so it stays valid when the message
        // changes.
        if (m_message == tag)
            return tag;
    }
    return {};
}

std::string_view Toasts::getDescription() const
{
    return achievementCaption(m_message, CaptionSet::Career);
}

std::string_view Toasts::getTontDescription(int index)
{
    return index >= 1 && index <= TauntCount ? "I KNOW IT ALL" : "";
}

void Toasts::AnimateToastsFadeIn()
{
    m_panel->runAction(act::fadeIn(1));
}

void Toasts::AnimateToasts()
{
    dropAndReturn(*m_panel);
}

void Toasts::ExitAnimation()
{
    m_panel->runAction(act::fadeOut(3));
}

void Toasts::closeOnTouch(Callback closed)
{
    m_closed = std::move(closed);
    setTouchEnabled(true);
    // What lies under it may still be coming in.
    constexpr float SettleSeconds = 1;
    // The first call always places the toast, and later ones do so until the frame times add up to
    // a second. After that the callback still runs but does nothing, so the toast stays put.
    schedule([this, left = SettleSeconds](float dt) mutable {
        if (left > 0)
            keepClear();
        left -= dt;
    });
}

void Toasts::showAtOnce()
{
    // A fade-in left running would go on setting the opacity. Full opacity also means that the
    // next touch may close the toast.
    m_panel->stopAllActions();
    m_panel->setOpacity(Opaque);
}

void Toasts::keepClear()
{
    const Scene* scene = getScene();
    if (!scene)
        return;
    const std::vector<Sighting> seen = inSight(sightAll(*scene), DesignSize);
    // The panel with a rim of clear ground around it.
    constexpr float Clearance = 12;
    // Measuring moves the panel, so each way out below has to set its height again.
    const auto boxAt = [this](float y) {
        m_panel->setPositionY(y);
        const Rect box = m_panel->getBoundingBox();
        return Rect{box.origin - Vec2(Clearance, Clearance),
                    Size(box.size.width + 2 * Clearance, box.size.height + 2 * Clearance)};
    };
    const float current = m_panel->getPosition().y;
    // A place that hides nothing is kept, even if it is not the usual one, so the toast does not
    // jump about.
    if (hiddenBy(seen, boxAt(current), this) <= 0) {
        m_panel->setPositionY(current);
        return;
    }
    // The nearest place to the usual one that hides least, first below it.
    const float usual = getRespectiveHeight(1060) / 2;
    // The screen is widened by the same 12 units as the box, so the panel itself may reach the
    // screen's edge but not pass it.
    const Rect room{{-Clearance, -Clearance},
                    Size(DesignSize.width + 2 * Clearance, DesignSize.height + 2 * Clearance)};
    const Vec2 offset = clearOffset(seen, boxAt(usual), room, false, this);
    m_panel->setPositionY(usual + offset.y);
}

bool Toasts::onTouchBegan(const Touch& /*touch*/)
{
    // A touch during the fade-in is taken, so it does not reach what lies below, but it closes
    // nothing.
    if (m_panel->getOpacity() < Opaque)
        return true;
    // Off before anything else, so that a second touch cannot start the closing again.
    setTouchEnabled(false);
    // The callback is moved out before it runs, so it runs at most once.
    if (m_closed)
        std::exchange(m_closed, {})();
    m_panel->runAction(act::fadeOut(CloseSeconds));
    // The panel fades while the toast itself waits the same 0.2 seconds, and then the whole node
    // goes.
    runAction(act::sequence({act::delay(CloseSeconds), act::removeSelf()}));
    return true;
}

void Toasts::addPanel(std::string_view image, Scale scale)
{
    m_panel = addChild(
        make<Sprite>(image),
        {.at = {DesignCentre.x, getRespectiveHeight(1060) / 2}, .scale = scale * me_fScaleY, .opacity = 0, .z = 3});
    AnimateToastsFadeIn();
}

} // namespace quillo
