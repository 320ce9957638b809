/*
 * Declares pointer handlers that share one flag, so that a release over the button can be told
 * from a release after sliding off it.
 */
#pragma once
#include "engine/core/Ptr.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventData.h"

// Gives a button that cannot be pressed a not-available click on release over it.
class DefaultButtonDisableSound : public engine::Behaviour,
                                  public engine::IPointerEnterHandler,
                                  public engine::IPointerExitHandler,
                                  public engine::IPointerUpHandler {
public:
    engine::Ptr<engine::Button> button;
    // True from pointer enter until pointer exit.
    bool isNotExit = false;

    void Start() override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    // Virtual so that a subclass can change the sound and keep the release test.
    virtual void PlayDisabledSound();
};
