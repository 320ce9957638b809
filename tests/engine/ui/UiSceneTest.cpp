/*
 * Loads UI from scene JSON and drives it with pointer events, to show that fields, clamping and
 * event bindings work without any setup in code. The scene text refers to types and methods by
 * name and to objects by id; the loader's id map then gives the tests the live components.
 * UiSceneReceiver stands at the far end of the bindings and records what reaches it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestSupport.h"

namespace {

// A scene component that designers bind UI events to.
class UiSceneReceiver : public engine::Behaviour {
public:
    int clicks = 0;
    // Starts outside the slider's range of 0 to 5, so an event fired during loading would show.
    float lastValue = -1;
    void OnClick() { ++clicks; }
    void OnValue(float v) { lastValue = v; }
};
// The names registered here must match the "type" and "method" strings in the scene text.
ISLE_TYPE(UiSceneReceiver) {
    type.Base<engine::Behaviour>().Method("OnClick", &UiSceneReceiver::OnClick).Method("OnValue", &UiSceneReceiver::OnValue);
}

class UiSceneTest : public testing_support::UiFixture {};

TEST_F(UiSceneTest, SceneFilesCarryUiComponentsAndTheirBindings) {
    // The button's binding refers to the receiver component (21), the slider's to the object that
    // holds it (2); both have to reach the same receiver.
    const auto doc = engine::Json::parse(R"({"objects": [
      {"id": 1, "name": "Root", "components": [{"type": "Canvas", "id": 11}, {"type": "CanvasScaler", "id": 12,
          "fields": {"referenceResolution": [1000, 500], "matchWidthOrHeight": 1}}]},
      {"id": 2, "name": "Receiver", "components": [{"type": "UiSceneReceiver", "id": 21}]},
      {"id": 3, "name": "Button", "parent": 1, "components": [
          {"type": "RectTransform", "id": 31, "fields": {"sizeDelta": [200, 100]}},
          {"type": "Image", "id": 32, "fields": {"fillAmount": 3, "type": 3}},
          {"type": "Button", "id": 33, "fields": {"onClick": [{"target": {"ref": 21}, "method": "OnClick"}]}}]},
      {"id": 4, "name": "Slider", "parent": 1, "components": [
          {"type": "RectTransform", "id": 41, "fields": {"sizeDelta": [400, 40], "anchoredPosition": [0, 200]}},
          {"type": "Image", "id": 42},
          {"type": "Slider", "id": 43, "fields": {"value": 7, "maxValue": 5,
              "onValueChanged": [{"target": {"ref": 2}, "method": "OnValue"}]}}]},
      {"id": 5, "name": "Label", "parent": 1, "components": [
          {"type": "RectTransform", "id": 51}, {"type": "Text", "id": 52, "fields": {"text": "<b>Hi</b>", "fontSize": 30, "raycastTarget": false}}]}
    ]})");
    const auto result = engine::SceneLoader::Load(doc, "ui_test", world->ActiveScene());
    ASSERT_TRUE(result.ok) << result.error;
    auto* receiver = dynamic_cast<UiSceneReceiver*>(result.ids.at(21));
    auto* image = dynamic_cast<engine::Image*>(result.ids.at(32));
    auto* slider = dynamic_cast<engine::Slider*>(result.ids.at(43));
    // A cast to the wrong type gives null, so this stops the test before the pointers are used.
    ASSERT_TRUE(receiver && image && slider);
    EXPECT_FLOAT_EQ(image->fillAmount, 1.0f);  // clamped when loaded
    EXPECT_FLOAT_EQ(slider->value, 5.0f);      // clamped to the range, without an event
    EXPECT_FLOAT_EQ(receiver->lastValue, -1);
    EXPECT_EQ(dynamic_cast<engine::Text*>(result.ids.at(52))->visibleText(), "Hi");

    // The loaded canvas sits on top of the fixture's (same sorting order, later in the scene); the
    // label over the button lets rays through.
    Tap(500, 250);
    // With a 1000x500 reference the scale is 1 and the button covers x 400 to 600 and y 200 to
    // 300, so the tap hits its centre.
    EXPECT_EQ(receiver->clicks, 1);
    // The slider is centred at (500, 450) and 400 wide, so x 300 is its minimum. The press alone
    // moves the value from 5 to 0 and fires the event, with no release needed.
    events->InjectPointer(engine::PointerAction::Down, {300, 450});  // slider's left end
    EXPECT_FLOAT_EQ(receiver->lastValue, 0.0f);

    // Written back, the binding and fields survive.
    const auto written = engine::SceneLoader::Write(result.roots.front());
    // The search is case-sensitive: the field key "onClick" can't match, only the bound method's
    // name can. The binding sits on a child, so children must be written too.
    EXPECT_NE(written.dump().find("OnClick"), std::string::npos);
}


TEST_F(UiSceneTest, NonOverlayCanvasIsAnErrorWhenCreated) {
    // Set before the load, because the error is raised while the scene is being created.
    expectCallbackErrors = true;
    const auto doc = engine::Json::parse(R"({"objects": [
      {"id": 1, "name": "WorldCanvas", "components": [{"type": "Canvas", "id": 11, "fields": {"renderMode": 2}}]}]})");
    engine::SceneLoader::Load(doc, "ui_world_canvas", world->ActiveScene());
    // The error arrives as a log entry; an exception escaping Load would fail the test.
    EXPECT_TRUE(log.Contains("Canvas must be Overlay."));
}

}  // namespace
