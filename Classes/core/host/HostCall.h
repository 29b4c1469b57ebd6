#pragma once

#include <span>
#include <string>
#include <variant>

namespace quillo {

/// An argument or the answer of a host method. Texts are UTF-8.
using HostValue = std::variant<std::monostate, bool, int, double, std::string>;

/// Calls a static method of the host by its name and JNI signature. Gives std::monostate when the method returns
/// nothing or cannot be reached.
///
/// This is the game's only way out. The library implements it through JNI; the tests link a scripted host in its place.
HostValue callHostMethod(const char* name, const char* signature, std::span<const HostValue> arguments);

} // namespace quillo
