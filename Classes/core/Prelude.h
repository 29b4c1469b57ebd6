#pragma once

// What nearly every screen needs of the engine, made visible inside the game's namespace.

#include "engine/actions/Actions.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Label.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/storage/Store.h"

namespace quillo {
using namespace engine;
} // namespace quillo
