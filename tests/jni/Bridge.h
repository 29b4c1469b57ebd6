#pragma once

#include <string>

namespace quillo {

/// The folder of the host under test. Its log is the file "log".
inline std::string hostFolder;

} // namespace quillo
