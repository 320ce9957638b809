#pragma once
#include <vector>

#include "economy/JarWavesChanger.h"

// The double jar: several renderers share one mesh; a trough never sinks below the bottom.
class DoubleJarWavesChanger : public engine::Behaviour {
public:
    JarWaves waves;
    std::vector<engine::Ptr<engine::MeshRenderer>> meshesRenderers;

    void SetValue(const std::vector<double>& oil);

    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void FixedUpdate() override;
    void Update() override;

private:
    engine::Ptr<engine::Mesh> mesh;
};
