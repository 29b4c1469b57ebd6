/*
 * Finds the pop-up type for a result name by searching a small fixed table.
 */
#include "core/popup/PopUpType.h"

#include "core/popup/ResultNames.h"

#include <utility>

namespace quillo {

PopUpType popUpTypeNamed(std::string_view name)
{
    static constexpr std::pair<std::string_view, PopUpType> Names[] = {
        {result::BuyQuillo, PopUpType::BuyCoins},    {result::Credits, PopUpType::Credits},
        {result::DailyBonus, PopUpType::DailyBonus}, {result::FreeQuillo, PopUpType::FreeCoins},
        {result::Language, PopUpType::Language},     {result::LevelUp, PopUpType::LevelUp},
        {result::MiniRoll, PopUpType::MiniRoll},     {result::MorePuzzle, PopUpType::MorePuzzle},
        {result::Profile, PopUpType::Profile},       {result::NotEnoughQuillo, PopUpType::NotEnoughCoins},
        {result::SavedGames, PopUpType::SavedGame},  {result::Settings, PopUpType::Settings},
    };
    for (const auto& [text, type] : Names) {
        if (text == name)
            return type;
    }
    // Names without a row, such as Revive or Leaderboard, end here. The caller must handle them
    // itself, because PopUpManager::LoadPopUp() silently ignores None.
    return PopUpType::None;
}

} // namespace quillo
