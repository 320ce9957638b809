#pragma once
#include "progression/TrolleysController.h"

// A pickup stuck in the scenery: the character frees it and the holder disappears.
class TackedUpObject : public TrolleysController {
public:
    void OpenChestAnimation() override;
};
