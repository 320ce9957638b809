/*
 * Pulses the start text and closes the panel on the first move input or click. The pulse is a
 * chain of tweens, each starting its opposite; closing fades the canvas while the start of the
 * game is announced at once.
 */
#include "game/StartPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenExt.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "game/EventManager.h"
#include "game/GamePanel.h"

ISLE_TYPE(StartPanel) {
    type.Base<engine::Behaviour>().Field("isScale", &StartPanel::isScale).Method("OnClickHidePanel", &StartPanel::OnClickHidePanel);
}

void StartPanel::Awake() {
    canvas = GetComponent<engine::CanvasGroup>();
    if (auto* text = GetComponentInChildren<engine::Text>(true)) textRectTransform = text->rectTransform();
    if (!textRectTransform) return;
    const engine::Ptr<StartPanel> self(this);
    // From scale 1, this first leg covers half the swing in half the time, so its pace matches
    // Pulse: 0.05 in 0.25 s, then 0.1 in 0.5 s.
    engine::TweenExt::DOScale(textRectTransform->transform(), 1.05f, 0.25f).OnComplete([self] {
        if (self) self->Pulse(0.95f);
    });
}

void StartPanel::Pulse(float to) {
    if (!textRectTransform) return;
    const engine::Ptr<StartPanel> self(this);
    engine::TweenExt::DOScale(textRectTransform->transform(), to, 0.5f).OnComplete([self, to] {
        if (self) self->Pulse(to < 1.0f ? 1.05f : 0.95f);
    });
}

void StartPanel::Update() {
    if (!hiding_ && GamePanel::AnyMoveInput()) OnClickHidePanel();
}

// hiding_ is never cleared, so OnStartGame is raised once per panel even when a click and the
// input seen by Update both arrive.
void StartPanel::OnClickHidePanel() {
    if (hiding_) return;
    hiding_ = true;
    const engine::Ptr<StartPanel> self(this);
    if (canvas)
        engine::TweenExt::DOFade(canvas.get(), 0.0f, 0.5f).OnComplete([self] {
            if (self) self->gameObject()->SetActive(false);
        });
    else
        gameObject()->SetActive(false);
    EventManager::OnStartGame.Invoke();
}
