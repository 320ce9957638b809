/*
 * Checks input scripts written in JSON, from the text to what the Input queries report. The parse
 * tests need no world: they pass in strings and look at the result, the error text and the log.
 * The playback tests load or parse a script, move it into the InputSystem with SetScript and
 * advance time with Step(frames, seconds), and an event takes effect in the first frame that
 * reaches its time. A script may be one JSON object per line, an array, or an object with an
 * "events" array.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Screen.h"
#include "engine/input/ScriptedInput.h"
#include "support/WorldFixture.h"

namespace {

using engine::Input;
using engine::KeyCode;
using engine::ScriptedInput;

TEST(ScriptedInputParseTest, RefusesBadScriptsNamingTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{\"t\":0,\"key\":\"Space\",\"down\":true}\n\n{\"t\":1,\"joystik\":[0,1]}", "demo: line 3: an event needs exactly one"},
        {"# comment\n{\"t\":0,\"pointer\":\"down\",\"x\":1}", "line 2: a pointer event needs \"x\" and \"y\""},
        {"{\"t\":-1,\"joystick\":[0,0]}", "\"t\" must be a number"},
        {"{\"t\":\"soon\",\"joystick\":[0,0]}", "\"t\" must be a number"},
        {"{\"t\":0,\"joystick\":[0,2]}", "each axis from -1 to 1"},
        {"{\"t\":0,\"joystick\":[0]}", "\"joystick\" must be [x, y]"},
        {"{\"t\":0,\"pointer\":\"tap\",\"x\":1,\"y\":1}", "\"pointer\" must be"},
        {"{\"t\":0,\"key\":\"Hyper\",\"down\":true}", "\"key\" must name a key"},
        {"{\"t\":0,\"key\":\"A\"}", "needs \"down\""},
        {"{\"t\":0,\"key\":\"A\",\"down\":true,\"joystick\":null}", "exactly one"},
        {"{\"t\":0,\"key\":\"A\",\"down\":true}\n{\"t\":1,", "line 2:"},
        {"[{\"t\":0,\"key\":\"A\",\"down\":true}, 5]", "event 2: an event must be a JSON object"},
        {"[{\"t\":0,", "demo: "},
        {"{\"events\": 3}", "\"events\" must be an array"},
    };
    for (const auto& c : cases) {
        // A new capture for each case, so that Errors() counts this parse alone: one refused
        // script logs one error.
        testing_support::LogCapture log;
        std::string error;
        EXPECT_FALSE(ScriptedInput::Parse(c.text, "demo", error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
        EXPECT_EQ(log.Errors(), 1) << c.text;
    }
}

TEST(ScriptedInputParseTest, AcceptsLinesAndDocuments) {
    // The same two events in the three accepted layouts, the later one first each time. The
    // lower-case "space" in the first also shows that the case of key names does not matter.
    const char* texts[] = {
        "{\"t\":0.5,\"joystick\":[0,1]}\n{\"t\":0.1,\"key\":\"space\",\"down\":true}\n",
        "[{\"t\":0.5,\"joystick\":[0,1]}, {\"t\":0.1,\"key\":\"Space\",\"down\":true}]",
        "{\"events\": [\n  {\"t\": 0.5, \"joystick\": [0, 1]},\n  {\"t\": 0.1, \"key\": \"Space\", \"down\": true}\n]}",
    };
    for (const char* text : texts) {
        std::string error;
        auto script = ScriptedInput::Parse(text, "demo", error);
        ASSERT_TRUE(script) << error;
        ASSERT_EQ(script->events().size(), 2u);
        EXPECT_EQ(script->events()[0].key, KeyCode::Space);  // sorted by time
    }
    std::string error;
    // A script with nothing but blank and comment lines is valid, and having no events it is
    // finished at once.
    auto empty = ScriptedInput::Parse("\n# nothing yet\n", "demo", error);
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->finished());
}

class ScriptedInputTest : public testing_support::WorldFixture {};

TEST_F(ScriptedInputTest, EventsApplyWhenTheirTimeComes) {
    const std::string path = (data.path() / "input.jsonl").string();
    // With frames of 0.1 s, the 0.25 events fall inside the third frame, 0.4 and 0.5 come due at
    // the ends of the fourth and fifth, and 1.0 at the end of the tenth.
    std::ofstream(path) << "{\"t\":0.25,\"joystick\":[0.5,-1]}\n"
                           "{\"t\":0.25,\"pointer\":\"down\",\"x\":540,\"y\":1200}\n"
                           "{\"t\":0.4,\"pointer\":\"up\"}\n"
                           "{\"t\":0.5,\"key\":\"F9\",\"down\":true}\n"
                           "{\"t\":1.0,\"joystick\":null}\n";
    std::string error;
    auto script = ScriptedInput::LoadFile(path, error);
    ASSERT_TRUE(script) << error;
    // The script is moved from here on, so its progress is read back through InputSystem::script()
    // at the end.
    engine::InputSystem::Get().SetScript(std::move(*script));

    Step(2, 0.1f);  // 0.2 s
    EXPECT_FALSE(Input::ScriptedJoystick().active);
    EXPECT_FALSE(Input::GetMouseButton(0));
    Step(1, 0.1f);  // 0.3 s: the 0.25 events
    EXPECT_TRUE(Input::ScriptedJoystick().active);
    EXPECT_EQ(Input::ScriptedJoystick().axes, engine::Vector2(0.5f, -1.0f));
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step(2, 0.1f);  // 0.5 s
    // The up was due at 0.4 and this is 0.5, so its one-frame flag may already be over. A released
    // button is accepted as well.
    EXPECT_TRUE(Input::GetMouseButtonUp(0) || !Input::GetMouseButton(0));
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(540, 1200, 0));  // "up" without a position stays put
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F9));
    Step(1, 0.1f);
    EXPECT_TRUE(Input::GetKey(KeyCode::F9));
    EXPECT_TRUE(Input::ScriptedJoystick().active);  // held until changed
    // Runs on to 1.1 s, past the null joystick event at 1.0 that ends the hold.
    Step(5, 0.1f);
    EXPECT_FALSE(Input::ScriptedJoystick().active);
    EXPECT_TRUE(engine::InputSystem::Get().script()->finished());
}

// Script positions are reference-screen pixels: the same spot of any screen, whatever its size.
TEST_F(ScriptedInputTest, PointerPositionsFollowTheScreenSize) {
    struct Case {
        int width, height;
        engine::Vector3 expected;
    };
    // Each axis scales by its own ratio to 1080 x 2340. At 720 x 1280, x is 270 * 720 / 1080 = 180
    // and y is 1755 * 1280 / 2340 = 960.
    for (const Case c : {Case{1080, 2340, {270, 1755, 0}}, Case{540, 1170, {135, 877.5f, 0}}, Case{720, 1280, {180, 960, 0}}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        engine::Screen::SetSize(c.width, c.height);
        std::string error;
        auto script = ScriptedInput::Parse("{\"t\":0,\"pointer\":\"down\",\"x\":270,\"y\":1755}", "demo", error);
        ASSERT_TRUE(script) << error;
        engine::InputSystem::Get().SetScript(std::move(*script));
        Step(1, 0.1f);
        EXPECT_TRUE(Input::GetMouseButtonDown(0));
        EXPECT_EQ(Input::mousePosition(), c.expected);
        // Lets go of the button before the next case, whose press might otherwise not read as a
        // new down.
        engine::InputSystem::Get().Queue(engine::InputEvent::PointerUp({c.expected.x, c.expected.y}));
        Step(1, 0.1f);
    }
    engine::Screen::Reset();
}

TEST_F(ScriptedInputTest, MissingFileIsAnError) {
    std::string error;
    EXPECT_FALSE(ScriptedInput::LoadFile(data.path() / "absent.jsonl", error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

}  // namespace
