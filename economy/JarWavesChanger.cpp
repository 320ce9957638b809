/*
 * Drives a jar's liquid mesh from two inputs: how full the tank is and how far the object moves.
 * Awake captures the rest shape, FixedUpdate turns each physics step's distance into a wave
 * amplitude, and Update writes the deformed vertices. JarWaves holds the state they share, and
 * Apply changes nothing until Capture has run.
 */
#include "economy/JarWavesChanger.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "game/InventoryController.h"

ISLE_TYPE(JarWaves) { DescribeWave(type, &JarWaves::wave, false); }
ISLE_TYPE(JarWavesChanger) {
    type.Base<engine::Behaviour>().Field("waves", &JarWavesChanger::waves).Field("meshRenderer", &JarWavesChanger::meshRenderer);
}

float JarWaves::Fill() {
    const float f = InventoryController::OilValueFullness();
    // NaN or infinity becomes 0, so it can't spread into the vertex heights.
    return std::isfinite(f) ? f : 0.0f;
}

void JarWaves::Capture(const engine::Mesh& mesh) {
    surface.Capture(mesh, wave);
    lastHeightValue = wave.waveHeight;
}

void JarWaves::Step(engine::Vector3 position) {
    // With a wave height of 0.31, moving 0.05 units gives 0.155; there is no upper limit.
    lastHeightValue = Amplitude(engine::Vector3::Distance(position, lastPosition), wave.waveHeight);
    lastPosition = position;
}

void JarWaves::Apply(engine::Mesh& mesh, float time, bool keepAboveBottom) {
    // The amplitude follows the movement; the rest of the wave is the designer's.
    LiquidWave moving = wave;
    // At rest this is 0, which leaves only the small ripple.
    moving.waveHeight = lastHeightValue;
    surface.Apply(mesh, moving, time, setValue, keepAboveBottom);
}

void JarWavesChanger::Awake() {
    if (!meshRenderer) meshRenderer = GetComponent<engine::MeshRenderer>();
    auto* filter = GetComponent<engine::MeshFilter>();
    engine::Mesh* m = filter ? filter->mesh() : nullptr;
    if (!m) {
        engine::Log::Warning("JarWavesChanger: no mesh on " + gameObject()->name());
        return;
    }
    mesh = m;
    waves.Capture(*m);
}

void JarWavesChanger::Start() {
    InventoryController::Oil.SubscripeChanges(this, [this](const std::vector<double>& oil) { SetValue(oil); });
    // The first Step measures from here, not from the field's initial value, which could give one
    // huge wave.
    waves.lastPosition = transform()->position();
}

void JarWavesChanger::SetValue(const std::vector<double>&) {
    // The list passed in is ignored; the share is read afresh.
    waves.setValue = JarWaves::Fill();
    if (meshRenderer) meshRenderer->SetEnabled(waves.setValue != 0);
}

void JarWavesChanger::OnDisable() {
    if (mesh) waves.Restore(*mesh);
}

void JarWavesChanger::FixedUpdate() { waves.Step(transform()->position()); }

void JarWavesChanger::Update() {
    if (mesh) waves.Apply(*mesh, engine::Time::time(), false);
}
