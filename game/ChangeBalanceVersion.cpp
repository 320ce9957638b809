/*
 * Hands one of two balance sets to the GameSettings component beside it. Both instance methods go
 * through Apply, which does the checks, and the static entry does nothing when no instance exists.
 */
#include "game/ChangeBalanceVersion.h"

#include "engine/core/Log.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "game/GameSettings.h"

ISLE_TYPE(ChangeBalanceVersion) {
    type.Base<engine::Behaviour>()
        .Field("newBalance", &ChangeBalanceVersion::newBalance)
        .Field("defaultBalance", &ChangeBalanceVersion::defaultBalance)
        .Method("SetNewBalance", &ChangeBalanceVersion::SetNewBalance)
        .Method("SetDefaultBalance", &ChangeBalanceVersion::SetDefaultBalance);
}

namespace {
void Apply(const ChangeBalanceVersion& owner, const engine::Ptr<BalanceData>& balance) {
    auto* settings = owner.GetComponent<GameSettings>();
    // An unset balance or a missing GameSettings leaves the current tables in place and logs the
    // object's name, which helps to find the wrong setup.
    if (!settings || !balance) {
        engine::Log::Warning("ChangeBalanceVersion: no GameSettings or balance set on " + owner.gameObject()->name());
        return;
    }
    settings->SetAbTest(*balance);
}
}  // namespace

void ChangeBalanceVersion::SetNewBalance() { Apply(*this, newBalance); }
void ChangeBalanceVersion::SetDefaultBalance() { Apply(*this, defaultBalance); }

void ChangeBalanceVersion::ABSetNewBalance() {
    if (auto* self = Instance()) self->SetNewBalance();
}
