/*
 * Builds the level-up screen with its movable parts outside the visible area, then slides them in
 * around the medal and out again on Next. The reward row and the buttons are kept in one list of
 * risers, which both movements walk through. The menu is switched as a whole: it is off while
 * things move in or out and while the reward label changes. A video that succeeds credits the
 * bonus first and then plays the change of the label from the single to the tripled reward.
 */
#include "economy/LevelUpPopUp.h"

#include "core/host/ShareScreen.h"
#include "core/ui/ButtonFace.h"
#include "core/ui/Kit.h"
#include "core/ui/StripCurtain.h"
#include "economy/LevelMedal.h"
#include "progress/SessionManager.h"

namespace quillo {

namespace {

// The plain reward is already paid, so twice as much on top makes up the X3 that the button
// promises.
constexpr int VideoBonus = 2 * LevelUpReward;
constexpr float RewardY = 260.5;
constexpr float ButtonsY = 144;
constexpr Vec2 RibbonAway{384, 1132};
constexpr Scale SmallStretch = 1.426;

Action glideTo(Vec2 position)
{
    return act::easeSineInOut(act::moveTo(0.5, position));
}

/// A riser waits as far below the bottom edge as it stands above it.
Vec2 acrossTheEdge(const Node& riser)
{
    // Mirroring undoes itself: a y of 144 gives -144, and -144 gives 144 again. So the same call
    // parks a riser, raises it and lowers it, and no resting place has to be stored.
    return {riser.getPosition().x, -riser.getPosition().y};
}

/// The small square button of Earn, Share and Leaderboard, stretched by SmallStretch.
Ref<CMenuItemImage> getButtonMadeForSmall(MenuItem::Handler onPressed, const ButtonTone& tone = tone::Amber)
{
    return getButtonMade(std::move(onPressed), {.face = tone});
}

} // namespace

LevelUpPopUp::LevelUpPopUp(Callback onResult) : CoinPopUp(std::move(onResult), {0, 0})
{
    host().PostAnalyticsScreen("LevelComplete");
    m_flyUpStyle.scaleY = me_fScaleY;

    m_pStripLayer = addChild(make<StripCurtain>());
    m_pMedal = addChild(make<LevelMedal>(me_iLevelNumber), {.at = {DesignCentre.x, 526.5}});
    buildRibbon();
    buildRewardRow();
    buildButtons();

    // The menu comes back with the medal's callback, at 3 seconds. The risers have arrived by 2.6,
    // so Next cannot catch one halfway, where mirroring its position would give a wrong target.
    setEnableMenuItem(false);
    LoadLevelUpElement();
    listenForVideo(method(this, &LevelUpPopUp::OnVideoAdsSucceed));
}

void LevelUpPopUp::buildRibbon()
{
    m_pRibbon = addChild(make<Sprite>(image::Ribbon), {.at = RibbonAway, .scale = upright(), .z = 1});
    const Size ribbon = m_pRibbon->getContentSize();
    m_pRibbon->addChild(systemLabel(translate("LevelUp"), {.size = 80, .fit = {570, 104}}),
                        {.at = {ribbon.width / 2, ribbon.height - 54}, .tint = LevelMedal::Yellow});
}

void LevelUpPopUp::buildRewardRow()
{
    m_pRewardLabel = addChild(trueTypeLabel(formatText("+%d", LevelUpReward), {.size = 70}),
                              {.at = {340, RewardY}, .scale = upright(), .z = 1});
    addRiser(*m_pRewardLabel);
    addRiser(*addChild(make<Sprite>(image::Coin), {.at = {444, RewardY}, .scale = upright(), .z = 1}));

    // A video pays the bonus: free.
    auto earn = getButtonMadeForSmall(method(this, &LevelUpPopUp::OnEarnCoinButtonPressed), tone::Green);
    m_pEarnButton = earn.get();
    Node* face = addRisingButton(std::move(earn), {550.5, RewardY}, SmallStretch);
    const Color ink = inkOn(tone::Green);
    face->addChild(trueTypeLabel("X3", {.size = 27, .shadow = NoShadow}), {.at = {-17, 19}, .tint = ink});
    face->addChild(make<Sprite>(image::Coin), {.at = {20, 19}, .scale = 0.42});
    face->addChild(systemLabel(translate("Earn"), {.size = 27, .fit = {84, 42}, .shadow = NoShadow}),
                   {.at = {0, -19}, .tint = ink});
}

void LevelUpPopUp::buildButtons()
{
    addRisingButton(getButtonMadeForSmall(method(this, &LevelUpPopUp::OnShareButtonPressed)), {75, ButtonsY},
                    SmallStretch)
        ->addChild(make<Sprite>(image::ShareIcon), {.at = {6, -5}, .scale = 1.1});
    addRisingButton(getButtonMadeForSmall(method(this, &LevelUpPopUp::OnLeaderboardButtonPressed)), {693, ButtonsY},
                    SmallStretch)
        ->addChild(make<Sprite>(image::LeaderboardIcon), {.at = {0, -6}, .scale = 1.05});

    auto next = getButtonMade(method(this, &LevelUpPopUp::UnLoadLevelUpElement));
    Node* face = addRisingButton(std::move(next), {DesignCentre.x, ButtonsY}, {7.296, 1.665});
    face->addChild(systemLabel(translate("Next"), {.size = 60, .fit = {320, 98}}), {.at = {-36, 0}});
    face->addChild(make<Sprite>(image::PlayIcon), {.at = {172, -2}});
}

Node* LevelUpPopUp::addRisingButton(Ref<CMenuItemImage> button, Vec2 at, Scale stretch)
{
    // The face has to be fetched first, because the next line moves the button out of its Ref.
    // That line also puts the button in its final place, which addRiser needs as the position to
    // mirror.
    Node* face = stretchWithFace(*button, stretch);
    addRiser(*addButton(std::move(button), {.at = at, .scale = upright(stretch)}));
    return face;
}

void LevelUpPopUp::addRiser(Node& node)
{
    node.setPosition(acrossTheEdge(node));
    m_risers.push_back(&node);
}

void LevelUpPopUp::LoadLevelUpElement()
{
    m_pMedal->celebrate([this] { setEnableMenuItem(true); });
    m_pRibbon->runAction(act::sequence({act::delay(0.5), glideTo({DesignCentre.x, 925})}));
    for (Node* riser : m_risers)
        riser->runAction(act::sequence({act::delay(2.1), glideTo(acrossTheEdge(*riser))}));
}

// Nothing here turns the menu on again, so Next works once. The medal, the ribbon and the risers
// all leave within half a second, and Close is reported from the curtain's callback, not at the
// press, so that the owner does not act on it while the parts are still leaving.
void LevelUpPopUp::UnLoadLevelUpElement()
{
    setEnableMenuItem(false);
    playClickSound();
    m_pMedal->shrink();
    m_pRibbon->runAction(glideTo(RibbonAway));
    for (Node* riser : m_risers)
        riser->runAction(glideTo(acrossTheEdge(*riser)));
    m_pStripLayer->sweepOut([this] { report(result::Close); });
}

void LevelUpPopUp::setEnableMenuItem(bool enable)
{
    m_pMenu->setEnabled(enable);
}

/// Against a double tap on a button whose request has no answer.
void LevelUpPopUp::pauseButtons()
{
    setEnableMenuItem(false);
    runAction(act::after(0.25, [this] { setEnableMenuItem(true); }));
}

void LevelUpPopUp::OnEarnCoinButtonPressed()
{
    playClickSound();
    requestVideo("OnLevelUp");
}

void LevelUpPopUp::OnShareButtonPressed()
{
    pauseButtons();
    playClickSound();
    host().PostAnalyticsEvents("LevelUp", "Share", me_Language, 0);
    shareScreenShot(ShareType::Result);
}

void LevelUpPopUp::OnLeaderboardButtonPressed()
{
    pauseButtons();
    playClickSound();
    host().ShowLeaderboard(CareerLeaderboard);
}

void LevelUpPopUp::OnVideoAdsSucceed()
{
    // Credited ahead of the animation, so the coins do not depend on its reaching the end.
    creditCoins(VideoBonus);
    if (me_eGameMode == GAME_RUSH)
        session().UpdateCollectedItem(COLLECTED_COINS, VideoBonus);

    setEnableMenuItem(false);
    queueFlyUp({449.5, RewardY}, VideoBonus);
    m_pEarnButton->runAction(act::easeElasticIn(act::scaleTo(0.5, 0)));
    // The label waits half a second while the Earn button shrinks, is down to nothing at 1.5,
    // changes its text there unseen, and is back at 2 seconds. Only then does the menu work again.
    m_pRewardLabel->runAction(act::sequence({
        act::delay(0.5),
        act::easeElasticIn(act::scaleTo(1, 0)),
        act::call(method(this, &LevelUpPopUp::UpdateCoinCount)),
        act::easeElasticOut(act::scaleTo(0.5, upright())),
        act::call([this] { setEnableMenuItem(true); }),
    }));
}

// Runs while the label has no size. With a reward of 20, for example, +20 becomes +60. The Earn
// button is not shown again, so the bonus is offered once per pop-up.
void LevelUpPopUp::UpdateCoinCount()
{
    m_pEarnButton->setVisible(false);
    m_pRewardLabel->setString(formatText("+%d", LevelUpReward + VideoBonus));
}

} // namespace quillo
