/*
 * Builds a text style on the first request for its kind and returns the stored entry from then on;
 * map entries do not move, so a returned reference survives later insertions until the map is
 * cleared.
 */
#include "shell/GUIStyleDTO.h"

const GUITextStyle& GUIStyleDTO::StyleWithType(TypeGUIStyle type) {
    if (auto it = styles.find(type); it != styles.end()) return it->second;
    GUITextStyle style;
    style.font = kFont;
    style.fontSize = type == TypeGUIStyle::BoxHeader ? 20 : 30;
    style.normalTextColor = engine::Color::white();
    style.hoverTextColor = engine::Color::gray();
    return styles.emplace(type, style).first->second;
}
