/*
 * Runs the promotion as a chain of delayed steps: Start leads to Initialize, Initialize to Show,
 * and Show's SDK callbacks to OnSuccess or OnFailure. The panel waits at zero scale until a
 * success scales it up; a coroutine then asks the SDK to hide, and the SDK's hidden event runs
 * Hide. The static isShowCrossPromo outlives the panel and keeps a later one in the same run from
 * asking again.
 */
#include "shell/CrossPromoManager.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenExt.h"
#include "game/PlayerController.h"
#include "game/SaveDataManager.h"
#include "shell/PublisherSdk.h"

ISLE_TYPE(CrossPromoManager) {
    type.Base<engine::Behaviour>()
        .Field("gameNameText", &CrossPromoManager::gameNameText)
        .Field("button", &CrossPromoManager::button)
        .Field("content", &CrossPromoManager::content)
        .Field("video", &CrossPromoManager::video)
        .Method("Hide", &CrossPromoManager::Hide);
}

namespace {
bool OnFirstIsland() { return SaveDataManager::GetSaveGameData().indexLevel <= 0; }
}  // namespace

void CrossPromoManager::Start() {
    if (OnFirstIsland()) {
        if (engine::Transform* parent = transform()->parent()) engine::Object::Destroy(parent->gameObject());
        return;
    }
    if (video) video->SetLocalScale(engine::Vector3::zero());
    transform()->SetLocalScale(engine::Vector3::zero());
    if (engine::Event<>* hidden = PublisherSdk::CrossPromoHidden()) hiddenId = hidden->AddListener(this, [this] { Hide(); });
    // The earliest request comes 8 s after Start: 7 s here, then 1 s in Initialize.
    engine::Tween::DelayedCall(kFirstCheckDelay, [] { Initialize(); }).SetTarget(this);
}

void CrossPromoManager::OnDestroy() {
    // Id 0 means that Start added no listener, so there is none to remove.
    if (hiddenId != 0)
        if (engine::Event<>* hidden = PublisherSdk::CrossPromoHidden()) hidden->RemoveListener(hiddenId);
    hiddenId = 0;
    Singleton::OnDestroy();
}

void CrossPromoManager::Initialize() {
    if (isShowCrossPromo || OnFirstIsland()) return;
    engine::Tween::DelayedCall(kShowDelay, [] {
        // The panel is looked up when the delay ends, since it may be gone by then.
        if (CrossPromoManager* panel = Instance()) panel->Show();
    });
}

void CrossPromoManager::Show() {
    // The SDK may answer after the panel is destroyed, so the callbacks test this Ptr before use.
    const engine::Ptr<CrossPromoManager> self(this);
    PublisherSdk::ShowCrossPromo(
        [self](const engine::PromoGame& game) {
            if (self) self->OnSuccess(game);
        },
        [self](engine::CrossPromoFailure failure) {
            if (self) self->OnFailure(failure);
        });
    // The clickId test keeps a repeated Show from adding a second click listener.
    if (button && clickId == 0) clickId = button->onClick.AddListener(this, [] { PublisherSdk::CrossPromoClick(); });
}

void CrossPromoManager::OnSuccess(const engine::PromoGame& game) {
    engine::Log::Info("CROSSPROMO Success");
    if (gameNameText) gameNameText->SetPlainText(game.name);
    // Set on success only, so a failed request leaves a later panel free to ask.
    isShowCrossPromo = true;
    if (video) engine::TweenExt::DOScale(video.get(), 1.0f, kScaleTime).SetEase(engine::Ease::OutBounce);
    engine::TweenExt::DOScale(transform(), 1.0f, kScaleTime).SetEase(engine::Ease::OutBounce);
    StartCoroutine(HideWhenCharacterMoves());
}

void CrossPromoManager::OnFailure(engine::CrossPromoFailure) {
    engine::Log::Info("CROSSPROMO Fail");
    if (gameNameText) gameNameText->SetPlainText("");
    PublisherSdk::HideCrossPromo();
    if (content) content->SetActive(false);
}

engine::Routine CrossPromoManager::HideWhenCharacterMoves() {
    co_await engine::WaitForSeconds{kWatchDelay};
    const engine::Vector3 start = PlayerController::Position();
    float waited = 0;
    // Ends on the first move of at least kStillDistance from the start, or after 3 s of standing
    // still; the hide request follows in both cases.
    while (waited < kWatchTime && engine::Vector3::Distance(PlayerController::Position(), start) < kStillDistance) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }
    PublisherSdk::HideCrossPromo();
}

void CrossPromoManager::Hide() {
    const engine::Ptr<CrossPromoManager> self(this);
    if (video) {
        const engine::Ptr<engine::Transform> area = video;
        engine::TweenExt::DOScale(video.get(), 0.0f, kScaleTime).OnComplete([area] {
            if (area) area->gameObject()->SetActive(false);
        });
    }
    // The object is switched off only when the tween completes, so the shrinking can be seen.
    engine::TweenExt::DOScale(transform(), 0.0f, kScaleTime).OnComplete([self] {
        if (self) self->gameObject()->SetActive(false);
    });
}
