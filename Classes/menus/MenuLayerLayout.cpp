// What the menu looks like.

#include "core/ui/CoinCounter.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "core/ui/TicketBadge.h"
#include "menus/MenuLayer.h"
#include "menus/MenuWidgets.h"
#include "menus/TitleCard.h"
#include "progress/StatsManager.h"

namespace quillo {

namespace {

constexpr float TopBarY = 968;
constexpr float TitleBarY = 830;
constexpr float FlyInSeconds = 0.5;
// The period of the elastic ease, shared by dropIn() and AnimateUIButtons() so that everything
// settles with the same swing.
constexpr float FlyInPeriod = 0.95;

/// The challenge and versus buttons take turns at the top of the column, one entry each.
bool takeTurnAtTop()
{
    constexpr const char* ModeAtTop = "MODETOTOP";
    constexpr int Versus = 1;
    constexpr int Challenge = 2;

    // A stored 1 puts the challenge on top and stores 2; the next entry finds 2, puts versus on
    // top and stores 1. Any value other than 1 counts as versus's turn.
    const bool challengeIsNext = store().getInt(ModeAtTop) == Versus;
    store().setInt(ModeAtTop, challengeIsNext ? Challenge : Versus);
    return challengeIsNext;
}

// The node must already stand at its final place, which is read here as the target. One that rests
// at y 842 with a height of 256 starts from 1098.
void dropIn(Node& node, float height, float delay)
{
    const Vec2 place = node.getPosition();
    // Lifted right away rather than after the delay, or the node would show at its resting place
    // and then jump.
    node.setPosition(place + Vec2{0, height});
    node.runAction(
        act::sequence({act::delay(delay), act::easeElasticOut(act::moveTo(FlyInSeconds, place), FlyInPeriod)}));
}

} // namespace

void MenuLayer::buildTopBar()
{
    m_pTopBar = addChild(make<Node>(), {.z = 1});
    m_pTopBar->addChild(makeTopBar());

    // The host's name wins; the locally kept one stands in when the host has none.
    const std::string hostName = host().getProfileName();
    m_pPlayerBadge = m_pTopBar->addChild(make<PlayerBadge>(hostName.empty() ? me_ProfileName : hostName,
                                                           StatsManager::getLevelProgressPercentage(),
                                                           method(this, &MenuLayer::OnProfileButtonPressed)));
    m_pCoinCounter = m_pTopBar->addChild(make<CoinCounter>(TopBarY));

    Menu* menu = m_pTopBar->addChild(make<Menu>());
    MenuItem* buyCoins = menu->addChild(makeIconButton(image::Plus, method(this, &MenuLayer::OnBuyCoinsButtonPressed)),
                                        {.at = fromTop(515, TopBarY), .anchor = edge::Left, .scale = upright()});
    // Kept in a member because flyIn() animates it apart from the rest of the top bar.
    m_pFreeCoinsButton =
        menu->addChild(makeButton(buttonSize::Square, method(this, &MenuLayer::OnFreeCoinsButtonPressed), tone::Green),
                       {.at = fromTop(354, TopBarY), .scale = upright()});
    const Vec2 middle = centreOf(*m_pFreeCoinsButton);
    m_pFreeCoinsButton->addCustomChild(make<Sprite>(image::Coin), {.at = middle + Vec2{0, 5}, .scale = 0.8, .z = 1});
    // Twice the centre is the button's far corner, and the badge sits 10 inside it: a centre of
    // (50, 50) would put it at (90, 90).
    m_pFreeCoinsBadge = m_pFreeCoinsButton->addCustomChild(make<TicketBadge>(0.6, freeCoinTickets()),
                                                           {.at = middle * 2 - Vec2{10, 10}, .z = 1});

    // The badge's button belongs to the badge and not to this menu, but it has to be listed too,
    // or setEnableUIButtons() would miss it.
    m_buttons.insert(m_buttons.end(), {&m_pPlayerBadge->getButton(), buyCoins, m_pFreeCoinsButton});
}

void MenuLayer::buildTitleBar()
{
    m_pTitleBar = addChild(makePanel({154, 61, 114}, upright({12, 2.25})), {.at = fromTop(384, TitleBarY), .z = 1});
    m_pTitleBar->addChild(make<Sprite>(image::Shade),
                          {.at = {SquareSide / 2, 0}, .anchor = edge::Top, .tint = palette::ButtonShade});

    Sprite* title = addChild(make<Sprite>(image::Title), {.at = fromTop(384, 842), .scale = upright(0.44), .z = 1});
    // Created empty: showTranslatedTexts() fills in the text from the tag, so it has to run after
    // the layout is built. The tag is only a view, which is fine for a literal.
    m_translatedLabels.emplace_back(addSubtitle(*title, "", 46), "RuziVida");
    m_pTitle = title;

    m_pTitleMenu = addChild(make<Menu>(), {.z = 1});
    // Makes a button of the title bar and lists it in m_buttons. The icon's x is given for each
    // one, as it is placed within the button.
    const auto addButton = [this](float x, std::string_view icon, float iconX, void (MenuLayer::*onPressed)()) {
        auto button = makeSquareButton(method(this, onPressed));
        button->addCustomChild(make<Sprite>(icon), {.at = {iconX, 13}, .anchor = edge::Bottom, .z = 1});
        m_buttons.push_back(m_pTitleMenu->addChild(button, {.at = fromTop(x, TitleBarY), .scale = upright()}));
    };
    addButton(80, image::LeaderboardIcon, 52, &MenuLayer::OnLeaderBoardButtonPressed);
    addButton(688, "Setting_Icon.png", 55, &MenuLayer::OnSettingsButtonPressed);
}

void MenuLayer::buildModeColumn()
{
    struct Row {
        std::string_view icon;
        std::string_view tag;
        void (MenuLayer::*onPressed)();
    };
    // From top to bottom. Whole rows are swapped below, so that icon, text and action stay
    // together.
    Row rows[] = {
        {"MultiPlayerIcon.png", "Multiplayer", &MenuLayer::OnMultiPlayerButtonPressed},
        {"RushIcon.png", "Challenge", &MenuLayer::OnChallengeButtonPressed},
        {image::PlayIcon, "Play", &MenuLayer::OnPlayButtonPressed},
        {image::LanguageIcon, "Language", &MenuLayer::OnLanguageButtonPressed},
    };
    if (takeTurnAtTop())
        std::swap(rows[0], rows[1]);

    m_pModeMenu = addChild(make<Menu>(), {.z = 1});
    // The four rows stand at 672, 543, 414 and 285.
    float y = 672;
    for (const Row& row : rows) {
        const CaptionedButton button = makeWideButton(row.icon, "", method(this, row.onPressed));
        m_buttons.push_back(m_pModeMenu->addChild(button.item, {.at = {DesignCentre.x, y}, .scale = upright(1.1)}));
        // The label is a plain pointer. It outlives this pass of the loop because the menu now
        // holds the button that the label is part of.
        m_translatedLabels.emplace_back(button.label, row.tag);
        y -= 129;
    }
}

// Can be called again at any time: UpdateMenuData() does so after the language pop-up, and the
// labels keep their places.
void MenuLayer::showTranslatedTexts()
{
    for (const auto& [label, tag] : m_translatedLabels)
        label->setString(translate(tag));
}

// Needs all parts built, as it dereferences each of them. It must not run again before the last
// one has settled, 0.4 + 0.5 = 0.9 seconds later, since a part in motion would give a wrong
// resting place.
void MenuLayer::flyIn()
{
    dropIn(*m_pTopBar, 112, 0.3);
    dropIn(*m_pTitle, 256, 0.3);
    dropIn(*m_pTitleBar, 256, 0.4);
    dropIn(*m_pTitleMenu, 385, 0.4);
    AnimateUIButtons(*m_pFreeCoinsButton);
    for (const Ref<Node>& button : m_pModeMenu->getChildren())
        AnimateUIButtons(*button);
}

void MenuLayer::AnimateUIButtons(Node& button)
{
    // Read before the scale is set to zero, so that each button grows back to its own size, 1.1
    // for the mode buttons.
    const Scale resting = button.getScale();
    button.setScale(0);
    button.runAction(
        act::sequence({act::delay(0.4), act::easeElasticOut(act::scaleTo(FlyInSeconds, resting), FlyInPeriod)}));
}

} // namespace quillo
