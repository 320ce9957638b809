/*
 * Passes colour straight to and from a sprite renderer, without touching its enabled state at
 * alpha 0. With no renderer, reads give white and writes are dropped.
 */
#pragma once
#include "engine/render/SpriteRenderer.h"
#include "toolkit/Renderable.h"

// Fades a sprite's colour.
class AlphaAnimatedSprite : public Renderable {
public:
    engine::Color GetColor() override {
        engine::SpriteRenderer* s = SpriteRenderer();
        return s ? s->color : engine::Color::white();
    }
    void SetColor(engine::Color value) override {
        if (engine::SpriteRenderer* s = SpriteRenderer()) s->color = value;
    }
    engine::SpriteRenderer* SpriteRenderer() { return Element(spriteRenderer); }

private:
    engine::Ptr<engine::SpriteRenderer> spriteRenderer;
};
