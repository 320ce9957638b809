#pragma once
#include <typeindex>
#include <typeinfo>

namespace Utilities {

// Mark for the editing tools: the designer field lists the values of EnumType. No effect at run time.
struct GenerateListFromEnumAttribute {
    std::type_index EnumType{typeid(void)};
};

}  // namespace Utilities
