/*
 * Folds integers into one order-sensitive 32-bit hash: {1, 2} gives 397 ^ 2 = 399, while {2, 1}
 * gives 795.
 */
#include "modules/HashCodeUtils.h"

namespace Utilities {

int HashCodeUtils::GenerateHashCode(std::span<const int> values) {
    if (values.empty()) throw std::invalid_argument("values");
    uint32_t h = static_cast<uint32_t>(values[0]);
    for (size_t i = 1; i < values.size(); ++i) h = (h * 397u) ^ static_cast<uint32_t>(values[i]);
    return static_cast<int>(h);
}

}  // namespace Utilities
