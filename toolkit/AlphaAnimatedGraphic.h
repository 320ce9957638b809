#pragma once
#include "toolkit/Renderable.h"

// Shared by the UI adapters: the graphic's colour, switched off at alpha 0 and on again above it.
template <class G>
class AlphaAnimatedGraphic : public Renderable {
public:
    engine::Color GetColor() override {
        G* g = Element(graphic_);
        return g ? g->color : engine::Color::white();
    }
    void SetColor(engine::Color value) override {
        G* g = Element(graphic_);
        if (!g) return;
        g->color = value;
        if (value.a <= 0 && g->enabled()) {
            DisabledFromAnimator = true;
            g->SetEnabled(false);
        } else if (value.a > 0 && DisabledFromAnimator && !g->enabled()) {
            g->SetEnabled(true);
        }
    }

protected:
    engine::Ptr<G> graphic_;
};
