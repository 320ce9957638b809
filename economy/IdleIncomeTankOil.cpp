/*
 * Holds the tower's oil and draws it as a moving liquid. IncomeValue changes the stored amount and
 * derives the wanted fill, setValue, from it; Update then moves the shown fill, lastValue, towards
 * that at a limited speed and deforms the mesh. The mesh shape is captured in Awake and put back
 * in OnDisable.
 */
#include "economy/IdleIncomeTankOil.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "game/EventManager.h"
#include "game/GameController.h"
#include "game/GameSettings.h"
#include "toolkit/Helper.h"

ISLE_TYPE(IdleIncomeTankOil) {
    type.Base<engine::Behaviour>();
    DescribeWave(type, &IdleIncomeTankOil::wave, false);
}

double IdleIncomeTankOil::Capacity(int level) {
    // With a base size of 100, level 2 holds 100 * 1.2 * 1.2 = 144.
    return static_cast<float>(GameSettings::MaxSizeTank()) * std::pow(1.2f, static_cast<float>(level));
}

std::string IdleIncomeTankOil::ReportText(double stored, double capacity) {
    return " " + Helper::ToShortView(stored) + "/" + Helper::ToShortView(std::trunc(capacity)) + "<sprite index=0>";
}


void IdleIncomeTankOil::IncomeValue(double value, bool isFirstEnabled) {
    // Worked out afresh on each call, as the tower may have risen a level since the last one.
    maxSizeTank = Capacity(GameController::LevelIdleIncoming);
    // A NaN would pass through the clamp below and stay in the stored amount from then on.
    if (!std::isfinite(value)) {
        engine::Log::Warning("IdleIncomeTankOil: ignored an amount that is not a number");
        return;
    }
    const float capacity = static_cast<float>(maxSizeTank);
    oilIncomeValue = std::clamp(static_cast<float>(oilIncomeValue + value), 0.0f, std::max(capacity, 0.0f));
    // An empty capacity (no tower settings) shows an empty tank instead of dividing by zero.
    setValue = capacity > 0 ? static_cast<float>(oilIncomeValue / maxSizeTank) : 0.0f;
    if (isFirstEnabled && capacity > 0 && setValue >= GameSettings::BarrierShowWindow() &&
        EventManager::ShowIdleMessage.Count() > 0)
        EventManager::ShowIdleMessage.Invoke(ReportText(oilIncomeValue, maxSizeTank));
}

// With both values equal, Update has nothing left to animate.
void IdleIncomeTankOil::SetFill(float fill) { setValue = lastValue = fill; }

void IdleIncomeTankOil::Awake() {
    maxSizeTank = Capacity(GameController::LevelIdleIncoming);
    meshRenderer = GetComponent<engine::MeshRenderer>();
    auto* filter = GetComponent<engine::MeshFilter>();
    engine::Mesh* m = filter ? filter->mesh() : nullptr;
    if (!m) return;  // a tank without a mesh keeps its oil but draws nothing
    mesh = m;
    surface.Capture(*m, wave);
}

void IdleIncomeTankOil::OnDisable() {
    if (mesh) surface.Restore(*mesh);
}

void IdleIncomeTankOil::Update() {
    const float step = GameSettings::OilSpeedAnimation() * engine::Time::deltaTime();
    // A gap smaller than one step is closed at once, or the level would swing around its target:
    // with step 0.1 a gap of 0.25 closes as 0.1, 0.1, 0.05. A step of zero, as when time stands
    // still, holds the level.
    if (std::abs(setValue - lastValue) < step || step <= 0)
        lastValue = step <= 0 ? lastValue : setValue;
    else
        lastValue += setValue > lastValue ? step : -step;
    if (meshRenderer) meshRenderer->SetEnabled(lastValue > 0);
    // Maps a fill of 0..1 to 0.5..1 of the height, so 0.4 is drawn at 0.7.
    if (mesh) surface.Apply(*mesh, wave, engine::Time::time(), lastValue * 0.5f + 0.5f, false);
}
