#pragma once
#include "economy/IdleIncomeTankOil.h"
#include "toolkit/Singleton.h"

// The second tank brought up by a doubled offline income: as much oil again, collected by standing at it.
class IdleIncomeX2 : public Singleton<IdleIncomeX2> {
public:
    engine::Ptr<IdleIncomeTankOil> boxMeshCreator;
    engine::Ptr<IdleIncomeTankOil> tank;
    double countOils = 0;
    double maxCountOils = 0;
    bool isPlayer = false;

    // Called by the dialog window after a completed rewarded video.
    static void OnClickDouble();

    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void Double();
    engine::GameObject* Holder() const;
    bool closing = false;
};
