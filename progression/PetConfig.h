/*
 * Keeps the values that set one pet kind apart, read by the animation, shop and save code through
 * const getters. PetKeeper searches by the kind, and PetAnimation plays the clips named here.
 */
#pragma once
#include <string>

#include "engine/core/Ptr.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SettingsAsset.h"
#include "progression/PetType.h"

// Designer values of one pet kind.
class PetConfig : public engine::SettingsAsset {
public:
    // Written to the pets file as it stands; the shop row shows it with underscores turned into
    // spaces.
    std::string _namePet;
    float _speed = 0;
    std::string _spawnAnimationName;
    std::string _moveAnimationName;
    std::string _idleAnimationName;
    float _cost = 0;
    ::PetType _petType = ::PetType::Orange;
    // As the upper bound is excluded, 2 and 5 stand for 2, 3 or 4.
    int _minCountGems = 0;
    int _maxCountGems = 0;  // excluded
    int _indexGem = 0;
    float _timingBuff = 0;
    engine::Ptr<engine::Sprite> _imageBuff;

    const std::string& NamePet() const { return _namePet; }
    float Speed() const { return _speed; }
    const std::string& SpawnAnimationName() const { return _spawnAnimationName; }
    const std::string& MoveAnimationName() const { return _moveAnimationName; }
    const std::string& IdleAnimationName() const { return _idleAnimationName; }
    float Cost() const { return _cost; }
    ::PetType PetType() const { return _petType; }
    int MinCountGems() const { return _minCountGems; }
    int MaxCountGems() const { return _maxCountGems; }
    int IndexGem() const { return _indexGem; }
    float TimingBuff() const { return _timingBuff; }
    engine::Sprite* ImageBuff() const { return _imageBuff.get(); }
};
