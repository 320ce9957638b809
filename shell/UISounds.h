/*
 * Declares a sound manager whose static handlers each play one clip member of the single current
 * instance.
 */
#pragma once
#include "engine/core/Ptr.h"
#include "shell/SoundManager.h"

// Button and screen sounds, each played at the manager.
class UISounds : public SoundManager {
public:
    // Set in Awake and cleared in OnDestroy; the handlers go through it, so they are silent while
    // it is null.
    static inline engine::Ptr<UISounds> instance;

    using Clip = engine::Ptr<engine::AudioClip>;
    Clip clickDefaultBuyButton;
    Clip clickDisableBuyButton;
    Clip clickOkaySettingsButton;
    Clip clickClosePanel;
    Clip clickUseTeleport;
    Clip clickBustersButton;
    Clip clickDisableTeleportOrBusters;
    Clip levelComplete;
    Clip clickStartSwim;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static void OnClickDefaultButton();
    static void OnClickDisableButton();
    static void OnClickOkaySettingsButton();
    static void OnClickClosePanel();
    static void OnClickUseTeleport();
    static void OnClickBustersButton();
    static void OnClickDisableTeleportOrBusters();
    static void OnLevelComplete();
    static void OnStartSwimToNewLevel();

private:
    // Takes a member pointer, not a clip, because the static handlers have no object to read the
    // clip from.
    static void Play(const Clip UISounds::*clip);
};
