#pragma once
#include "engine/core/Component.h"

namespace engine {

class RectTransform;

// Sizes a layout group uses for its child; a negative value means "not set".
class LayoutElement : public Behaviour {
public:
    bool ignoreLayout = false;
    float minWidth = -1, minHeight = -1;
    float preferredWidth = -1, preferredHeight = -1;
    float flexibleWidth = -1, flexibleHeight = -1;

    // The child's preferred size on an axis: the element's preferred (or min) size when set, else what
    // its graphic asks for (sprite size, text extent), else 0.
    static float PreferredSize(RectTransform& child, int axis);
    // The element's flexible weight on an axis, or `fallback` when none is set.
    static float FlexibleSize(RectTransform& child, int axis, float fallback);
    static bool Ignores(RectTransform& child);
};

}  // namespace engine
