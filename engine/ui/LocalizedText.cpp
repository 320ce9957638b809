/*
 * Copies the translation of a key into the neighbouring Text, holding the language listener only
 * between OnEnable and OnDisable, so a disabled component gets no updates.
 */
#include "engine/ui/LocalizedText.h"

#include "engine/reflect/TypeRegistry.h"
#include "engine/services/Localization.h"
#include "engine/ui/Text.h"

namespace engine {

void LocalizedText::Refresh() {
    if (auto* text = GetComponent<Text>())
        text->text = Localization::Get(key);
    else
        Log::Warning("LocalizedText on '" + gameObject()->name() + "' has no Text");
}

void LocalizedText::OnEnable() {
    Refresh();
    listener_ = Localization::languageChanged().AddListener(this, [this] { Refresh(); });
}

void LocalizedText::OnDisable() {
    if (listener_ != 0) Localization::languageChanged().RemoveListener(listener_);
    // Zero means no listener is held, so a repeated OnDisable removes nothing.
    listener_ = 0;
}

ISLE_TYPE(LocalizedText) { type.Base<Behaviour>().Field("key", &LocalizedText::key).Method("Refresh", &LocalizedText::Refresh); }

}  // namespace engine
