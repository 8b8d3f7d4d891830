#pragma once
#include <string>
#include <variant>

namespace engine {

// The optional argument of a call by name (button bindings, animation events):
// nothing, a bool, a whole number, a float or a text.
using Value = std::variant<std::monostate, bool, int, float, std::string>;

} // namespace engine
