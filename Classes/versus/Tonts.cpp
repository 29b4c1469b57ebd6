/*
 * Shows the taunts of both sides in a versus puzzle. The player's list and two banners are built
 * once and kept hidden; choosing a row closes the list, slides the player's banner in and reports
 * to the owner, while the opponent's banner gets a random taunt. Both banners share one timed
 * sequence and differ only in position and exit speed.
 */
#include "versus/Tonts.h"

#include "core/ui/Banners.h"
#include "core/ui/Kit.h"
#include "engine/base/Random.h"

namespace quillo {

namespace {

constexpr int TauntCount = 6;
constexpr int StayingTauntCount = 4; ///< The rest are farewells.
constexpr float PlayerX = 228;
constexpr float OpponentX = 540;
constexpr float BannerY = 688; ///< Between the answer row and the tiles.
constexpr float Width = 244;
constexpr float RowHeight = 46;

Ref<Label> makeTauntLabel(std::string_view text)
{
    auto label = systemLabel(text, {.size = 22, .fit = {Width - 20, RowHeight - 8}, .shadow = NoShadow});
    label->setColor(colors::Black);
    return label;
}

void stretch(Node& node, Size size)
{
    // Scale is the wanted size over the node's own, so the node must already have a content size
    // other than zero.
    const Size own = node.getContentSize();
    node.setScale({size.width / own.width, size.height / own.height});
}

} // namespace

Tonts::Tonts(Callback onTauntSent) : PopUp(std::move(onTauntSent), {0, 0})
{
    // A banner is 244 wide, so a centre at -244 leaves its right edge at -122, wholly off the
    // screen.
    m_playerBanner = addBanner(-Width, PlayerX, 0.5);
    m_opponentBanner = addBanner(DesignSize.width + Width, OpponentX, 0.2);
    // The list must exist before disablePlayerTouches, which hides it through m_pList.
    buildList();
    disablePlayerTouches();
}

Tonts::Banner Tonts::addBanner(float awayX, float shownX, float exitSeconds)
{
    Node* node = addChild(make<Node>(), {.at = {awayX, BannerY}, .visible = false});
    stretch(*node->addChild(make<Sprite>(image::PopUpBar)), {Width, RowHeight});
    return {
        .node = node,
        .text = node->addChild(makeTauntLabel(""), {.at = {0, 2}}),
        .away = node->getPosition(),
        .shown = {shownX, BannerY},
        .exitSeconds = exitSeconds,
    };
}

void Tonts::buildList()
{
    constexpr float Padding = 7;
    constexpr Vec2 FirstRow{PlayerX, BannerY - Padding};

    m_pList = addChild(make<Node>());
    m_pListBackground = m_pList->addChild(make<Sprite>(image::PopUpPanel),
                                          {.at = {PlayerX, BannerY + RowHeight / 2}, .anchor = edge::Top});
    // Six rows of 46 and three paddings of 7 give 297: one padding lies above the first row and
    // two below the last.
    stretch(*m_pListBackground, {Width, TauntCount * RowHeight + 3 * Padding});

    for (int taunt = 1; taunt <= TauntCount; ++taunt) {
        const Vec2 row = FirstRow - Vec2{0, RowHeight * (taunt - 1)};
        // The tag carries the taunt's number, which itemAction reads back to choose the text.
        MenuItem* item = addButton(make<MenuItem>(method(this, &Tonts::itemAction)), {.at = row, .tag = taunt});
        item->setContentSize({Width, RowHeight});
        item->addChild(makeTauntLabel(getTontDescription(taunt)), {.at = centreOf(*item)});
        if (taunt < TauntCount) {
            m_pList->addChild(
                make<Sprite>("Screen_Divider.png"),
                {.at = row - Vec2{0, RowHeight / 2}, .scale = {0.4, 0.5}, .tint = colors::Black, .opacity = 60});
        }
    }
}

void Tonts::enablePlayerTouches()
{
    m_pList->setVisible(true);
    m_pMenu->setVisible(true);
    // The list opens over the place where the player's banner stands.
    m_playerBanner.node->setVisible(false);
}

void Tonts::disablePlayerTouches()
{
    m_pList->setVisible(false);
    m_pMenu->setVisible(false);
}

void Tonts::itemAction(MenuItem& item)
{
    disablePlayerTouches();
    m_playerBanner.show(item.getTag());
    report(result::None);
}

void Tonts::setTontsMultiplayer(bool leaving)
{
    // A leaving opponent draws from all six, so it may still pick an ordinary taunt.
    m_opponentBanner.show(chance::between(1, leaving ? TauntCount : StayingTauntCount));
}

void Tonts::setdisableTontMesg()
{
    // The loop copies the banners, but the copies point to the same nodes.
    for (const Banner& banner : {m_playerBanner, m_opponentBanner})
        banner.node->runAction(banner.exit());
}

std::string Tonts::getTontDescription(int number)
{
    return translate("Taunt" + std::to_string(number));
}

void Tonts::AnimateTonts()
{
    dropAndReturn(*m_pListBackground);
}

void Tonts::ExitAnimation()
{
    m_pListBackground->runAction(act::fadeOut(3));
}

void Tonts::Banner::show(int taunt) const
{
    text->setString(getTontDescription(taunt));
    // Put back at its starting place first, so a repeated taunt slides in from outside again.
    node->place({.at = away, .visible = true});
    node->runAction(act::sequence({act::moveTo(0.2, shown), act::delay(6), exit()}));
}

Action Tonts::Banner::exit() const
{
    return act::moveTo(exitSeconds, away);
}

} // namespace quillo
