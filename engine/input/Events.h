#pragma once

#include <string_view>

namespace engine {

/// Runs, at once, every handler that a node of a running scene has given to Node::listen() under this name.
/// Dispatches may nest, and listeners may come and go during one.
void dispatchEvent(std::string_view name);

} // namespace engine
