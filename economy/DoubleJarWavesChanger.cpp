/*
 * Makes several jar renderers share one liquid mesh and moves its surface with the fill and the
 * jar's motion. Awake picks the mesh and captures its shape, and Start subscribes to the oil
 * store, which sets the fill. FixedUpdate feeds positions to the wave and Update writes the result
 * to the mesh.
 */
#include "economy/DoubleJarWavesChanger.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/MeshFilter.h"
#include "game/InventoryController.h"

ISLE_TYPE(DoubleJarWavesChanger) {
    type.Base<engine::Behaviour>()
        .Field("waves", &DoubleJarWavesChanger::waves)
        .Field("meshesRenderers", &DoubleJarWavesChanger::meshesRenderers);
}

void DoubleJarWavesChanger::Awake() {
    engine::MeshFilter* first = nullptr;
    for (const auto& r : meshesRenderers)
        if (r && (first = r->GetComponent<engine::MeshFilter>())) break;
    engine::Mesh* m = first ? first->mesh() : nullptr;
    if (!m) {
        engine::Log::Warning("DoubleJarWavesChanger: no mesh on " + gameObject()->name());
        return;
    }
    mesh = m;
    // With one mesh on all the filters, a single Apply per frame moves every jar.
    for (const auto& r : meshesRenderers)
        if (r)
            if (auto* filter = r->GetComponent<engine::MeshFilter>()) filter->SetSharedMesh(mesh);
    waves.Capture(*m);
}

void DoubleJarWavesChanger::Start() {
    InventoryController::Oil.SubscripeChanges(this, [this](const std::vector<double>& oil) { SetValue(oil); });
    // Starting at the current position keeps the first Step from seeing a jump from elsewhere.
    waves.lastPosition = transform()->position();
}

void DoubleJarWavesChanger::SetValue(const std::vector<double>&) {
    // The oil list serves as a signal; the fill itself comes from JarWaves::Fill. At exactly 0 the
    // renderers are hidden.
    waves.setValue = JarWaves::Fill();
    for (const auto& r : meshesRenderers)
        if (r) r->SetEnabled(waves.setValue != 0);
}

void DoubleJarWavesChanger::OnDisable() {
    // The mesh was taken from a filter and not created here, so its captured shape is put back for
    // other users.
    if (mesh) waves.Restore(*mesh);
}

void DoubleJarWavesChanger::FixedUpdate() { waves.Step(transform()->position()); }

void DoubleJarWavesChanger::Update() {
    if (mesh) waves.Apply(*mesh, engine::Time::time(), true);
}
