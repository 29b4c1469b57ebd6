#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// Chooses the language of the puzzles and of the interface. Until one has been chosen it has no close button.
class LanguagePopUp final : public PopUp {
public:
    explicit LanguagePopUp(Callback onResult);

private:
    void buildLanguageButtons();
    /// The tag of the sender counts the languages from 1.
    void OnLanguageButtonPressed(MenuItem& sender);
};

} // namespace quillo
