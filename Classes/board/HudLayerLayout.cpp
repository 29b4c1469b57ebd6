// What the career display looks like.

#include "board/HudLayer.h"

#include "board/HintButton.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "core/ui/TicketBadge.h"
#include "engine/scene/ProgressTimer.h"
#include "progress/StatsManager.h"

namespace quillo {

namespace {

constexpr float ButtonRowY = 948;
constexpr float ClearButtonScale = 0.633;
constexpr Pulse Beckon{.halfPeriod = 0.25, .pause = 0.25};

// Any running pulse is stopped, with the resting scale handed over, before a new one may start.
// Calling this repeatedly therefore does not pile animations on the same button.
void setPulsing(Node& button, Scale resting, bool pulsing)
{
    stopButtonScaleAnimation(button, resting);
    if (pulsing)
        doScaleAnimation(button, resting, Beckon);
}

} // namespace

// Runs before the other two build methods, because both hang their buttons on the menu made here.
void HudLayer::buildTopBar()
{
    addChild(makeTopBar(), {.z = 1});
    m_pPlayerBadge = addChild(make<PlayerBadge>(me_ProfileName, StatsManager::getLevelProgressPercentage(),
                                                method(this, &HudLayer::OnProfileButtonPressed)),
                              {.z = 1});
    m_pCoinCounter = addChild(make<CoinCounter>(ButtonRowY), {.z = 1});
    m_pMenu = addChild(make<Menu>(), {.z = 1});
}

void HudLayer::buildHintAndSkip()
{
    m_pHintButton = m_pMenu->addChild(make<HintButton>(method(this, &HudLayer::OnHintButtonPressed)),
                                      {.at = fromTop(230.8, ButtonRowY), .scale = upright()});

    m_pSkipButton = m_pMenu->addChild(makeButton(buttonSize::Plate, method(this, &HudLayer::OnSkipLevelButtonPressed)),
                                      {.at = fromTop(420.2, ButtonRowY), .scale = upright()});
    m_pSkipButton->addCustomChild(make<Sprite>(image::SkipIcon),
                                  {.at = {38, 13}, .anchor = edge::Bottom, .scale = 0.8, .z = 2});
    // The tag shows the same SkipPrice that OnSkipLevelButtonPressed() compares with the balance
    // and bankRewards() deducts, so label and charge cannot drift apart.
    addPriceTag(*m_pSkipButton, translate("Skip"), SkipPrice);
}

void HudLayer::buildHiddenButtons()
{
    auto* freeCoins = m_pMenu->addChild(
        makeButton(buttonSize::FreeCoins, method(this, &HudLayer::OnFreeCoinButtonPressed), tone::Green),
        {.at = fromTop(DesignCentre.x, 968), .scale = upright(0.9), .visible = false});
    const Size size = freeCoins->getContentSize();
    freeCoins->addCustomChild(systemLabel(translate("FreeQuillo"), {.size = 30, .wrap = 190, .fit = {190, 74}}),
                              {.at = size.centre() + Vec2{0, 5}, .tint = palette::DarkGreen, .z = 2});
    // The badge is kept in a field although its button starts invisible, since
    // CheckForFreeCoinAnimation() updates it without a null check.
    m_pTicketBadge = freeCoins->addCustomChild(make<TicketBadge>(1, freeCoinTickets()),
                                               {.at = {size.width - 20, size.height - 20}, .z = 1});

    m_pMenu->addChild(makeToolButton(image::ShareIcon, method(this, &HudLayer::OnShareButtonPressed)),
                      {.at = fromTop(689.1, 840), .scale = upright(), .visible = false});
    m_pClearButton = m_pMenu->addChild(makeToolButton("ClearIcon.png", method(this, &HudLayer::OnClearButtonPressed)),
                                       {.at = fromTop(689.1, 750), .scale = upright(ClearButtonScale)});
    // The clear button is added visible, so this call puts it into its hidden and disabled
    // starting state.
    setClearButtonEnable(false);
}

void HudLayer::setClearButtonEnable(bool on)
{
    m_pClearButton->setVisible(on);
    m_pClearButton->setEnabled(on);
    // The resting scale must match the one given at layout, or stopping the pulse would leave the
    // button at another size. The pulse is for beginners, up to four puzzles played; others just
    // see the button appear.
    setPulsing(*m_pClearButton, upright(ClearButtonScale), on && isBeginner());
}

// Brings both buttons into line with m_iCueStage. One stage is held at a time, so hint and skip do
// not beckon together, and Cue::None stops both.
void HudLayer::CheckForButtonAnimation()
{
    m_pHintButton->setLit(m_iCueStage == Cue::Hint);
    setPulsing(*m_pHintButton, upright(), m_iCueStage == Cue::Hint);
    setPulsing(*m_pSkipButton, upright(), m_iCueStage == Cue::Skip);
}

void HudLayer::CheckForFreeCoinAnimation()
{
    m_pTicketBadge->UpdateTicketCount(freeCoinTickets());
    // While the mini roll count is not zero the ticket number is still refreshed, but the cue
    // animations are left as they are.
    if (me_iMiniRollCount == 0)
        CheckForButtonAnimation();
}

void HudLayer::flyUpExperience()
{
    const Vec2 underRing = m_pPlayerBadge->getLevelRing().getPosition() - Vec2{0, 72 * me_fScaleY};
    Label* label = addChild(trueTypeLabel(formatText("+%d XP", m_iPuzzleXP), {.size = 30}),
                            {.at = underRing - Vec2{0, 100}, .scale = upright(), .z = 2});
    // The steps run one after another: a second of rising 100 units, a second of fading, a quarter
    // second of waiting. The label then removes itself after 2.25 seconds, so no field needs to
    // track it.
    label->runAction(act::sequence({act::moveTo(1, underRing), act::fadeOut(1), act::delay(0.25), act::removeSelf()}));
}

} // namespace quillo
