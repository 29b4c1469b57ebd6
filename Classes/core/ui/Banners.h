#pragma once

// What the message toast and the achievement banner share.

#include "core/Prelude.h"

namespace quillo {

enum class CaptionSet { Career, All };

/// The fixed English caption of an achievement; empty for an id that the set lacks.
std::string_view achievementCaption(std::string_view id, CaptionSet among);

/// Drops the banner by its own height, holds it for two seconds, and lifts it as far above where it started.
void dropAndReturn(Node& banner);

} // namespace quillo
