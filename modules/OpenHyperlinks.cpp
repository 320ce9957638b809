/*
 * Opens the link under the pointer when its text is clicked; with no text set, or no link at that
 * position, the click does nothing.
 */
#include "modules/OpenHyperlinks.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(OpenHyperlinks) { type.Base<engine::Behaviour>().Field("text", &OpenHyperlinks::text); }

void OpenHyperlinks::OnPointerClick(engine::PointerEventData& eventData) {
    if (!text) return;
    const auto link = text->FindLinkAt(eventData.position);
    if (!link) return;
    engine::Log::Info("Opened link: " + *link);
    engine::Application::OpenURL(*link);
}
