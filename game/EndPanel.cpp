/*
 * Shows either the win or the defeat text on a panel that hides itself in Awake, fades it in over
 * half a second, and loads scene 0 on a click.
 */
#include "game/EndPanel.h"

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/UiTweens.h"

ISLE_TYPE(EndPanel) {
    type.Base<engine::Behaviour>()
        .Field("death", &EndPanel::death)
        .Field("win", &EndPanel::win)
        .Method("OnWinPlayer", &EndPanel::OnWinPlayer)
        .Method("OnDeathPlayer", &EndPanel::OnDeathPlayer)
        .Method("OnClickPanel", &EndPanel::OnClickPanel);
}

void EndPanel::Awake() {
    // The canvas group is fetched before the panel goes inactive; without one, ShowText shows the
    // panel with no fade.
    canvas = GetComponent<engine::CanvasGroup>();
    gameObject()->SetActive(false);
}

void EndPanel::ShowText(engine::Text* shown, engine::Text* hidden) {
    if (hidden) hidden->gameObject()->SetActive(false);
    if (shown) shown->gameObject()->SetActive(true);
    gameObject()->SetActive(true);
    if (!canvas) return;
    // Starting from zero makes a repeated showing fade in again.
    canvas->alpha = 0;
    engine::TweenExt::DOFade(canvas.get(), 1.0f, 0.5f);
}

void EndPanel::OnWinPlayer() { ShowText(win.get(), death.get()); }
void EndPanel::OnDeathPlayer() { ShowText(death.get(), win.get()); }
void EndPanel::OnClickPanel() { engine::SceneManager::LoadScene(0); }
