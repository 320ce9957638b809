/*
 * Plays one clip for each button or screen event. Awake publishes the object as the static
 * instance and Start fills the pool; after that the static On... handlers can be called from
 * anywhere without a reference. Each handler passes Play a pointer to the clip member it wants,
 * and Play reads that member from the current instance and hands it to SetSound.
 */
#include "shell/UISounds.h"

#include "engine/reflect/TypeRegistry.h"
#include "game/ABSettings.h"

ISLE_TYPE(UISounds) {
    type.Base<SoundManager>()
        .Field("clickDefaultBuyButton", &UISounds::clickDefaultBuyButton)
        .Field("clickDisableBuyButton", &UISounds::clickDisableBuyButton)
        .Field("clickOkaySettingsButton", &UISounds::clickOkaySettingsButton)
        .Field("clickClosePanel", &UISounds::clickClosePanel)
        .Field("clickUseTeleport", &UISounds::clickUseTeleport)
        .Field("clickBustersButton", &UISounds::clickBustersButton)
        .Field("clickDisableTeleportOrBusters", &UISounds::clickDisableTeleportOrBusters)
        .Field("levelComplete", &UISounds::levelComplete)
        .Field("clickStartSwim", &UISounds::clickStartSwim);
}

void UISounds::Awake() {
    IsListenSound = ABSettings::IsSound();
    instance = this;
}

void UISounds::Start() { FillPool(); }

// Clears the instance only if it is still this object, so a manager that registered itself in the
// meantime keeps its place.
void UISounds::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// With no instance, before Awake or after OnDestroy, the call does nothing.
void UISounds::Play(const Clip UISounds::*clip) {
    if (UISounds* s = instance.get()) s->SetSound((s->*clip).get());
}

void UISounds::OnClickDefaultButton() { Play(&UISounds::clickDefaultBuyButton); }
void UISounds::OnClickDisableButton() { Play(&UISounds::clickDisableBuyButton); }
void UISounds::OnClickOkaySettingsButton() { Play(&UISounds::clickOkaySettingsButton); }
void UISounds::OnClickClosePanel() { Play(&UISounds::clickClosePanel); }
void UISounds::OnClickUseTeleport() { Play(&UISounds::clickUseTeleport); }
void UISounds::OnClickBustersButton() { Play(&UISounds::clickBustersButton); }
void UISounds::OnClickDisableTeleportOrBusters() { Play(&UISounds::clickDisableTeleportOrBusters); }
void UISounds::OnLevelComplete() { Play(&UISounds::levelComplete); }
void UISounds::OnStartSwimToNewLevel() { Play(&UISounds::clickStartSwim); }
