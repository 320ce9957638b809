/*
 * Writes the font field to the texts found under the object, but only when ChangeFont is called;
 * setting the field alone changes nothing.
 */
#include "game/TextFontChanger.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Text.h"

ISLE_TYPE(TextFontChanger) {
    type.Base<engine::Behaviour>().Field("font", &TextFontChanger::font).Method("ChangeFont", &TextFontChanger::ChangeFont);
}

void TextFontChanger::ChangeFont() {
    for (auto* text : GetComponentsInChildren<engine::Text>(true)) text->font = font;
}
