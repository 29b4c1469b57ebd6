#pragma once

#include "Folders.h"
#include "Options.h"

#include <filesystem>

namespace launcher {

/// Replaces this process with a JVM that runs the host. It returns only when that fails, having logged why.
void becomeHost(const Options& options, const std::filesystem::path& installation, const DataFolder& data);

} // namespace launcher
