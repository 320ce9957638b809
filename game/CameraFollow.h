#pragma once
#include "game/GameType.h"
#include "toolkit/Singleton.h"

// The island's follow camera.
class CameraFollow : public Singleton<CameraFollow> {
public:
    void ChangeTypeCamera(bool cameraAnimation);
    void ChangeFarCamera(GameType gameType);
};
