#pragma once

#include "core/Prelude.h"

namespace quillo {

/// A firework of stars for a full-screen celebration. It goes off where it is added and then removes itself.
Ref<Node> makeStarBurst(int stars = 100);

/// A few small stars, for a coin that lands in a pop-up. It too removes itself.
Ref<Node> makeSparkle();

} // namespace quillo
