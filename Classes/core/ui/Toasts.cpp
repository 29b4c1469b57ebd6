#include "core/ui/Toasts.h"

#include "core/ui/Banners.h"
#include "core/ui/Kit.h"

#include <algorithm>

namespace quillo {

namespace {
constexpr int TauntCount = 6;
constexpr float CloseSeconds = 0.2;
constexpr int Opaque = 255;
} // namespace

Toasts::Toasts(std::string_view message) : m_message(message)
{
    constexpr float TextWidth = 520;
    constexpr float Margin = 12;
    constexpr int MostLines = 3;

    addPanel(image::PopUpBar, {0.9, 1});
    m_panel->setColor({101, 101, 101});
    // A message of more than one line makes the banner as much taller, and stands upright in it.
    const float room = m_panel->getContentSize().height - 2 * Margin;
    m_label = m_panel->addChild(
        systemLabel(translate(OpponentString()), {.size = 25, .wrap = TextWidth, .fit = {TextWidth, MostLines * room}}),
        {.at = centreOf(*m_panel), .z = 1});
    const float taller =
        std::max(1.0F, (m_label->getContentSize().height + 2 * Margin) / m_panel->getContentSize().height);
    m_panel->setScaleY(m_panel->getScale().y * taller);
    m_label->setScaleY(1 / taller);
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
        m_panel->addChild(trueTypeLabel(getTontDescription(index), {.size = 45, .shadow = NoShadow}),
                          {.at = row, .tint = colors::Black, .z = 4});
        row.y -= button->getContentSize().height * RowScale;
    }
}

void Toasts::setNewString(std::string_view message)
{
    if (!m_label)
        return;
    m_message = message;
    m_label->setString(OpponentString());
}

std::string_view Toasts::OpponentString() const
{
    if (m_message == "PlayerReconnected")
        return "PLAYER RECONNECTED";
    for (const char* tag : {"OpponentDisconnected", "WaitingOpponent", "OpponentReconnected", "CheckingInternet",
                            "Reconnecting", "ProgressNotSaved"}) {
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

void Toasts::closeOnTouch()
{
    setTouchEnabled(true);
}

bool Toasts::onTouchBegan(const Touch& /*touch*/)
{
    if (m_panel->getOpacity() < Opaque)
        return true;
    setTouchEnabled(false);
    m_panel->runAction(act::fadeOut(CloseSeconds));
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
