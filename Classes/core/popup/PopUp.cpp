#include "core/popup/PopUp.h"

#include "core/popup/NativeAds.h"
#include "core/ui/Kit.h"
#include "progress/SessionManager.h"

namespace quillo {

namespace {
constexpr float TitleHeight = 68;
constexpr float TitleSize = 40;
} // namespace

PopUp::PopUp(Callback onResult, Vec2 origin)
    : m_pMenu(addChild(make<Menu>(), {.z = 2})), m_onResult(std::move(onResult)), m_origin(origin)
{
    // The wait starts with the first step in a running scene, when the pop-up is first drawn.
    setTouchBlocked(true);
    runAction(act::after(FirstTouchSeconds, [this] {
        m_isNew = false;
        setTouchBlocked(!takesTouches());
    }));
}

void PopUp::onClosing()
{
    m_latched = m_closing = true;
    setTouchBlocked(true);
}

void PopUp::setArriving(bool arriving)
{
    m_arriving = arriving;
    setTouchBlocked(!takesTouches());
}

void PopUp::OnButtonPressed(MenuItem& sender)
{
    if (m_latched)
        return;
    for (const auto& [tag, resultName] : m_resultOfTag) {
        if (tag == sender.getTag()) {
            playClickSound();
            closeWith(resultName);
            return;
        }
    }
    report(result::None);
}

void PopUp::setNativeAdsVisible(bool visible)
{
    if (!m_nativeAdCentre)
        return;
    if (visible)
        showNativeAdPanel(*m_nativeAdCentre);
    else
        host().HideNativeAds();
}

Rect PopUp::getPopUpContentRect() const
{
    return m_contentRect;
}

Placement PopUp::toLocal(Placement placement) const
{
    if (placement.at)
        placement.at = toLocal(*placement.at);
    return placement;
}

Node* PopUp::addPanel(Vec2 centre, float height)
{
    Node* panel = add(makePopUpPanel({PanelWidth, height}), {.at = centre});
    m_contentRect = panel->getBoundingBox();
    return panel;
}

Label* PopUp::addHeader(float y, std::string_view title, std::string_view icon, float pulse)
{
    constexpr Size IconInk{60, 46}; ///< At most; every header's icon is as tall, unless it is wide.
    constexpr float IconToText = 16;
    // The room of the icon and the title: from a margin inside the panel to as far short of the close button.
    constexpr float Margin = 12;
    constexpr float Left = DesignCentre.x - PanelWidth / 2 + Margin;
    constexpr float Right = CloseButtonX - 28 - Margin;

    const Vec2 middle{DesignCentre.x, y};
    add(makeHeaderBand(PanelWidth), {.at = middle});

    auto picture = make<Sprite>(icon);
    const Rect ink = picture->getInkBox();
    const float scale = std::min(IconInk.width / ink.size.width, IconInk.height / ink.size.height);
    const float iconWidth = ink.size.width * scale;
    const Size textRoom{(Right - Left - iconWidth - IconToText) / pulse, TitleHeight / pulse};
    Label* label = add(systemLabel(title, {.size = TitleSize, .fit = textRoom}), {.at = middle, .z = 1});

    // The icon and the title, at its largest, stand in the middle of the band, or as far left as they must to keep
    // clear of the close button.
    const float textWidth = title.empty() ? 0 : label->getContentSize().width * pulse;
    const float width = iconWidth + (title.empty() ? 0 : IconToText + textWidth);
    const float left = std::min(DesignCentre.x - width / 2, Right - width);
    label->setPositionX(toLocal(Vec2{left + width - textWidth / 2, y}).x);
    // Placed by the middle of its ink, which many icons have off the middle of their canvas.
    const Vec2 inkOffset = ink.centre() - centreOf(*picture);
    add(std::move(picture), {.at = Vec2{left + iconWidth / 2, y} - inkOffset * scale, .scale = scale, .z = 1});
    return label;
}

MenuItem* PopUp::addCloseButton(float y, std::string_view resultName)
{
    return addButton(makeIconButton(image::Close, reporter(CloseTag, resultName)),
                     {.at = {CloseButtonX, y}, .opacity = 150, .tag = CloseTag});
}

Sprite* PopUp::addBand(float y, float scaleY)
{
    return add(makeBand({PanelWidth / SquareSide, scaleY}), {.at = {DesignCentre.x, y}, .z = 1});
}

void PopUp::addNotice(float y, float scaleY, std::string_view text)
{
    const Size room{510, SquareSide * scaleY - 10};
    addBand(y, scaleY);
    add(systemLabel(text, {.wrap = room.width, .fit = room}), {.at = {DesignCentre.x, y}, .z = 1});
}

void PopUp::addTipsBox(float y, float scaleY)
{
    addNotice(y, scaleY, session().getGameTipsMessage());
}

MenuItem::Handler PopUp::reporter(int tag, std::string_view resultName)
{
    m_resultOfTag.emplace_back(tag, resultName);
    return method(this, &PopUp::OnButtonPressed);
}

void PopUp::closeWith(std::string_view resultName)
{
    if (!std::exchange(m_latched, true))
        report(resultName);
}

void PopUp::report(std::string_view resultName)
{
    m_resultName = resultName;
    if (m_onResult)
        m_onResult();
}

void PopUp::setWaitingForHost(bool waiting)
{
    me_bIsPopUpCanRemove = !waiting;
    m_pMenu->setEnabled(!waiting);
}

} // namespace quillo
