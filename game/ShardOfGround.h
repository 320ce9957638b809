#pragma once
#include "engine/core/Component.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"

// One breakable piece of a ground block.
class ShardOfGround : public engine::Behaviour {
public:
    static constexpr int kBrokenLayer = 5;

    int IndexInList = 0;
    engine::Ptr<engine::Rigidbody> Rigidbody;
    engine::Ptr<engine::MeshRenderer> Mesh;
    int IndexGem = -1;
    double Health = 0;
    bool isInactive = false;
    bool IsDisable = false;

    // True when this blow broke it.
    bool TakeDamage(double damage);
    void SetActive(bool value);
    bool activeSelf() const;
    // Broken or removed: out of the standing set, gone from view.
    void MarkRemoved();

private:
    void StartFalling();
    void Fall();
    void FlyToPlayer();
    void CountGem();
    static void OfferEnemy();
};
