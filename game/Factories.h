#pragma once
#include <vector>

#include "engine/core/Ptr.h"
#include "game/FactoryEnemies.h"
#include "toolkit/Singleton.h"

class Enemy;

// The scene's factories and the enemies spawned from ground that are still counted.
class Factories : public Singleton<Factories> {
public:
    engine::Ptr<::FactoryEnemies> _factoryEnemies;

    ::FactoryEnemies* FactoryEnemies() const { return _factoryEnemies.get(); }
    std::vector<engine::Ptr<Enemy>>& Enemies() { return _enemies; }
    // A listed enemy of a kind other than `Ogre` blocks new ground spawns.
    bool HasSmallEnemy() const;

private:
    std::vector<engine::Ptr<Enemy>> _enemies;
};
