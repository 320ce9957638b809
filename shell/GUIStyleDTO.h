#pragma once
#include <map>
#include <string>

#include "engine/math/Color.h"

enum class TypeGUIStyle { BoxHeader = 0, Button = 1 };

// A text style of the developer GUI.
struct GUITextStyle {
    std::string font;
    int fontSize = 14;
    engine::Color normalTextColor = engine::Color::white();
    engine::Color hoverTextColor = engine::Color::white();
};

// The developer GUI's text styles, built once per kind and kept.
class GUIStyleDTO {
public:
    static constexpr const char* kFont = "Fonts/comic";

    static const GUITextStyle& StyleWithType(TypeGUIStyle type);

    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline std::map<TypeGUIStyle, GUITextStyle> styles;
};
