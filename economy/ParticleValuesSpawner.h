#pragma once
#include <vector>

#include "economy/ValueUIParticle.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"
#include "toolkit/Singleton.h"

// The three icons of the flying value labels.
struct Particles {
    engine::Ptr<engine::Sprite> takesMoney;
    engine::Ptr<engine::Sprite> takesGem;
    engine::Ptr<engine::Sprite> takesOil;
};

// Shows "+N" labels rising from the character when money, oil or gems come in; at most one label
// per `time` seconds.
class ParticleValuesSpawner : public Singleton<ParticleValuesSpawner> {
public:
    engine::Ptr<engine::Transform> parent;
    engine::Ptr<ValueUIParticle> iconTemplate;
    ::Particles particles;
    float randomDistance = 30;
    float time = 0.1f;
    std::vector<engine::Ptr<engine::Sprite>> gems;
    int sizePool = 5;
    float timer = 0;
    std::vector<engine::Vector2> randomDirection;
    int counter = 0;
    std::vector<engine::Ptr<ValueUIParticle>> listMoney, listGem, listOil;

    static void SpawnMoneyParticles(double count);
    static void SpawnOilParticles(double count);
    static void SpawnGemParticles(int count, int index);

    void Start() override;
    void Update() override;

private:
    enum class Kind { Money, Gem, Oil };
    void Spawn(Kind kind, double count, engine::Sprite* sprite);
    std::vector<engine::Ptr<ValueUIParticle>>& Pool(Kind kind);
    engine::Sprite* KindSprite(Kind kind) const;
    ValueUIParticle* Make(Kind kind);
};
