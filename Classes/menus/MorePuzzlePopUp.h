#pragma once

#include "core/popup/PopUp.h"

namespace quillo {

/// Says that a language's puzzles have run out, and leads to the language picker.
class MorePuzzlePopUp final : public PopUp {
public:
    explicit MorePuzzlePopUp(Callback onResult);

private:
    void addOption(float y, std::string_view textTag, std::string_view icon, MenuItem::Handler onPressed);
};

} // namespace quillo
