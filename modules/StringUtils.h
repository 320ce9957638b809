#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace Utilities {

// Name formatting on UTF-8 text; letter cases follow the Unicode lower- and upper-case categories.
struct StringUtils {
    // A blank before each upper-case letter that follows a lower-case one, and before each upper-case
    // letter (not the first character) followed by a lower-case one: ObjectPool -> Object Pool.
    static std::string AddSpaces(std::string_view inputString);
    // The same places marked with "_", then all in lower case: ObjectPool -> object_pool.
    static std::string ToLowerWithUnderScore(std::string_view inputString);
    // "{0}", "{1}"... take the arguments ("{0,5}" and "{0:x}" forms too, their width and format
    // ignored); "{{" and "}}" are braces. A placeholder past the arguments is kept as written, with a warning.
    static std::string FormatWith(std::string_view format, const std::vector<std::string>& objects);
    static std::string RemoveSpaces(std::string_view inputString);
};

}  // namespace Utilities
