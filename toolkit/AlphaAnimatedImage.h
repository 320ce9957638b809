/*
 * Binds the shared graphic fader to a UI image and exposes it.
 */
#pragma once
#include "engine/ui/Image.h"
#include "toolkit/AlphaAnimatedGraphic.h"

// Fades a UI image.
class AlphaAnimatedImage : public AlphaAnimatedGraphic<engine::Image> {
public:
    engine::Image* image() { return Element(graphic_); }
};
