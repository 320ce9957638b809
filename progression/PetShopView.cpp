/*
 * Draws one shop row from its pet's settings and flags: price colour, buttons, name and gift
 * picture. While enabled, the row listens to the shop events that the controller raises after a
 * purchase or an equip; from Start on it also follows the money. The pet is reached through the
 * row's model, and an update is skipped when the pet or the settings it needs are missing.
 */
#include "progression/PetShopView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/InventoryController.h"
#include "progression/EventsPetShop.h"
#include "progression/Pet.h"
#include "progression/PetConfig.h"
#include "progression/PetShopModel.h"
#include "toolkit/Helper.h"

ISLE_TYPE(PetShopView) {
    type.Base<engine::Behaviour>()
        .Field("_buyBtn", &PetShopView::_buyBtn)
        .Field("_equipBtn", &PetShopView::_equipBtn)
        .Field("_namePet", &PetShopView::_namePet)
        .Field("_description", &PetShopView::_description)
        .Field("_cost", &PetShopView::_cost)
        .Field("_imageDescriptionBuff", &PetShopView::_imageDescriptionBuff)
        .Field("_parentRectTransform", &PetShopView::_parentRectTransform)
        .Field("_costParentRectTransform", &PetShopView::_costParentRectTransform)
        .Field("_thisRectTransform", &PetShopView::_thisRectTransform)
        .Method("UpdateCostText", &PetShopView::UpdateCostText)
        .Method("UpdateButtons", &PetShopView::UpdateButtons)
        .Method("SetNamePet", &PetShopView::SetNamePet)
        .Method("SetCostText", &PetShopView::SetCostText)
        .Method("ActivateBuyBtn", &PetShopView::ActivateBuyBtn)
        .Method("ActivateEquipBtn", &PetShopView::ActivateEquipBtn);
}

namespace {
// Null when the model, its pet or the pet's settings are missing, so callers need only one test.
const PetConfig* ConfigOf(const PetShopModel* model) {
    const Pet* pet = model ? model->Pet() : nullptr;
    return pet ? pet->Config() : nullptr;
}
}  // namespace

void PetShopView::OnEnable() {
    EventsPetShop::OnUpdateCostText.AddListener(this, [this] { UpdateCostText(); });
    EventsPetShop::OnUpdateButtons.AddListener(this, [this] { UpdateButtons(); });
    _petShopModel = GetComponent<PetShopModel>();
    // The model finds its pet in its own OnEnable, which may run after this one, so the first
    // redraws are delayed until the pet can be there. The names given here match the methods
    // registered above.
    Invoke("UpdateButtons", 0.1f);
    Invoke("UpdateCostText", 1.0f);
}

void PetShopView::OnDisable() {
    // Takes off what OnEnable added, so a hidden row does not redraw on shop events.
    EventsPetShop::OnUpdateCostText.RemoveListeners(this);
    EventsPetShop::OnUpdateButtons.RemoveListeners(this);
}

void PetShopView::Start() {
    UpdateCostText();
    if (const PetConfig* config = ConfigOf(_petShopModel.get()); config && _imageDescriptionBuff)
        _imageDescriptionBuff->sprite = config->ImageBuff();
    // The price's colour follows the money while the row is shown.
    InventoryController::Money.SubscripeChanges(this, [this](const double&) {
        // Unlike the shop events, this subscription is not dropped in OnDisable, so changes also
        // arrive while the row is hidden and are ignored here.
        if (isActiveAndEnabled()) UpdateCostText();
    });
}

void PetShopView::UpdateCostText() {
    const PetConfig* config = ConfigOf(_petShopModel.get());
    if (!config) return;
    // Buy accepts exactly the price, so the row offers it at exactly the price too.
    const bool affordable = InventoryController::Money.Value() >= config->Cost();
    // At a price of 100, money of 100 gives white and a usable button, 99 gives red and a blocked
    // one.
    if (_cost) _cost->color = affordable ? engine::Color::white() : engine::Color::red();
    if (_buyBtn) _buyBtn->interactable = affordable;
}

void PetShopView::UpdateButtons() {
    const Pet* pet = _petShopModel ? _petShopModel->Pet() : nullptr;
    if (!pet) return;
    ActivateBuyBtn(!pet->IsBuy);
    // For a pet not yet owned the equip button is left in the state it had.
    if (pet->IsBuy) ActivateEquipBtn(!pet->IsEquip);
    // Switching buttons can change the space they take, so the layouts are rebuilt at once and not
    // left for a later pass.
    for (const auto& layout : {_parentRectTransform, _costParentRectTransform, _thisRectTransform})
        if (layout) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(layout.get());
}

void PetShopView::SetNamePet() {
    const PetConfig* config = ConfigOf(_petShopModel.get());
    if (!config) return;
    _textNamePet = config->NamePet();
    // "Dark_Cat" is shown as "Dark Cat". The text is a copy, so the name in the settings, which
    // the pets file also uses, keeps its underscore.
    std::replace(_textNamePet.begin(), _textNamePet.end(), '_', ' ');
    if (_namePet) _namePet->SetPlainText(_textNamePet);
}

void PetShopView::SetCostText() {
    const PetConfig* config = ConfigOf(_petShopModel.get());
    if (config && _cost) _cost->SetPlainText(Helper::ToShortView(static_cast<double>(config->Cost())));
}

void PetShopView::ActivateBuyBtn(bool state) {
    if (_buyBtn) _buyBtn->gameObject()->SetActive(state);
}

void PetShopView::ActivateEquipBtn(bool state) {
    if (_equipBtn) _equipBtn->gameObject()->SetActive(state);
}
