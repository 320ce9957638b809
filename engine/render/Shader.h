#pragma once
#include <string>
#include <string_view>

namespace engine {

// Shader names and property ids. A property id is stable for the run and equal for equal names.
class Shader {
public:
    static int PropertyToID(std::string_view name);
    // The name an id was made from, or empty.
    static std::string NameOfID(int id);
};

}  // namespace engine
