#include "game/LiftController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(LiftController) {
    type.Base<engine::Behaviour>()
        .Field("floorPoint", &LiftController::floorPoint)
        .Field("counterFloors", &LiftController::counterFloors);
}

void LiftController::InitializeLifts() {
    if (std::find(lifts.begin(), lifts.end(), engine::Ptr<LiftController>(this)) == lifts.end()) lifts.push_back(this);
}

void LiftController::OnDestroy() {
    std::erase_if(lifts, [this](const engine::Ptr<LiftController>& l) { return !l || l.get() == this; });
}

void LiftController::ClearLifts() { lifts.clear(); }

void LiftController::OpenNewFloor() { ++counterOpenFloor; }

int LiftController::CounterOpensFloor() {
    int sum = 0, count = 0;
    for (const auto& lift : lifts)
        if (lift && lift->counterFloors > 0) {
            sum += lift->counterFloors;
            ++count;
        }
    return sum - count;
}

bool LiftController::IsHaveLift() {
    return std::any_of(lifts.begin(), lifts.end(), [](const auto& l) { return static_cast<bool>(l); });
}

bool LiftController::CompleteMovement(engine::Vector3& position) {
    position = engine::Vector3{};
    return false;
}

void LiftController::FindSelectLiftFloor() {}
