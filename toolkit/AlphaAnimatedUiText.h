/*
 * Binds the shared graphic fader to a UI text and exposes it.
 */
#pragma once
#include "engine/ui/Text.h"
#include "toolkit/AlphaAnimatedGraphic.h"

// Fades a UI text.
class AlphaAnimatedUiText : public AlphaAnimatedGraphic<engine::Text> {
public:
    engine::Text* TextMesh() { return Element(graphic_); }
};
