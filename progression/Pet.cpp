#include "progression/Pet.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "progression/EventsPetShop.h"
#include "progression/PetAnimation.h"
#include "progression/PetConfig.h"
#include "progression/PetMovement.h"

// A pet hides itself after its flight and clips have started, so their start runs at the scene's start.
ISLE_TYPE(Pet) {
    type.Base<engine::Behaviour>()
        .Order(10)
        .Field("_config", &Pet::_config)
        .Field("IsEquip", &Pet::IsEquip)
        .Field("IsBuy", &Pet::IsBuy)
        .Method("StopPet", &Pet::StopPet);
}

void Pet::Awake() {
    _movement = GetComponent<PetMovement>();
    _animation = GetComponent<PetAnimation>();
}

void Pet::Start() {
    EventsPetShop::OnActivePanelShop.AddListener(this, [this](bool state) { StopPet(state); });
    if (!IsEquip) gameObject()->SetActive(false);
}

void Pet::OnDestroy() { EventsPetShop::OnActivePanelShop.RemoveListeners(this); }

void Pet::StopPet(bool state) {
    if (_movement) _movement->IsStopPet = state;
}
