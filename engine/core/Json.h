#pragma once
#include <nlohmann/json.hpp>

namespace engine {

// The engine's JSON value: keys keep their insertion order, so records write fields in declaration order.
using Json = nlohmann::ordered_json;

}  // namespace engine
