#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Image.h"

// Makes the clear texture the mine's shadow image draws over.
class ShadowMineController : public engine::Behaviour {
public:
    engine::Ptr<engine::RawImage> rawImage;

    void Start() override;
    // A transparent texture the size of the parent canvas, given to the raw image.
    void CreateNullTexture();

private:
    std::unique_ptr<engine::Texture2D> texture;
};
