#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/ui/Button.h"
#include "toolkit/Singleton.h"

class PetShopController;

// The pet shop: its rows, its open state, and putting away a pet tried on when it closes.
class PetShopPanel : public Singleton<PetShopPanel> {
public:
    engine::Ptr<engine::Button> _petShopBtn;
    bool IsOpenPanel = false;
    std::vector<engine::Ptr<PetShopController>> _pets;

    engine::Button* PetShopBtn() const { return _petShopBtn.get(); }

    // Pets hold still while the shop is open.
    void OnOpenShop(bool open);
    // Every pet not equipped is hidden; the equipped one shows again, flying.
    void ResetTryOnPets();
};
