// The economy's side of the feedback services: its effects that the island flow and the digging set off.
#include "economy/BalonVisualController.h"
#include "economy/FlyingMoney.h"
#include "economy/IdleIncomeX2.h"
#include "economy/ParticleValuesSpawner.h"
#include "game/FeedbackServices.h"

namespace {

class EconomyOwnEffects final : public EconomyEffects {
public:
    void SpawnGemParticles(int count, int kind) override { ParticleValuesSpawner::SpawnGemParticles(count, kind); }
    void ScaleBalonToUpgrade() override { BalonVisualController::UpgradeScaleBalon(); }
    void PayFlyingMoney() override { FlyingMoney::PayAll(); }
    void DoubleIdleIncome() override { IdleIncomeX2::OnClickDouble(); }
};

EconomyOwnEffects effects;
[[maybe_unused]] const bool filled = (Feedback<EconomyEffects>::Fill(effects), true);

}  // namespace
