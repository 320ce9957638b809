#pragma once
#include "engine/core/Ptr.h"
#include "game/ConfigEnemy.h"
#include "game/Factory.h"
#include "game/TypeEnemy.h"

class Enemy;

// Makes the small enemies that crawl out of broken ground.
class FactoryEnemies : public Factory<Enemy, TypeEnemy, ConfigEnemy> {
public:
    engine::Ptr<ConfigEnemy> _configBeetle;
    engine::Ptr<ConfigEnemy> _configBlue;
    engine::Ptr<ConfigEnemy> _configRed;

    ConfigEnemy* GetConfig(TypeEnemy kind) const override;
    // The kind's template at the position, unrotated, with its spawn particles at the same place.
    Enemy* Spawn(TypeEnemy kind, engine::Vector3 position) override;
};
