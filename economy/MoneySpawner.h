#pragma once
#include <vector>

#include "economy/FlyingMoney.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Rigidbody.h"
#include "engine/routines/Routine.h"
#include "toolkit/Singleton.h"

// Money bills: sale money gathers in a bank and is thrown out as one bill that flies into the
// character and pays on arrival.
class MoneySpawner : public Singleton<MoneySpawner> {
public:
    engine::Ptr<engine::Rigidbody> billTemplate;
    bool dolllllars = false;
    float forceVeticalJump = 3;
    float minForce = 1, maxForce = 2;
    float offsetRandomAngle = 30;
    float timeMoneyTakePlayer = 0.5f;
    int sizePool = 5;
    int minCountCost = 100;
    int defaultMinCountCost = 100;
    std::vector<engine::Ptr<engine::Rigidbody>> moneys;
    std::vector<engine::Vector3> randomDirection;
    std::vector<float> randomAngle;
    std::vector<float> randomForce;
    int counterDirection = 0, counterAngle = 0, counterForce = 0;

    // Banks `cost` and throws a bill when due; false when bills are off (the caller pays itself).
    static bool SpawnMoneyParticle(engine::Vector3 position, double cost, double countToCollect, float multiplyBank);

    double Bank() const { return *bank; }
    void Start() override;

private:
    void ThrowBill(engine::Vector3 position, FlyingMoney::Hold value);
    engine::Routine Flight(engine::Ptr<engine::Rigidbody> bill, FlyingMoney::Hold value);
    engine::Rigidbody* TakeBill();

    FlyingMoney::Hold bank = FlyingMoney::Keep(0);
};
