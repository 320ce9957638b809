/*
 * Covers the screen in white when the panel is set up and then clears it. Fade and Unfade both go
 * through FadeTo, which returns a tween handle that the caller can build on.
 */
#include "game/ScreenFader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/UiTweens.h"

ISLE_TYPE(ScreenFader) { type.Base<engine::Behaviour>().Field("background", &ScreenFader::background); }

void ScreenFader::InitPanel() {
    if (!background) background = GetComponent<engine::Image>();
    if (!background) {
        engine::Log::Warning("ScreenFader " + gameObject()->name() + ": no image; the island opens without a fade");
        return;
    }
    background->color = engine::Color::white();
    // White holds for 0.5 s, then Unfade runs for its default 1 s, so the view is clear after
    // about 1.5 s.
    engine::Tween::DelayedCall(0.5f, [] { Unfade(); }).SetTarget(this);
}

engine::TweenHandle ScreenFader::FadeTo(float alpha, float duration) {
    ScreenFader* fader = Instance();
    if (!fader || !fader->background) return engine::Tween::DelayedCall(duration, [] {});
    return engine::TweenExt::DOFade(fader->background.get(), alpha, duration);
}

engine::TweenHandle ScreenFader::Fade(float duration) { return FadeTo(1.0f, duration); }
engine::TweenHandle ScreenFader::Unfade(float duration) { return FadeTo(0.0f, duration); }
