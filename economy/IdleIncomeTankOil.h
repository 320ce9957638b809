#pragma once
#include <vector>

#include "economy/LiquidSurface.h"
#include "engine/core/Component.h"
#include "engine/render/MeshRenderer.h"

// The idle tower's tank: stores the produced oil and shows it as a liquid over half the box height.
class IdleIncomeTankOil : public engine::Behaviour {
public:
    double oilIncomeValue = 0;
    double maxSizeTank = 0;
    float setValue = 0;
    float lastValue = 0;
    LiquidWave wave;

    double GetCountIncome() const { return oilIncomeValue; }
    bool IsNullOil() const { return oilIncomeValue == 0; }
    bool IsFitOil() const { return oilIncomeValue < maxSizeTank; }

    // Capacity for a tower level: the base size grown by 20 % a level.
    static double Capacity(int level);
    // The offline report text for a stored amount and a capacity.
    static std::string ReportText(double stored, double capacity);

    // Adds (or, negative, removes) oil within 0..capacity; on the first fill of a load may raise the report.
    void IncomeValue(double value, bool isFirstEnabled);
    // The fill shown and wanted at once (the second tank and the purchase look).
    void SetFill(float fill);

    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Ptr<engine::Mesh> mesh;
    engine::Ptr<engine::MeshRenderer> meshRenderer;
    LiquidSurface surface;
};
