#pragma once

#include "core/Prelude.h"

#include <array>

namespace quillo {

class PlayerMatchLayer;

/// The reel of avatars. It scrolls for a random number of frames and reports to its window; if there is an opponent, it
/// then stops on the next avatar that passes, other than the player's own, and stores that avatar, a name and a level:
/// the opponent of the whole match.
class AvatarsLayer final : public Node {
public:
    explicit AvatarsLayer(PlayerMatchLayer* window);

    /// A reel that has not reported yet scrolls on for ever.
    void abandonSearch();

    /// A name from the list among the assets that suits the face of avatar number `avatar` (Avatar%d.png); an entry
    /// that names no avatars suits every one, and where none suits, any is drawn. The empty name if the list is
    /// unusable.
    static std::string getNameOfTheOpponent(int avatar = 0);

private:
    static constexpr int AvatarCount = 12;

    enum class Phase { Searching, Stopping, Stopped, Idling };

    void createAvatars();
    void OnUpdateFrame();
    void PlayerMatched();
    void scroll();
    void stopOpponentByBouncing(int index);
    static bool isPlayersOwn(int index);
    static void setAvatarNumberAndName(int index);

    PlayerMatchLayer* m_pWindow = nullptr;
    std::array<Sprite*, AvatarCount> m_avatars{};
    bool m_bNoOpponent = false;
    int m_iFramesLeft = 0;
    Phase m_phase = Phase::Searching;
};

} // namespace quillo
