/*
 * Polls the network and covers the game with a blocking panel while the device is offline.
 * InitPanel starts the poll, Block raises the panel, and the retry button runs WaitForConnection,
 * which ends by calling Lift. Two flags keep these apart: isShowCheckConnection is set while the
 * panel is up, isCheckConnection while a retry runs, and Poll blocks only when both are clear.
 */
#include "shell/InternetConnection.h"

#include <type_traits>

#include "engine/core/Application.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "game/ABSettings.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(InternetConnection) {
    type.Base<engine::Behaviour>()
        .Field("joystick", &InternetConnection::joystick)
        .Field("blockUI", &InternetConnection::blockUI)
        .Field("textPleaseConnect", &InternetConnection::textPleaseConnect)
        .Field("textWaitInternet", &InternetConnection::textWaitInternet)
        .Field("button", &InternetConnection::button)
        .Method("OnClickCheckConnection", &InternetConnection::OnClickCheckConnection);
}

namespace {
bool Online() { return engine::Application::internetReachability() != engine::NetworkReachability::NotReachable; }

// An unassigned reference is skipped, so the panel works with parts left out. Components are
// switched through the object they sit on.
template <class T>
void Show(const engine::Ptr<T>& o, bool value) {
    if (!o) return;
    if constexpr (std::is_same_v<T, engine::GameObject>)
        o->SetActive(value);
    else
        o->gameObject()->SetActive(value);
}
}  // namespace

void InternetConnection::InitPanel() {
    if (!ABSettings::IsCheckInternetConnection()) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    Show(blockUI, false);
    // The wait covers what is left of the grace period: 45 s played gives 60 - 45 = 15 s, and 75 s
    // played gives 0, so the first check comes at once.
    const double played = SaveDataManager::AllPlayTime();
    StartCoroutine(Poll(played > kGraceSeconds ? 0.0f : static_cast<float>(kGraceSeconds - played)));
}

void InternetConnection::Start() { Show(textWaitInternet, false); }

engine::Routine InternetConnection::Poll(float delay) {
    if (delay > 0) co_await engine::WaitForSecondsRealtime{delay};
    for (;;) {
        // The network is asked last, only when no panel or retry is active. A missing blockUI
        // counts as not showing.
        if (!isShowCheckConnection && !isCheckConnection && !(blockUI && blockUI->activeSelf()) && !Online()) Block();
        co_await engine::WaitForSecondsRealtime{kPollEvery};
    }
}

// Releases the joystick while its object is still active, then hides it. The flag set here keeps
// Poll from blocking again until Lift clears it.
void InternetConnection::Block() {
    if (joystick) {
        joystick->ForceRelease();
        joystick->gameObject()->SetActive(false);
    }
    isShowCheckConnection = true;
    ShowRetry(true);
    Show(textWaitInternet, false);
    Show(blockUI, true);
}

void InternetConnection::ShowRetry(bool value) {
    Show(textPleaseConnect, value);
    Show(button, value);
}

// Clicks during a running retry are ignored, so two waits never write to the same text.
void InternetConnection::OnClickCheckConnection() {
    if (isCheckConnection) return;
    if (textWaitInternet) defaultString = textWaitInternet->text;
    StartCoroutine(WaitForConnection());
}

// Animates the waiting text while checking once a second. isCheckConnection stays set until after
// Lift, so Poll cannot raise the panel again halfway through.
engine::Routine InternetConnection::WaitForConnection() {
    isCheckConnection = true;
    ShowRetry(false);
    Show(textWaitInternet, true);
    int count = 0;
    int ticks = 0;
    for (;;) {
        std::string dots;
        for (int i = 0; i < count; ++i) dots += kDot;
        if (textWaitInternet) textWaitInternet->text = defaultString + dots;
        // Cycles 0, 1, 2, 3 and back to 0, so the text shows no dots at first, then up to three.
        count = (count + 1) % 4;
        ++ticks;
        // Ends when online or on the 61st pass, after 60 one-second waits. Lift follows in both
        // cases; if the device is still offline, Poll raises the panel again at its next check.
        if (Online() || ticks > kMaxTicks) break;
        co_await engine::WaitForSecondsRealtime{kTickEvery};
    }
    co_await engine::WaitForSecondsRealtime{kTickEvery};
    ShowRetry(true);
    Show(textWaitInternet, false);
    Lift();
    isCheckConnection = false;
}

void InternetConnection::Lift() {
    if (joystick) joystick->gameObject()->SetActive(true);
    isShowCheckConnection = false;
    Show(textPleaseConnect, false);
    Show(textWaitInternet, false);
    Show(button, false);
    Show(blockUI, false);
}
