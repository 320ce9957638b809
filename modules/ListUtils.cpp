/*
 * Simplifies a polyline in place; the result is gathered in a separate vector because the input is
 * still being read.
 */
#include "modules/ListUtils.h"

#include <utility>

#include "engine/render/LineUtility.h"

namespace Utilities {

std::vector<engine::Vector3>& ListUtils::Simplify(std::vector<engine::Vector3>& source, float simplifyValue) {
    std::vector<engine::Vector3> kept;
    engine::LineUtility::Simplify(source, simplifyValue, kept);
    source = std::move(kept);
    return source;
}

}  // namespace Utilities
