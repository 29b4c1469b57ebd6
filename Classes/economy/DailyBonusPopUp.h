#pragma once

#include "economy/CoinPopUp.h"

#include <array>

namespace quillo {

/// The coins of each day of a streak.
inline constexpr std::array DailyBonusLadder{25, 75, 150, 250, 500};

/// Shows the five-day ladder and pays the current day. Claiming is the only way out.
class DailyBonusPopUp final : public CoinPopUp {
public:
    explicit DailyBonusPopUp(Callback onResult);

private:
    void UpdateBonusDay();
    void addDay(int day);
    void addAlphaBgWithDayTag(float y, int day);
    void addCoinWithCount(float y, int amount, bool claimed);
    void addClaimButton(float y);
    void addQuestionWithText(float y, bool withText);

    void OnClaimedButtonPressed();
    /// Moves the stored ladder on to the next day, without a flush.
    void UpdateDailyBonusCycle() const;
    void onFlyUpEnded() override;
    void CloseBonusPopUp();

    int m_iBonusDay = 1; ///< 1 to 5.
    int m_iBonusAmount = 0;
};

} // namespace quillo
