/*
 * Restores one look's saved state, shows or hides its object, and reveals its parts in sequence.
 * Info is loaded in Start and written back on quit and in ActivateSkin.
 */
#include "economy/SkinIncome.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/GameController.h"

ISLE_TYPE(InfoSkin) { type.Field("IsActive", &InfoSkin::IsActive); }
ISLE_TYPE(SkinIncome) {
    // Info is also a designer value: the first look starts active, so the looks have one to move on from.
    type.Base<engine::Behaviour>()
        .Field("_save", &SkinIncome::_save)
        .Field("_parts", &SkinIncome::_parts)
        .Field("Info", &SkinIncome::Info);
}

void SkinIncome::Start() {
    // Loading comes first because the next line decides visibility from Info.
    if (_save) _save->LoadData(Info);
    gameObject()->SetActive(GameController::IdleOpen && Info.IsActive);
}

void SkinIncome::OnApplicationQuit() {
    if (_save) _save->SaveData(Info);
}

void SkinIncome::ActivateSkin(bool state) {
    // Info is saved as the caller left it; state drives just what is shown.
    if (_save && !_save->SaveData(Info)) engine::Log::Error("SkinIncome: the look could not be saved");
    gameObject()->SetActive(state);
    for (const auto& part : _parts)
        if (part) {
            const engine::Vector3 s = part->localScale();
            part->SetLocalScale({s.x, 0, s.z});
            part->gameObject()->SetActive(false);
        }
    if (!state) return;
    // Each part pops in after the one before it.
    float delay = 0;
    // Three parts start at 0, 0.3 and 0.6 s. A null part takes no slot, and p is tested again
    // because the part may be gone by then.
    for (const auto& part : _parts) {
        if (!part) continue;
        engine::Ptr<engine::Transform> p = part;
        engine::Tween::DelayedCall(delay, [p] {
            if (!p) return;
            p->gameObject()->SetActive(true);
            engine::TweenExt::DOScaleY(p.get(), 0.01f, 0.3f);
        }).SetLink(this);
        delay += 0.3f;
    }
}
