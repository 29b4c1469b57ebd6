/*
 * Moves twelve avatars up a column, frame by frame, until a countdown picks the outcome. The frame
 * handler runs the countdown only in the Searching phase, and PlayerMatched() then moves on to
 * Idling or Stopping and tells the window. In Stopping, scroll() waits for an avatar near the ring
 * that is not the player's own, stores it as the opponent and ends the scrolling. The last
 * movement is an action on the whole layer, not on the single avatars.
 */
#include "versus/AvatarsLayer.h"

#include "core/Globals.h"
#include "core/Json.h"
#include "core/Sounds.h"
#include "engine/audio/Audio.h"
#include "engine/base/Random.h"
#include "versus/CoinBox.h"
#include "versus/MatchState.h"
#include "versus/MultiPlayer.h"
#include "versus/PlayerMatchLayer.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace quillo {

namespace {

constexpr const char* OpponentNameList = "LevelData/name.json";

constexpr Vec2 Ring = PlayerMatchLayer::RingCentre;
constexpr float Top = 870; ///< An avatar that gets here goes to the back of the queue.
constexpr float Pitch = 167;
constexpr float StepPerFrame = 25;
// The band is 20 wide and a step is 25, so an avatar is inside it for one frame at most, and one
// that steps across it is passed over.
constexpr float StopDistance = 10;

} // namespace

AvatarsLayer::AvatarsLayer(PlayerMatchLayer* window)
    : m_pWindow(window), m_bNoOpponent(MultiPlayer::getInstance()->getWeatherOpponetNotAvailable()),
      m_iFramesLeft(m_bNoOpponent ? chance::between(400, 699) : chance::between(200, 599))
{
    createAvatars();
    schedule(method(this, &AvatarsLayer::OnUpdateFrame));
}

void AvatarsLayer::createAvatars()
{
    for (int i = 0; i < AvatarCount; ++i)
        m_avatars[i] = addChild(make<Sprite>(avatarImage(i + 1)), {.at = {Ring.x, Top - Pitch * i}});
}

void AvatarsLayer::abandonSearch()
{
    if (m_phase == Phase::Searching)
        m_phase = Phase::Idling;
}

void AvatarsLayer::OnUpdateFrame()
{
    if (m_phase == Phase::Searching && --m_iFramesLeft == 0)
        PlayerMatched();
    if (m_phase != Phase::Stopped)
        scroll();
}

void AvatarsLayer::PlayerMatched()
{
    // The phase changes before the window is told, so the countdown is over by the time the window
    // reacts.
    m_phase = m_bNoOpponent ? Phase::Idling : Phase::Stopping;
    if (m_bNoOpponent)
        m_pWindow->playerNotAvailable();
    else
        m_pWindow->playerMatchHasDone();
}

void AvatarsLayer::scroll()
{
    for (int i = 0; i < AvatarCount; ++i) {
        const float y = m_avatars[i]->getPosition().y;
        if (m_phase == Phase::Stopping && std::abs(y - Ring.y) <= StopDistance && !isPlayersOwn(i)) {
            stopOpponentByBouncing(i);
            return;
        }
        // Adding AvatarCount keeps the index from going negative: avatar 0 follows avatar 11. In
        // the first frame avatar 0 stands at 870 and avatar 11 at -967, so avatar 0 goes to -1134.
        const Sprite* ahead = m_avatars[(i + AvatarCount - 1) % AvatarCount];
        m_avatars[i]->setPositionY(y >= Top ? ahead->getPosition().y - Pitch : y + StepPerFrame);
    }
}

void AvatarsLayer::stopOpponentByBouncing(int index)
{
    // Set first, so that no later frame scrolls the avatars while the layer moves.
    m_phase = Phase::Stopped;
    audio().stopAllEffects();
    playEffect(CoinBox::LandingSound);
    setAvatarNumberAndName(index);

    // It settles with the chosen avatar in the very middle of the window; the others, which the window no longer
    // shows, are then put away.
    const Vec2 rest = Ring - m_avatars[index]->getPosition();
    const auto keepChosen = [this, index] {
        for (int i = 0; i < AvatarCount; ++i)
            m_avatars[i]->setVisible(i == index);
    };
    runAction(act::sequence(
        {act::moveBy(0.5, {0, 10}), act::easeIn(act::moveTo(0.5, rest), 0.2), act::call(std::move(keepChosen))}));
}

bool AvatarsLayer::isPlayersOwn(int index)
{
    return avatarImage(index + 1) == store().getString(key::AvatarImage);
}

void AvatarsLayer::setAvatarNumberAndName(int index)
{
    store().setInt(key::OpponentAvatarNumber, index + 1);
    store().setString(key::OpponentName, getNameOfTheOpponent(index + 1));
    store().setInt(key::OpponentLevel, me_iLevelNumber + chance::between(1, 2));
}

std::string AvatarsLayer::getNameOfTheOpponent(int avatar)
{
    constexpr rapidjson::SizeType NamesInUse = 100;

    json::Document names;
    if (!json::parseAsset(OpponentNameList, names) || !names.IsArray() || names.Empty())
        return {};
    const auto suits = [avatar](const json::Value& entry) {
        const json::Value* avatars = json::member(&entry, "Avatars");
        // An entry without a list suits every avatar, but one with an empty list suits none.
        if (!avatars || !avatars->IsArray())
            return true;
        return std::ranges::any_of(avatars->GetArray(), [avatar](const json::Value& number) {
            return number.IsInt() && number.GetInt() == avatar;
        });
    };
    std::vector<const json::Value*> drawn;
    for (rapidjson::SizeType index = 0; index < std::min(names.Size(), NamesInUse); ++index)
        drawn.push_back(&names[index]);
    std::vector<const json::Value*> suited;
    std::ranges::copy_if(drawn, std::back_inserter(suited), [&](const json::Value* entry) { return suits(*entry); });
    // The list was checked to be non-empty, so `drawn` has at least one entry and the draw below
    // has something to choose from.
    const std::vector<const json::Value*>& from = suited.empty() ? drawn : suited;
    const json::Value* entry = from[chance::below(static_cast<int>(from.size()))];
    return std::string(json::text(json::member(entry, "NAME")).value_or(""));
}

} // namespace quillo
