#pragma once

namespace quillo {

/// Writes what a new installation starts with, once, and resets the keys that last for one launch.
void seedStoredSettings();

} // namespace quillo
