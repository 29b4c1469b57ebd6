#pragma once

#include "core/Prelude.h"

namespace quillo {

/// A firework of stars for a full-screen celebration. It goes off where it is added and then removes itself.
Ref<Node> makeStarBurst();

} // namespace quillo
