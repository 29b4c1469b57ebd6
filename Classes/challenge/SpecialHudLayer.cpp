/*
 * Runs a set of ten puzzles and stores the place in it for each language. The stored level is the
 * puzzle to play next, from 1 to 10, and 11 means the set is complete. After a solve,
 * waitForContinue arms a flag, the end of the word animation closes the shutter, and
 * CheckForCompletion stores the new level and pays any bonus. The ring's callback then opens the
 * completion pop-up or replaces the scene. Each puzzle has a new display, which reads its level
 * from the store, while the session carries on between them.
 */
#include "challenge/SpecialHudLayer.h"

#include "board/HintButton.h"
#include "board/ShutterAnimation.h"
#include "challenge/SpecialGameScene.h"
#include "core/popup/PopUpManager.h"
#include "core/ui/CoinCounter.h"
#include "core/ui/Kit.h"
#include "core/ui/PlayerBadge.h"
#include "engine/app/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "progress/SessionManager.h"
#include "progress/StatsManager.h"

namespace quillo {

namespace {

constexpr int SetSize = 10;
constexpr int CompletionBonus = 150;
constexpr const char* SpecialComplete = "SpecialComplete";
constexpr float TopRowY = 968;

std::string levelKey()
{
    // With TAMIL as the language the key is LEVEL_TAMIL_SPECIAL. Progress is found again only
    // under the same key, so a change to its form would start each language anew.
    return "LEVEL_" + me_Language + "_SPECIAL";
}

float percentageAt(int setLevel)
{
    // Counts the puzzles solved, one fewer than the level: level 1 gives 0, level 4 gives 30 and
    // level 11 gives 100. The float factor comes first, which keeps the division from being cut to
    // a whole number.
    return 100.0F * (setLevel - 1) / SetSize;
}

} // namespace

SpecialHudLayer::SpecialHudLayer() : m_setLevel(getSpecialLevelCount())
{
    routeVideoResults(Route::Polled);

    m_pShutter->setUpShutterColor({255, 137, 19});
    m_pShutter->setShutterStripColor(colors::White);
    m_pShutter->setDownShutterColor({19, 136, 8});
    addChild(makeTopBar(), {.tint = {38, 51, 73}, .z = 1});
    buildPlayer();
    buildProgress();
    buildButtons();
    // Makes the pop-up manager, which begin needs at once if the set is already complete.
    finishScreen(eScreenType::Special);
    begin();
}

void SpecialHudLayer::buildPlayer()
{
    const Placement barPlace{.at = fromTop(205, 948), .scale = upright(0.85), .z = 1};
    const Size plate = addChild(make<Sprite>(image::CoinPlate), barPlace)->getContentSize();
    auto* bar = addChild(make<ProgressTimer>("ProgressFill_Bar.png", ProgressTimer::Type::Bar), barPlace);
    const Size natural = bar->getContentSize();
    // Stretches the bar to the plate's size less a margin of 24 by 22, whatever the size of its
    // image. Multiplying by the current scale keeps the 0.85 that it shares with the plate.
    bar->place(
        {.scale = bar->getScale() * Scale{(plate.width - 24) / natural.width, (plate.height - 22) / natural.height},
         .tint = palette::Experience});
    bar->setPercentage(StatsManager::getLevelProgressPercentage());

    addChild(systemLabel(shownName(host().getProfileName()), {.size = 20, .fit = {190, 0}, .shadow = colors::Black}),
             {.at = fromTop(136, 988), .anchor = edge::Left, .scale = upright(), .z = 1});

    MenuItem* profile = m_menu->addChild(makeIconButton(image::AvatarPlate, nullptr),
                                         {.at = fromTop(20, TopRowY), .anchor = edge::Left, .scale = upright()});
    profile->addChild(make<Sprite>(store().getString(key::AvatarImage)), {.at = centreOf(*profile), .scale = 0.52});
    addLevelStar(*profile, me_iLevelNumber);
}

void SpecialHudLayer::buildProgress()
{
    constexpr const char* RingImage = "TimerProgressFill.png";
    Node* dial = addChild(make<Node>(), {.at = fromTop(384, TopRowY), .scale = upright(), .z = 1});
    dial->addChild(make<Sprite>("TimerBg.png"), {.tint = {77, 89, 115}});
    m_progressLabel = dial->addChild(trueTypeLabel("", {.size = 40, .fit = {62, 0}}));
    dial->addChild(make<Sprite>(RingImage), {.tint = colors::Gray});
    m_progressRing = dial->addChild(make<ProgressTimer>(RingImage));
    // Set directly, as this is the starting state; fillRing is used when the level changes.
    m_progressRing->setPercentage(percentageAt(m_setLevel));
    showProgress();
}

void SpecialHudLayer::buildButtons()
{
    const Vec2 hintRow = fromTop(384, 840);
    Sprite* bar = addChild(makePanel({51, 67, 97}, upright({12, 2.25})), {.at = hintRow, .z = 1});
    bar->addChild(make<Sprite>(image::Shade), {.at = {SquareSide / 2, 0}, .anchor = edge::Top, .tint = palette::Plum});

    const HintButtonStyle style{.size = buttonSize::Medium, .price = 25};
    m_pHintButton = m_menu->addChild(make<HintButton>(nullptr, style), {.at = hintRow, .scale = upright()});
    m_menu->addChild(makeIconButton(image::Plus, method(this, &SpecialHudLayer::OnAddCoinButtonPressed)),
                     {.at = fromTop(515, TopRowY), .anchor = edge::Left, .scale = upright()});
}

void SpecialHudLayer::begin()
{
    // The base builds the shutter open, so it is closed here for the opening that follows.
    m_pShutter->CloseShutter();
    // A session already under way means that the previous puzzle led here, so play opens without
    // the delay. The complete set needs no test in this case, since CheckForCompletion opens the
    // pop-up instead of loading another scene.
    if (session().IsSessionStart()) {
        OpenShutterAndStartGame();
        return;
    }

    session().setSessionStart(true);
    if (m_setLevel > SetSize)
        LoadOtherPopUp(SpecialComplete);
    else
        runAction(act::after(0.5, method(this, &SpecialHudLayer::OpenShutterAndStartGame)), PendingStepAction);
}

void SpecialHudLayer::showProgress()
{
    // The 10 is SetSize written out, so the two must change together.
    m_progressLabel->setString(formatText("%d/10", m_setLevel - 1));
}

int SpecialHudLayer::getSpecialLevelCount()
{
    // A stored 0 means that the set has not been begun. It is replaced by 1, so callers do not
    // have to deal with 0.
    if (store().getInt(levelKey()) == 0)
        store().setInt(levelKey(), 1);
    return store().getInt(levelKey());
}

int SpecialHudLayer::UpdateSpecialLevelCount()
{
    // Level 10 moves on to 11, and 11 stays there, so the level cannot run past the end of the
    // set.
    if (const int level = getSpecialLevelCount(); level <= SetSize)
        store().setInt(levelKey(), level + 1);
    return getSpecialLevelCount();
}

void SpecialHudLayer::waitForContinue()
{
    m_continue = true;
    setGameState(eGameState::Answered);
    setEnableUIButtons(false);
}

void SpecialHudLayer::OnAnswerWordAnimationCompleted()
{
    // Closes the shutter only if waitForContinue has armed the flag, and clears it, so one solve
    // leads to one call of CheckForCompletion.
    if (std::exchange(m_continue, false))
        m_pShutter->doShutterAnimation(SHUTTER_CLOSE, method(this, &SpecialHudLayer::CheckForCompletion));
}

void SpecialHudLayer::CheckForCompletion()
{
    // These two lines need the level just solved, so they stand before m_setLevel moves on.
    // Solving puzzle 9 gives no bonus, level 10 and a ring at 90; solving puzzle 10 gives 150
    // coins, level 11 and a full ring. addCoins is called even with a bonus of 0, for the sake of
    // its flush.
    session().UpdateCollectedItem(COLLECTED_SPECIAL_LEVEL, m_setLevel + 1);
    const int bonus = m_setLevel == SetSize ? CompletionBonus : 0;
    m_setLevel = UpdateSpecialLevelCount();
    addCoins(bonus); // Its flush saves the level with the bonus.

    // The callback tests m_setLevel after its update, so a value above SetSize means that the last
    // puzzle has just been solved.
    fillRing(*m_progressRing, percentageAt(m_setLevel), [this] {
        if (m_setLevel > SetSize)
            LoadOtherPopUp(SpecialComplete);
        else
            LoadNextPuzzle();
    });
    showProgress();
    UpdateCoins();
    m_pCoinCounter->flyUp(bonus);

    stats().SaveStats();
    host().SaveDataToCloud(stats().getStatsData());
}

void SpecialHudLayer::LoadNextPuzzle()
{
    // The session outlives this scene, so its message and pattern numbers are moved on before the
    // next scene is built.
    session().UpdateShutterMessageNumber();
    session().UpdatePatternNumber();
    OnWordCompleted();
}

void SpecialHudLayer::OnWordCompleted()
{
    director().replaceScene(make<SpecialGameScene>());
}

void SpecialHudLayer::OnUpdateFrame(float dt)
{
    // The constructor routes video results as polled, so they have to be fetched here on each
    // frame.
    pollVideoResult();
    m_backWindow.advance(dt);
}

void SpecialHudLayer::OnOfferWallSucceed()
{
    receiveHostReward(host().m_iEarnedCoins);
}

void SpecialHudLayer::OnOfferWallFailed()
{
    resumeAfterHost();
}

void SpecialHudLayer::OnAddCoinButtonPressed()
{
    playClickSound();
    // A solved puzzle stays Answered behind the shop; any other state becomes Paused.
    openPopUp(PopUpType::BuyCoins, gameState() == eGameState::Answered ? eGameState::Answered : eGameState::Paused);
}

void SpecialHudLayer::LoadOtherPopUp(std::string_view name)
{
    if (name == SpecialComplete)
        openPopUp(PopUpType::SpecialComplete, eGameState::Answered);
    else
        openCoinPopUp(popUpTypeNamed(name));
}

void SpecialHudLayer::OnBackButtonPressed()
{
    // Marks the game as active only if the player leaves during play, not from a paused or solved
    // puzzle. The flag is flushed before the base resets the session and replaces the scene.
    if (gameState() == eGameState::Playing) {
        store().setBool(formatText("ACTIVE_GAME_%s_SPECIAL", me_Language.c_str()), true);
        store().flush();
    }
    SideModeHud::OnBackButtonPressed();
}

} // namespace quillo
