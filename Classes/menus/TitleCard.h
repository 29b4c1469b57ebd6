#pragma once

#include "core/Prelude.h"

namespace quillo {

/// The white screen with the game's name and the maker's mark, laid out over the design area.
Ref<Node> makeTitleCard(std::string_view subtitle);

/// Hangs the subtitle under the word mark.
Label* addSubtitle(Sprite& title, std::string_view subtitle, float size);

} // namespace quillo
