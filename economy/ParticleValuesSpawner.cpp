/*
 * Turns static calls for money, oil and gems into pooled labels near the player's place on the
 * screen. Start fills one pool per kind; Spawn takes a label from the front, and the callback at
 * the end of its flight puts it at the back. The three kinds share one timer, so a money label
 * also holds back an oil label. The amounts are display values here, and no balance changes.
 */
#include "economy/ParticleValuesSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/math/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Instantiate.h"
#include "game/ABSettings.h"
#include "game/PlayerController.h"

ISLE_TYPE(Particles) {
    type.Field("takesMoney", &Particles::takesMoney).Field("takesGem", &Particles::takesGem).Field("takesOil", &Particles::takesOil);
}
ISLE_TYPE(ParticleValuesSpawner) {
    type.Base<engine::Behaviour>()
        .Field("parent", &ParticleValuesSpawner::parent)
        .Field("iconTemplate", &ParticleValuesSpawner::iconTemplate)
        .Field("particles", &ParticleValuesSpawner::particles)
        .Field("randomDistance", &ParticleValuesSpawner::randomDistance)
        .Field("time", &ParticleValuesSpawner::time)
        .Field("gems", &ParticleValuesSpawner::gems)
        .Field("sizePool", &ParticleValuesSpawner::sizePool);
}

void ParticleValuesSpawner::SpawnMoneyParticles(double count) {
    if (auto* s = Instance()) s->Spawn(Kind::Money, count, nullptr);
}

void ParticleValuesSpawner::SpawnOilParticles(double count) {
    if (auto* s = Instance()) s->Spawn(Kind::Oil, count, nullptr);
}

void ParticleValuesSpawner::SpawnGemParticles(int count, int index) {
    auto* s = Instance();
    if (!s) return;
    engine::Sprite* sprite = nullptr;
    // A gem kind without its own sprite keeps the plain gem icon.
    if (ABSettings::IsListGem() && index >= 0 && index < static_cast<int>(s->gems.size())) sprite = s->gems[index].get();
    s->Spawn(Kind::Gem, count, sprite);
}

std::vector<engine::Ptr<ValueUIParticle>>& ParticleValuesSpawner::Pool(Kind kind) {
    return kind == Kind::Money ? listMoney : kind == Kind::Gem ? listGem : listOil;
}

engine::Sprite* ParticleValuesSpawner::KindSprite(Kind kind) const {
    return (kind == Kind::Money ? particles.takesMoney : kind == Kind::Gem ? particles.takesGem : particles.takesOil).get();
}

// Returns nullptr without a template, so callers test the result. New labels stay inactive until
// StartAnimation.
ValueUIParticle* ParticleValuesSpawner::Make(Kind kind) {
    if (!iconTemplate) return nullptr;
    auto* icon = engine::Instantiate(iconTemplate.get(), parent ? parent.get() : transform());
    icon->SetSprite(KindSprite(kind));
    icon->gameObject()->SetActive(false);
    return icon;
}

void ParticleValuesSpawner::Start() {
    randomDirection.clear();
    // The offsets are drawn once and then reused in turn, so changing randomDistance later has no
    // effect on them.
    for (int i = 0; i < 20; ++i) randomDirection.push_back(engine::Random::insideUnitCircle() * randomDistance);
    for (Kind kind : {Kind::Money, Kind::Gem, Kind::Oil})
        for (int i = 0; i < sizePool; ++i)
            if (auto* icon = Make(kind)) Pool(kind).emplace_back(icon);
}

void ParticleValuesSpawner::Update() { timer -= engine::Time::deltaTime(); }

void ParticleValuesSpawner::Spawn(Kind kind, double count, engine::Sprite* sprite) {
    // The test is strict and timer starts at 0, so a request before the first Update is dropped.
    // With time at 0.1, a request 0.05 s after the last label is dropped too, not queued.
    if (!(timer < 0)) return;
    auto& pool = Pool(kind);
    ValueUIParticle* icon = nullptr;
    // A label is out of its pool while it flies, so it cannot be taken twice. Null entries are
    // discarded on the way.
    while (!pool.empty() && !icon) {
        icon = pool.front().get();
        pool.erase(pool.begin());
    }
    if (!icon) icon = Make(kind);
    if (!icon) return;
    if (sprite) icon->SetSprite(sprite);
    // Set after a label is in hand, so a failed Make does not use up the interval.
    timer = time;
    engine::Vector3 point;
    if (PlayerController* player = PlayerController::Instance())
        if (engine::Camera* camera = engine::Camera::main()) point = camera->WorldToScreenPoint(player->transform()->position());
    if (!randomDirection.empty()) {
        // The counter moves before it is read: with 20 offsets the first label uses index 1, and
        // index 19 is followed by 0.
        counter = (counter + 1) % static_cast<int>(randomDirection.size());
        point += engine::Vector3(randomDirection[counter].x, randomDirection[counter].y, 0);
    }
    icon->transform()->SetPosition({point.x, point.y, 0});
    engine::Ptr<ParticleValuesSpawner> self(this);
    engine::Ptr<ValueUIParticle> back(icon);
    icon->StartAnimation(count, [self, back, kind] {
        if (self && back) self->Pool(kind).push_back(back);
    });
}
