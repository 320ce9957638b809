#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/routines/Routine.h"

// Base of every pickup: it rises, flies to the character and pays out.
class ChestItem : public engine::Behaviour {
public:
    float speedRotate = 90;
    bool isEndUpdate = true;

    virtual void OnItemPathEnded() {}
    // The rise; a pickup may turn it into a rewarded-video offer.
    virtual void StartMoveObject(bool moveImmediately);
    virtual void OnEndMoveUp();
    // The rise in 1 s that never makes an offer (quest rewards, the dragon's gift).
    void StartMoveObjectWithoutRV();
    // Flies `item` to one unit above the character in 0.35 s, then hides it and reports the end.
    void MoveToPlayer(engine::Transform* item, std::function<void()> onComplete);
    void RotateItem();

protected:
    void MoveUp(float duration);
    // Raises the rewarded-take offer: `take` runs on a watched video; a declined offer shrinks the
    // pickup away unpaid. Without a listener nothing happens.
    void OfferTake(std::function<void()> take);

private:
    engine::Routine FlyToPlayer(engine::Ptr<engine::Transform> item, std::function<void()> onComplete);
};
