/*
 * Edits the follow camera live. InitPanel records the camera's starting values, sets the sliders
 * from them and registers matching controls with the developer GUI. Slider changes go through
 * OnChangeSlider, which copies the sliders into currentSettings, refreshes the labels and hands
 * the settings to the camera. The offset switch is separate: it writes the camera's offset and
 * leaves currentSettings alone.
 */
#include "shell/DebugCamera.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"

ISLE_TYPE(DebugCamera) {
    type.Base<engine::Behaviour>()
        .Field("camera", &DebugCamera::camera)
        .Field("cameraOffset", &DebugCamera::cameraOffset)
        .Field("sliderAngle", &DebugCamera::sliderAngle)
        .Field("sliderDistance", &DebugCamera::sliderDistance)
        .Field("volumeAngle", &DebugCamera::volumeAngle)
        .Field("volumeDistance", &DebugCamera::volumeDistance)
        .Method("OnChangeSlider", &DebugCamera::OnChangeSlider)
        .Method("EnableSettings", &DebugCamera::EnableSettings)
        .Method("DisableSettings", &DebugCamera::DisableSettings);
}

namespace {
std::string Number(float value) {
    char text[32];
    // %g drops trailing zeros, so 45 shows as 45 and 7.5 as 7.5; its six significant digits fit
    // well within 32 bytes.
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}
}  // namespace

void DebugCamera::InitPanel() {
    if (!camera) {
        engine::Log::Warning("DebugCamera " + gameObject()->name() + ": no camera; the panel does nothing");
        return;
    }
    // DisableSettings restores this value, so it must be read before EnableSettings replaces it.
    defaultOffset = camera->offset;
    defaultSettings.emplace(camera->distance, camera->angleOffset);
    currentSettings = defaultSettings;
    // Set without notice so that no slider listener runs while the second slider still holds its
    // old value.
    if (sliderAngle) sliderAngle->SetValueWithoutNotify(defaultSettings->Angle);
    if (sliderDistance) sliderDistance->SetValueWithoutNotify(defaultSettings->Distance);
    ShowValues();
    RegisterDevPanel();
}

void DebugCamera::OnChangeSlider() {
    // currentSettings stays empty until InitPanel has found a camera, so earlier slider events are
    // ignored.
    if (!camera || !currentSettings) return;
    if (sliderAngle) currentSettings->Angle = sliderAngle->value;
    if (sliderDistance) currentSettings->Distance = sliderDistance->value;
    ShowValues();
    camera->SetDebugSettings(*currentSettings);
}

void DebugCamera::ShowValues() {
    if (!currentSettings) return;
    if (volumeAngle) volumeAngle->text = Number(currentSettings->Angle);
    if (volumeDistance) volumeDistance->text = Number(currentSettings->Distance);
}

void DebugCamera::EnableSettings() {
    if (camera) camera->offset = cameraOffset;
}

void DebugCamera::DisableSettings() {
    if (camera) camera->offset = defaultOffset;
}

void DebugCamera::RegisterDevPanel() {
    using Control = engine::DevMenu::Control;
    const engine::Ptr<DebugCamera> self(this);
    std::vector<Control> controls;
    for (const auto& [label, bound] : {std::pair{"Angle", sliderAngle}, std::pair{"Distance", sliderDistance}}) {
        const auto slider = bound;  // a plain variable: lambdas may not capture a structured binding in clang 14
        // A missing slider loses just its own entry; the toggle below is still offered.
        if (!slider) continue;
        controls.push_back(Control::Slider(
            label, slider->minValue, slider->maxValue, [slider] { return slider ? slider->value : 0.0f; },
            [slider, self](float v) {
                // The on-screen slider moves first because OnChangeSlider reads the value from
                // there, not from v.
                if (slider) slider->SetValueWithoutNotify(v);
                if (self) self->OnChangeSlider();
            }));
    }
    // The state is read from the camera's offset itself, so it also follows switches made outside
    // this GUI.
    controls.push_back(Control::Toggle(
        "Developer offset", [self] { return self && self->camera && self->camera->offset == self->cameraOffset; },
        [self](bool on) {
            if (!self) return;
            if (on)
                self->EnableSettings();
            else
                self->DisableSettings();
        }));
    devPanel = engine::DevMenu::Register(this, kDevPanelTitle, std::move(controls));
}
