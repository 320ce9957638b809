#pragma once
#include "engine/core/WorldSystem.h"

namespace engine {

// Advances every playing source at the end of the frame by the real frame time.
class AudioSystem : public WorldSystem {
public:
    static AudioSystem& Get();
    void EndOfFrame() override;
};

}  // namespace engine
