#pragma once
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Image.h"
#include "game/IEnvironmentPanel.h"
#include "toolkit/Singleton.h"

// The full-screen white fader used for teleports, defeats and the departure.
class ScreenFader : public Singleton<ScreenFader>, public IEnvironmentPanel {
public:
    engine::Ptr<engine::Image> background;

    void InitPanel() override;
    // Alpha to 1 (Fade) or 0 (Unfade). Without a fader in the scene the handle is a plain wait of the
    // same length, so what follows a fade still runs.
    static engine::TweenHandle Fade(float duration = 1.0f);
    static engine::TweenHandle Unfade(float duration = 1.0f);

private:
    static engine::TweenHandle FadeTo(float alpha, float duration);
};
