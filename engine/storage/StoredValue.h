#pragma once

#include <map>
#include <string>
#include <variant>

namespace engine {

/// A setting as the store keeps it. A flag is the number 0 or 1.
using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue, std::less<>>;

} // namespace engine
