#pragma once
#include "engine/math/Color.h"
#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/IEnvironmentPanel.h"

// The settings screen's sound switch; the player's choice is kept under "sound".
class ButtonSounds : public engine::Behaviour, public IEnvironmentPanel {
public:
    static constexpr const char* saveKey = "sound";

    engine::Ptr<engine::Sprite> enableButton;
    engine::Ptr<engine::Sprite> disableButton;
    engine::Ptr<engine::Image> image;
    engine::Color disableColor{0.0f, 0.0f, 0.0f, 0.5f};
    engine::Ptr<engine::Image> shadow;

    void InitPanel() override;
    void OnClickButton();
    // Applies a value without writing it.
    void ChangeValueWithSave(bool value);

private:
    void Show(bool value);
};
