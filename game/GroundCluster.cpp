/*
 * Turns the children of a ground block into a sorted list of shards under one box collider, and
 * breaks them when a pick enters it. Build must run first, since the collider fit and the hit scan
 * both rely on the shard order it sets. A trigger entry records the side the pick came from and
 * starts Scan, which damages shards frame by frame until the pick's sphere is gone or inactive.
 * Broken shards are gathered in removableShards and then dropped together, which refits the
 * collider or retires an empty block.
 */
#include "game/GroundCluster.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/Waits.h"
#include "engine/tween/Tween.h"
#include "game/ABSettings.h"
#include "game/EventManager.h"
#include "game/FeedbackServices.h"
#include "game/MinerGround.h"
#include "toolkit/Helper.h"

ISLE_TYPE(GroundCluster) { type.Base<engine::Behaviour>().Field("Collider", &GroundCluster::Collider); }

void GroundCluster::Initialize(LevelController&) { Build(); }

// Runs its work once; later calls return true at once. An inactive child stops it only when the
// block has a z rotation, and that happens before anything is changed, so it can be called again.
// Without z rotation inactive children are just left out.
bool GroundCluster::Build() {
    if (built) return true;
    engine::Transform* t = transform();
    if (t->eulerAngles().z != 0.0f) {
        // World poses are saved before the parent's z angle is cleared and put back afterwards, so
        // the block is straightened while its children stay where they were.
        std::vector<std::pair<engine::Vector3, engine::Quaternion>> poses;
        for (int i = 0; i < t->childCount(); ++i) {
            engine::Transform* c = t->GetChild(i);
            if (!c->gameObject()->activeSelf()) return false;
            poses.emplace_back(c->position(), c->rotation());
        }
        engine::Vector3 e = t->eulerAngles();
        e.z = 0;
        t->SetEulerAngles(e);
        for (int i = 0; i < t->childCount(); ++i) t->GetChild(i)->SetPositionAndRotation(poses[i].first, poses[i].second);
    }
    std::vector<engine::MeshRenderer*> renderers;
    for (int i = 0; i < t->childCount(); ++i) {
        engine::GameObject* c = t->GetChild(i)->gameObject();
        if (!c->activeSelf()) continue;
        if (auto* r = c->GetComponent<engine::MeshRenderer>()) renderers.push_back(r);
    }
    if (!Collider) Collider = GetComponent<engine::BoxCollider>();
    if (!Collider) Collider = gameObject()->AddComponent<engine::BoxCollider>();
    if (!GetComponent<engine::Rigidbody>()) gameObject()->AddComponent<engine::Rigidbody>()->isKinematic = true;

    // Ascending world x is the order everything else depends on: IndexInList, the two ends used by
    // RecalculateCollider, and FromEntry.
    std::stable_sort(renderers.begin(), renderers.end(), [](const engine::MeshRenderer* a, const engine::MeshRenderer* b) {
        return a->transform()->position().x < b->transform()->position().x;
    });
    // The height is measured between the lowest and highest shard positions, not mesh bounds, and
    // is kept from here on, so it does not shrink as shards break.
    if (!renderers.empty()) {
        float low = renderers.front()->transform()->position().y, high = low;
        for (const auto* r : renderers) {
            low = std::min(low, r->transform()->position().y);
            high = std::max(high, r->transform()->position().y);
        }
        colliderHeight = high - low;
    }
    shards.clear();
    CenterPosition = {};
    for (size_t i = 0; i < renderers.size(); ++i) {
        engine::GameObject* c = renderers[i]->gameObject();
        auto* shard = c->GetComponent<ShardOfGround>();
        if (!shard) shard = c->AddComponent<ShardOfGround>();
        auto* body = c->GetComponent<engine::Rigidbody>();
        if (!body) body = c->AddComponent<engine::Rigidbody>();
        shard->Mesh = renderers[i];
        shard->Rigidbody = body;
        body->isKinematic = true;
        if (ABSettings::IsOptimizationGame()) body->Sleep();
        shard->IndexInList = static_cast<int>(i);
        shards.emplace_back(shard);
        CenterPosition = CenterPosition + c->transform()->localPosition();
    }
    if (!shards.empty()) CenterPosition = CenterPosition / static_cast<float>(shards.size());
    RecalculateCollider();
    // Replaces the centre RecalculateCollider has just set with the average shard position. Later
    // refits keep this x and y and move only z.
    Collider->center = CenterPosition;
    gameObject()->SetLayer(kGroundLayer);
    built = true;
    return true;
}

// Also clears out entries whose shard no longer exists, so the ends read by the refit are valid.
void GroundCluster::RecalculateShards(const std::vector<ShardOfGround*>& removed) {
    std::erase_if(shards, [&](const engine::Ptr<ShardOfGround>& s) {
        return !s || std::find(removed.begin(), removed.end(), s.get()) != removed.end();
    });
    RecalculateCollider();
}

void GroundCluster::RecalculateCollider() {
    if (!Collider) return;
    if (shards.empty()) {
        // The collider goes off at once, but the object stays active for another five seconds of
        // scaled time. The callback checks the Ptr because the block may be destroyed before then.
        Collider->SetEnabled(false);
        const engine::Ptr<engine::GameObject> self(gameObject());
        engine::Tween::DelayedCall(5.0f, [self] {
            if (self) self->SetActive(false);
        }, engine::UpdateTime::Scaled).SetTarget(gameObject());
        return;
    }
    // Only the first and last shards set the length: local z of -2 and 3 gives a centre of 0.5 and
    // a size of 5. Losing a shard from the middle leaves the box as it was.
    const float a = shards.front()->transform()->localPosition().z;
    const float b = shards.back()->transform()->localPosition().z;
    Collider->center = {Collider->center.x, Collider->center.y, (a + b) / 2.0f};
    Collider->size = {1.0f, colliderHeight, std::fabs(b - a)};
}

