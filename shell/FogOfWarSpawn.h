#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/core/Component.h"
#include "engine/render/Texture2D.h"

// The map's fog: a texture over the mine's vertical cross-section (columns along world x, rows by
// depth below y = 0), kept under "mapTexture" between starts of one island.
class FogOfWarSpawn : public engine::Behaviour {
public:
    static constexpr const char* mapTag = "mapTexture";
    static constexpr const char* itemsMapTag = "itemsMapTag";

    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline float LeftCameraBarrier = 0;
    static inline float RightCameraBarrier = 0;
    static inline float TopCameraBarrier = 0;
    static inline float BottomCameraBarrier = 0;
    static inline float QualityOneUnit = 1;

    float offset = 0;
    float offsetTextureFog = 0;
    float qualityOneUnit = 1;
    engine::Color defaultColor = engine::Color::black();
    float leftCameraBarrier = 0;
    float rightCameraBarrier = 0;
    float topCameraBarrier = 0;
    float bottomCameraBarrier = 0;

    // Sets the map limits and returns the stored fog, or a fresh one. The texture stays this
    // component's; a later call replaces it.
    engine::Texture2D* GetFog();

private:
    std::unique_ptr<engine::Texture2D> fog;
};
