#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// Says that a language's puzzles have run out, and leads to the language picker.
class MorePuzzlePopUp final : public PopUp {
public:
    explicit MorePuzzlePopUp(Callback onResult);
};

} // namespace quillo
