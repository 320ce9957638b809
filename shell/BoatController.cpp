/*
 * Rocks the hull with a chain of tweens until departure is clicked, then tilts it, turns the fan
 * and shows the particles. Start hooks OnClickButton to the departure button and disables the
 * component, so Update turns nothing until the click enables it.
 */
#include "shell/BoatController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/tween/TweenExt.h"
#include "game/PanelController.h"
#include "game/StartNewLevel.h"

ISLE_TYPE(BoatController) {
    type.Base<engine::Behaviour>()
        .Field("ventil", &BoatController::ventil)
        .Field("rotateSpeed", &BoatController::rotateSpeed)
        .Field("modelShip", &BoatController::modelShip)
        .Field("angleOffset", &BoatController::angleOffset)
        .Field("timeToRotate", &BoatController::timeToRotate)
        .Field("particles", &BoatController::particles)
        .Method("OnClickButton", &BoatController::OnClickButton);
}

void BoatController::Start() {
    for (const auto& p : particles) {
        if (!p) continue;
        p->gameObject()->SetActive(false);
        p->Play();
    }
    if (modelShip) {
        // Read before the first Rock, since both sides of the swing and the departure tilt are
        // measured from this angle.
        offsetRotate = modelShip->eulerAngles();
        Rock();
    } else {
        engine::Log::Warning("BoatController " + gameObject()->name() + ": no hull; the boat does not rock");
    }
    const PanelController* panels = engine::FindObjectOfType<PanelController>();
    StartNewLevel* departure = panels ? panels->GetComponentInChildren<StartNewLevel>(true) : nullptr;
    if (departure) departure->OnClick.AddListener(this, [this] { OnClickButton(); });
    else engine::Log::Warning("BoatController " + gameObject()->name() + ": no departure button; the boat never sails");
    SetEnabled(false);
}

// Each finished swing starts the opposite one. With an offset of 5 the hull goes to +5, then -5,
// and so on around the rest angle.
void BoatController::Rock() {
    const float side = vectorRotateWave ? -1.0f : 1.0f;
    vectorRotateWave = !vectorRotateWave;
    const engine::Ptr<BoatController> self(this);
    animation = engine::TweenExt::DORotate(modelShip.get(), offsetRotate + angleOffset * side, timeToRotate).OnComplete([self] {
        if (self && self->modelShip) self->Rock();
    });
}

void BoatController::OnClickButton() {
    SetEnabled(true);
    // Killed before the tilt starts; otherwise two tweens would turn the same hull and the next
    // swing would follow. With an offset of 5 the tilt ends at -10.
    animation.Kill();
    if (modelShip) engine::TweenExt::DORotate(modelShip.get(), offsetRotate - angleOffset * 2.0f, timeToRotate);
    for (const auto& p : particles) {
        if (!p) continue;
        p->gameObject()->SetActive(true);
        p->Play();
    }
}

void BoatController::Update() {
    if (ventil) ventil->Rotate(rotateSpeed);
}
