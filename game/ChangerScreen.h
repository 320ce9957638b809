#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

// The loader splash: picks one of two screens by the splash flag.
class ChangerScreen : public engine::Behaviour {
public:
    engine::Ptr<engine::GameObject> _screenV1, _screenV2;
    std::vector<engine::Ptr<engine::Image>> _imagesNameStudios;

    void Start() override;
};
