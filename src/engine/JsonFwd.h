#pragma once
#include <nlohmann/json_fwd.hpp>

namespace engine {

// The parsed-data type, declared only: headers that pass data along include this; the code
// that reads it includes engine/Json.h.
using Json = nlohmann::json;

} // namespace engine
