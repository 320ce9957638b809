#pragma once

class LevelController;

// Components that set themselves up with their island when the level is prepared.
class ILevelInitialize {
public:
    virtual ~ILevelInitialize() = default;
    virtual void Initialize(LevelController& level) = 0;
};
