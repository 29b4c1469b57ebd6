#pragma once

#include "core/Wallet.h"
#include "core/ui/Buttons.h"

namespace quillo {

struct HintButtonStyle {
    Size size = buttonSize::Plate;
    ButtonTone tone = tone::Amber;
    int price = HintPrice;
};

/// The button with the bulb. It shows the free hints that the player owns or, with none, the price of a hint.
class HintButton final : public CMenuItemImage {
public:
    explicit HintButton(Handler onPressed, const HintButtonStyle& style = {});

    /// Reads the stored count into me_iFreeHintCount and shows it.
    void refresh();
    /// Whether the player has a free hint or the price.
    bool canPayForHint() const;
    /// Uses up a free hint, or else the price, in a payment's flush. False if the player has neither. The caller
    /// refreshes its coin counter.
    bool payForHint();
    /// Turns the bulb yellow, or white again.
    void setLit(bool lit);

private:
    void showOffer();

    int m_price = 0;
    Sprite* m_pIcon = nullptr;
    Node* m_pPriceTag = nullptr;
    Label* m_pFreeLabel = nullptr;
};

/// Writes a caption over a price in coins on a button, right of its icon.
Node* addPriceTag(CMenuItemImage& button, std::string_view caption, int price);

} // namespace quillo
