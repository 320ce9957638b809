#pragma once
#include "engine/core/Component.h"

// Its camera renders without fog; the fog is put back as it was just before that camera rendered.
class NoFog : public engine::Behaviour {
public:
    bool isFogEnabled = false;

    void Start() override;
    void OnPreRender() override;
    void OnPostRender() override;
};
