#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class PetShopModel;

// A pet shop row's look: name, gift picture, price and the buy and equip buttons.
class PetShopView : public engine::Behaviour {
public:
    engine::Ptr<engine::Button> _buyBtn;
    engine::Ptr<engine::Button> _equipBtn;
    engine::Ptr<engine::Text> _namePet;
    engine::Ptr<engine::Text> _description;
    engine::Ptr<engine::Text> _cost;
    engine::Ptr<engine::Image> _imageDescriptionBuff;
    engine::Ptr<engine::RectTransform> _parentRectTransform;
    engine::Ptr<engine::RectTransform> _costParentRectTransform;
    engine::Ptr<engine::RectTransform> _thisRectTransform;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

    // White and buyable when the money reaches the price, red and not buyable otherwise.
    void UpdateCostText();
    void UpdateButtons();
    void SetNamePet();
    void SetCostText();
    void ActivateBuyBtn(bool state);
    void ActivateEquipBtn(bool state);

    const std::string& TextNamePet() const { return _textNamePet; }

private:
    engine::Ptr<PetShopModel> _petShopModel;
    std::string _textNamePet;
};
