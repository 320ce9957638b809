/*
 * Shows a hint group on level index 0 when the A/B setting allows it, and otherwise switches the
 * object off. InitPanel schedules the fade-in, its completion raises isShowTutorial, and Update
 * waits for that flag before input starts the fade-out.
 */
#include "game/TutorialCharacter.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"
#include "game/ABSettings.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(TutorialCharacter) { type.Base<engine::Behaviour>().Field("group", &TutorialCharacter::group); }

void TutorialCharacter::InitPanel() {
    if (SaveDataManager::GetSaveGameData().indexLevel != 0 || !ABSettings::IsCharacterTutorial()) {
        gameObject()->SetActive(false);
        return;
    }
    if (!group) {
        engine::Log::Warning("TutorialCharacter " + gameObject()->name() + ": no alpha group; the hint is not shown");
        return;
    }
    // The callbacks run seconds later, when the component may be gone, so they hold a Ptr and test
    // it.
    const engine::Ptr<TutorialCharacter> self(this);
    engine::Tween::DelayedCall(kShowDelay, [self] {
        if (!self || !self->group) return;
        engine::TweenExt::DOFade(self->group.get(), 1, kFade).OnComplete([self] {
            if (self) self->isShowTutorial = true;
        });
    }).SetTarget(this);
}

void TutorialCharacter::Update() {
    if (!isShowTutorial) return;
    if (!engine::Input::GetMouseButton(0) && engine::Input::touchCount() == 0) return;
    // Cleared before the fade starts, so input held over several frames does not start a new
    // fade-out in each of them.
    isShowTutorial = false;
    const engine::Ptr<TutorialCharacter> self(this);
    engine::TweenExt::DOFade(group.get(), 0, kFade).OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}
