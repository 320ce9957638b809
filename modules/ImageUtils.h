/*
 * Changes an image's opacity by writing back its colour with a new alpha.
 */
#pragma once
#include "engine/ui/Image.h"
#include "toolkit/ColorUtil.h"

namespace Utilities {

struct ImageUtils {
    // Not clamped.
    static void SetAlpha(engine::Image& img, float alpha) { img.color = ColorUtil::SetAlpha(img.color, alpha); }
};

}  // namespace Utilities
