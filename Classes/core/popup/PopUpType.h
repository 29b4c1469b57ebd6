#pragma once

#include <string_view>

namespace quillo {

enum class PopUpType {
    None,
    Achievement,
    BuyCoins,
    Credits,
    DailyBonus,
    FreeCoins,
    Exit,
    Language,
    LevelUp,
    SideDrawer,
    MiniRoll,
    MorePuzzle,
    NotEnoughCoins,
    Profile,
    Revive,
    RushComplete,
    SavedGame,
    Settings,
    SignIn,
    Skip,
    SpecialComplete,
    Stats,
    DeepLink,
    // The two stages of the versus lobby, which builds them itself.
    StakeList,
    PlayerMatching,
};

/// The pop-up that a result name asks for; None for any other name. Each screen decides which of them it opens.
PopUpType popUpTypeNamed(std::string_view name);

} // namespace quillo
