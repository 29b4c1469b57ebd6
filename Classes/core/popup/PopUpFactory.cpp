/*
 * Turns a pop-up type into a newly built pop-up, and says which types can be built here.
 * PopUpManager::LoadPopUp() asks isManagedPopUp() first and then uses what makePopUp() returns
 * without a null check, so the range in the one and the cases in the other must cover the same
 * types.
 */
#include "core/popup/PopUpFactory.h"

#include "challenge/RGameCompletePopUp.h"
#include "challenge/RevivePopUp.h"
#include "challenge/SpecialCompletePopUp.h"
#include "economy/BuyCoinsPopUp.h"
#include "economy/DailyBonusPopUp.h"
#include "economy/FreeCoinsPopUp.h"
#include "economy/LevelUpPopUp.h"
#include "economy/MiniRollPopUp.h"
#include "economy/NotEnoughCoinsPopUp.h"
#include "economy/SkipPopUp.h"
#include "menus/CreditsPopUp.h"
#include "menus/DeepLinkPopUp.h"
#include "menus/ExitPopUp.h"
#include "menus/LanguagePopUp.h"
#include "menus/MenuPopUp.h"
#include "menus/MorePuzzlePopUp.h"
#include "menus/ProfilePopUp.h"
#include "menus/SavedGamePopUp.h"
#include "menus/SettingPopUp.h"
#include "menus/SignInPopUp.h"
#include "progress/AchievementPopUp.h"
#include "progress/StatsPopUp.h"

namespace quillo {

bool isManagedPopUp(PopUpType type)
{
    // Rests on the order of PopUpType: Achievement must stay the first managed type and DeepLink
    // the last. None comes before the range, and StakeList and PlayerMatching after it, so all
    // three are refused. A new managed type belongs between the two ends and also needs a case in
    // makePopUp().
    return type >= PopUpType::Achievement && type <= PopUpType::DeepLink;
}

Ref<PopUp> makePopUp(PopUpType type, Callback onResult)
{
    switch (type) {
    case PopUpType::Achievement: return make<AchievementPopUp>(std::move(onResult));
    case PopUpType::BuyCoins: return make<BuyCoinsPopUp>(std::move(onResult));
    case PopUpType::Credits: return make<CreditsPopUp>(std::move(onResult));
    case PopUpType::DailyBonus: return make<DailyBonusPopUp>(std::move(onResult));
    case PopUpType::FreeCoins: return make<FreeCoinsPopUp>(std::move(onResult));
    case PopUpType::Exit: return make<ExitPopUp>(std::move(onResult));
    case PopUpType::Language: return make<LanguagePopUp>(std::move(onResult));
    case PopUpType::LevelUp: return make<LevelUpPopUp>(std::move(onResult));
    case PopUpType::SideDrawer: return make<MenuPopUp>(std::move(onResult));
    case PopUpType::MiniRoll: return make<MiniRollPopUp>(std::move(onResult));
    case PopUpType::MorePuzzle: return make<MorePuzzlePopUp>(std::move(onResult));
    case PopUpType::NotEnoughCoins: return make<NotEnoughCoinsPopUp>(std::move(onResult));
    case PopUpType::Profile: return make<ProfilePopUp>(std::move(onResult));
    case PopUpType::Revive: return make<RevivePopUp>(std::move(onResult));
    case PopUpType::RushComplete: return make<RGameCompletePopUp>(std::move(onResult));
    case PopUpType::SavedGame: return make<SavedGamePopUp>(std::move(onResult));
    case PopUpType::Settings: return make<SettingPopUp>(std::move(onResult));
    case PopUpType::SignIn: return make<SignInPopUp>(std::move(onResult));
    case PopUpType::Skip: return make<SkipPopUp>(std::move(onResult));
    case PopUpType::SpecialComplete: return make<SpecialCompletePopUp>(std::move(onResult));
    case PopUpType::Stats: return make<StatsPopUp>(std::move(onResult));
    case PopUpType::DeepLink: return make<DeepLinkPopUp>(std::move(onResult));
    // Reached by None and the two lobby stages. A type added inside the managed range without a
    // case would end up here too, and LoadPopUp() would then hold a null pop-up.
    default: return nullptr;
    }
}

} // namespace quillo
