#pragma once

#include "core/Prelude.h"

namespace engine {
class ProgressTimer;
}

namespace quillo {

/// The player at the top left of a screen: the avatar as a button, with level, experience ring and name.
/// It lays itself out in design coordinates: add it at (0, 0).
class PlayerBadge final : public Node {
public:
    PlayerBadge(std::string_view name, float levelProgress, MenuItem::Handler onPressed);

    MenuItem& getButton() const { return *m_pProfileButton; }
    ProgressTimer& getLevelRing() const { return *m_pLevelProgress; }

    /// Shows the stored avatar and name again, after the profile pop-up.
    void refreshProfile();
    /// Shows me_iLevelNumber and the progress through it again, after a cloud restore.
    void refreshLevel(float levelProgress);

private:
    MenuItem* m_pProfileButton = nullptr;
    Sprite* m_pAvatarSprite = nullptr;
    ProgressTimer* m_pLevelProgress = nullptr;
    Label* m_pLevelLabel = nullptr;
    Label* m_pNameLabel = nullptr;
};

/// Puts a star with the level on the top right of an avatar's plate; returns the level's label.
Label* addLevelStar(Node& plate, int level);

/// The name that the store and the host keep for a player who has not given one.
inline constexpr const char* DefaultProfileName = "Guest";

/// Reads the stored name into me_ProfileName; an empty one becomes the default name and is stored back.
void loadProfileName();
/// A player's name as it is shown: the default name in the player's language, any other as it stands.
std::string shownName(std::string_view name);

} // namespace quillo
