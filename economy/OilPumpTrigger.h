#pragma once
#include <vector>

#include "economy/BoxMeshCreator.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tween/TweenHandle.h"

// Saved pump state: bought flag and fill fraction.
struct Oil {
    bool Open = false;
    float OilValue = 0;
    // The pump's capacity when saved (doubled by a rewarded video); 0 in older records: the table's.
    double MaxOil = 0;
};

// An oil pump over a hole of a mine floor: bought once, then pumps its stock into the carried oil
// while the character stands in it and the tank has room.
class OilPumpTrigger : public engine::Behaviour {
public:
    static constexpr float maxTakeTime = 5;

    int HoleIndex = 0;
    int IndexOil = 0;
    int floorNumber = 0;
    double maxCountOil = 0;
    double countOil = -1;
    bool isBought = false;
    bool isPumping = false;
    bool isPlayer = false;
    float timerOilTake = 0;
    float _speedTaking = 1.5f;
    engine::Ptr<engine::GameObject> parent;
    std::vector<engine::Ptr<engine::Renderer>> model;
    engine::Ptr<engine::Material> shadow;
    std::vector<engine::Ptr<engine::Material>> defaultMaterial;
    std::vector<engine::Ptr<engine::Transform>> listPartPump;
    engine::Ptr<engine::Transform> flowEffect;
    engine::TweenHandle particleAnim;
    engine::Ptr<BoxMeshCreator> box;
    std::vector<engine::Ptr<engine::Renderer>> pumpDoubleMesh;
    engine::Ptr<engine::Material> doublePump;
    bool isShowCounterBeforeBuy = false;
    bool isOpenMapPump = false;

    engine::Event<OilPumpTrigger*> OnOilIsNull;
    engine::Event<double> OnChangeCounOil;
    engine::Event<> OnBuyPump;

    // Fill fraction; 1 while the pump is not set up, 0 for a pump without capacity.
    double GetNewValue() const;
    double CountOil() const { return countOil; }
    double MaxCountOil() const { return maxCountOil; }
    void MaxCountOil(double value) { maxCountOil = value; }
    bool IsBought() const { return isBought; }
    bool IsPumping() const { return isPumping; }

    void BuyPump();
    void DoubleValueInPump();
    void SetValueFromSaveData(float percent, bool bought, double capacity = 0);
    void GiveBuff();
    void UnGiveBuff();
    void RecalculateMaxOil();
    void SetMaterial(engine::Material* material);
    void GetDefaultMaterial();
    void SetDefaultMaterial();

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider* other) override;
    void OnTriggerExit(engine::Collider* other) override;

private:
    void FindBox();
    void FillParts();
    void ShowBody(bool show);
    void TakePortion();
    void Emptied();
    void ApplySkinShare(double sign);
    void PopParts(std::vector<engine::Ptr<engine::Transform>> rest);
    float FlowScaleWhenFull() const;
    void KillFlow();
    void TweenFlow(float scale, bool clearOnComplete);

    bool emptyReported = false;
    bool flowHandleSet = false;
};
