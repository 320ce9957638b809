#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/IEnvironmentPanel.h"
#include "progression/BoosterType.h"
#include "toolkit/Singleton.h"
#include "toolkit/ValueDTO.h"

// A HUD booster button: hidden until its kind is found, then the stock or the video look, and the
// timer row while a booster of its kind runs.
class BoosterUI : public engine::Behaviour, public IEnvironmentPanel {
public:
    engine::Ptr<engine::Text> timer;
    engine::Ptr<engine::RectTransform> textParent;
    engine::Ptr<engine::Transform> containerTimer;
    engine::Ptr<engine::Text> countBoost;
    engine::Ptr<engine::Transform> containerBoost;
    engine::Ptr<engine::Button> button;
    engine::Ptr<engine::VerticalLayoutGroup> group;
    engine::Ptr<engine::GameObject> defaultButton, adButton;
    bool isNewBooster = false;
    engine::Ptr<engine::RectTransform> rectTransform;
    bool isReward = false;
    bool isRecalculateVerticalGroup = false;
    bool sideOffset = false;
    int lastValue = 0;
    // The button awaits a rewarded video it asked for.
    bool isWaitReward = false;

    // Raises the kind's first-find event.
    virtual void AdditiveActionOnFirstTakeBonus() = 0;
    void InitPanel() override;
    virtual void OnClickButton();

    void SetText(int value);
    void OnFirstFindBonus(bool found);
    void OnInitBooster(int seconds);
    void UpdateTimer(int seconds);
    void OnBoosterIsEnd();
    void Update() override;

protected:
    virtual ValueDTO<int>& Stock() const = 0;
    virtual ValueDTO<bool>& Found() const = 0;
    virtual BoosterType Kind() const = 0;
    // Whether the button follows its kind at all in this cohort.
    virtual bool IsAvailable() const { return true; }

private:
    bool IsOtherLook() const;
    float Spacing() const;
    void ShowVerticalGroupItem(engine::RectTransform* rect);
    void StopNudgeSoon();
};

// The static entry points of one button class: its first active instance in the loaded scenes.
template <class T>
class BoosterUIOf : public BoosterUI {
public:
    using BoosterUI::Update;

    static T* Instance() { return CachedSceneInstance(instance); }
    static void InitUIBoost(int seconds) {
        if (T* ui = Instance()) ui->OnInitBooster(seconds);
    }
    static void Update(int seconds) {
        if (T* ui = Instance()) ui->UpdateTimer(seconds);
    }
    static void BoostEnd() {
        if (T* ui = Instance()) ui->OnBoosterIsEnd();
    }
    void OnDestroy() override { instance = nullptr; }

private:
    static inline engine::Ptr<T> instance;
};
