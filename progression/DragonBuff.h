#pragma once
#include <random>
#include <vector>

#include "engine/core/Ptr.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "engine/tween/TweenHandle.h"
#include "progression/PetBuff.h"

class ChestItem;
class Pet;
class PetMovement;

// The dragon's gift: every few seconds the pet flies off backwards, waits, flies back to the
// character and releases gems of its kind (the Unique pet drops a booster pickup instead).
class DragonBuff : public PetBuff {
public:
    static constexpr int kRotationValues = 22;

    std::vector<engine::Ptr<ChestItem>> prefabItems;
    float _durationMoveToBuffPos = 2.0f;
    float _delayStayOnBuffPos = 3.0f;

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void ActivateBuff() override;

    // The gem count of one gift: [min, max) with max excluded; min when the range is empty.
    static int DrawGemCount(std::mt19937& random, int min, int max);
    // The nine points of a gem's arc from `s` to the character at `c` (cubic Bézier, three groups).
    static std::vector<engine::Vector3> GemPath(engine::Vector3 s, engine::Vector3 c);

    size_t RotationValueCount() const { return _randomizeRotate.size(); }

private:
    void ReturnToCharacter();
    void GiveReward();
    engine::Routine StayThenReturn();
    engine::Routine GiveGems();
    void SendGem(int gemKind);
    void KillFlight();
    float NextRotationValue();
    PetMovement* Movement() const;
    void LookAtLevel(engine::Vector3 towards, float duration);

    engine::Ptr<Pet> _pet;
    std::mt19937 _random;
    std::vector<float> _randomizeRotate;
    int _counterRotation = 0;
    engine::Vector3 _posToMoveForBuff;
    engine::TweenHandle flight;
    engine::TweenHandle look;
};