void GroundCluster::SetHealth(double health) {
    for (const auto& s : shards)
        if (s) s->Health = health;
}

void GroundCluster::Start() {
    colliderListener = EventManager::GroundColliderActive.AddListener(this, [this](bool on) {
        if (Collider) Collider->SetEnabled(on);
    });
}

// The listener captures this, so it must be removed before the block goes away.
void GroundCluster::OnDestroy() { EventManager::GroundColliderActive.RemoveListener(colliderListener); }

// Needs i below shards.size(). With five shards, i = 0 gives index 0 for a pick from the left and
// index 4 for one from the right.
ShardOfGround* GroundCluster::FromEntry(size_t i) const {
    const size_t n = shards.size();
    return (lastSideLeftToRight ? shards[i] : shards[n - 1 - i]).get();
}

void GroundCluster::OnTriggerEnter(engine::Collider* other) {
    if (!other) return;
    GroundDetector* detector = other->GetComponent<GroundDetector>();
    if (!detector) return;
    Feedback<SoundCues>::Get().PlayAt(SoundCueAt::HittingGround, detector->transform()->position());
    Feedback<HapticPulses>::Get().Light();
    const int m = Helper::ClockMillisecond();
    const int k = std::min(static_cast<int>(shards.size()), 20);
    // World x of the box centre, found by rotating the local centre; comparing the pick with it
    // decides the entry side.
    const float c = transform()->position().x + (transform()->rotation() * (Collider ? Collider->center : engine::Vector3{})).x;
    lastSideLeftToRight = detector->transform()->position().x < c;
    if (k > 0) {
        // The clock's milliseconds serve as a cheap random pick among at most 20 shards nearest
        // the entry side. For example, 437 with k = 20 gives 17, which is index 17 from the left,
        // or 32 from the right in a block of 50.
        const int b = m % k;
        const size_t index = lastSideLeftToRight ? static_cast<size_t>(b) : shards.size() - 1 - static_cast<size_t>(b);
        if (shards[index]) GroundDetector::SetPositionParticles(shards[index]->transform()->position());
    }
    isPickTrigger = true;
    const double d = detector->damage * detector->multiplyDamage;
    // A new entry replaces the scan of the previous one, so one swing never hits twice in a frame.
    StopCoroutine(scan);
    scan = StartCoroutine(Scan(d, engine::Ptr<engine::SphereCollider>(other->GetComponent<engine::SphereCollider>())));
}

// The pending list is emptied before the refit, so no shard is handed over twice.
void GroundCluster::DropRemovable() {
    if (removableShards.empty()) return;
    std::vector<ShardOfGround*> removed;
    for (const auto& s : removableShards) removed.push_back(s.get());
    removableShards.clear();
    RecalculateShards(removed);
}

engine::Routine GroundCluster::Scan(double damage, engine::Ptr<engine::SphereCollider> sphere) {
    // Each shard is hurt at most once by the frame loop of a scan; this list remembers which.
    hurtShard.clear();
    while (isPickTrigger) {
        if (!sphere) break;
        const engine::Transform* st = sphere->transform();
        const engine::Vector3 p = st->position() + st->rotation() * sphere->center;
        const float r = sphere->radius;
        for (size_t i = 0; i < shards.size(); ++i) {
            ShardOfGround* shard = FromEntry(i);
            if (!shard) continue;
            const engine::Vector3 q = shard->transform()->position();
            if (std::fabs(q.z - p.z) >= 0.5f) continue;
            if (std::find(hurtShard.begin(), hurtShard.end(), engine::Ptr<ShardOfGround>(shard)) != hurtShard.end()) continue;
            // A shard is reached inside the sphere, or at any height above it within the radius
            // along x. With a radius of 1, a shard 3 up and 0.5 aside is hit, while one 3 below is
            // not.
            const bool reach = engine::Vector3::Distance(q, p) < r || (q.y > p.y && std::fabs(q.x - p.x) < r);
            if (!reach) continue;
            hurtShard.emplace_back(shard);
            if (shard->TakeDamage(damage)) removableShards.emplace_back(shard);
        }
        // Removal waits until the loop is over so its indices stay valid, and comes before the
        // yield so that a scan stopped between frames leaves nothing pending.
        DropRemovable();
        isPickTrigger = sphere && sphere->gameObject()->activeInHierarchy();
        co_await engine::NextFrame{};
    }
    const size_t h = hurtShard.size();
    // When the swing ends, a fifth of the number of shards hurt, rounded up, is hit again from the
    // entry side: 7 hurt gives 2, none gives 0. These come from the shards still standing and may
    // include ones already hurt.
    const size_t count = std::min(shards.size(), static_cast<size_t>(std::ceil(0.2 * static_cast<double>(h))));
    for (size_t i = 0; i < count; ++i) {
        ShardOfGround* shard = FromEntry(i);
        if (shard && shard->TakeDamage(damage)) removableShards.emplace_back(shard);
    }
    DropRemovable();
}
