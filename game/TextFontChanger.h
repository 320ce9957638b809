#pragma once
#include <string>

#include "engine/core/Component.h"

// Sets one font on every text below it.
class TextFontChanger : public engine::Behaviour {
public:
    std::string font;
    void ChangeFont();
};
