/*
 * Drives simulated presses, moves and releases through the UI event system and checks who receives
 * them and in what order. Recorder components write the events they get to one shared list, which
 * a test takes and compares after each step; the widget tests count callbacks and read values
 * instead. Objects placed without an offset are centred on screen point (500, 250), and the
 * coordinates follow from that. The pointer keeps its hover between steps, so the expected events
 * depend on where the step before left it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiTestSupport.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;

// Records every pointer event it gets as "<object> <event>".
class UiPointerRecorder : public engine::Behaviour,
                          public engine::IPointerEnterHandler,
                          public engine::IPointerExitHandler,
                          public engine::IPointerDownHandler,
                          public engine::IPointerUpHandler,
                          public engine::IPointerClickHandler,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    // Points at the fixture's list and is not owned. Add uses it without a check, so it must be
    // set before the first event arrives, which Recorder does straight after adding the component.
    std::vector<std::string>* log = nullptr;
    void Add(const char* what) { log->push_back(gameObject()->name() + " " + what); }
    void OnPointerEnter(PointerEventData&) override { Add("enter"); }
    void OnPointerExit(PointerEventData&) override { Add("exit"); }
    void OnPointerDown(PointerEventData&) override { Add("down"); }
    void OnPointerUp(PointerEventData&) override { Add("up"); }
    void OnPointerClick(PointerEventData&) override { Add("click"); }
    void OnBeginDrag(PointerEventData&) override { Add("begin"); }
    // Keeps the values of the latest drag event only, so a test reads them after the gesture has
    // ended.
    void OnDrag(PointerEventData& e) override {
        Add("drag");
        lastDelta = e.delta;
        dragging = e.dragging;
    }
    void OnEndDrag(PointerEventData&) override { Add("end"); }
    engine::Vector2 lastDelta;
    bool dragging = false;
};

class UiPointerTest : public testing_support::UiFixture {
protected:
    UiPointerRecorder* Recorder(GameObject* go) {
        auto* r = go->AddComponent<UiPointerRecorder>();
        r->log = &events_;
        return r;
    }
    // Empties the list as it returns it, so each check sees just the events since the previous
    // one.
    std::vector<std::string> Take() { return std::exchange(events_, {}); }
    std::vector<std::string> events_;
};

using Lines = std::vector<std::string>;

TEST_F(UiPointerTest, TopmostGraphicTakesThePointer) {
    auto* below = ImageAt("below", canvasObject, {200, 200});
    auto* above = ImageAt("above", canvasObject, {200, 200}, {50, 0});
    Recorder(below->gameObject());
    Recorder(above->gameObject());

    // "below" spans x 400 to 600 and "above" 450 to 650, so 560 lies in both, 630 and 420 in one
    // each.
    Tap(560, 250);  // both cover it; the later sibling is drawn on top
    Tap(630, 250);  // only "above"
    Tap(420, 250);  // only "below"
    // The second tap logs no enter because a tap leaves the pointer hovering where it was
    // released.
    EXPECT_EQ(Take(), (Lines{"above enter", "above down", "above up", "above click", "above down", "above up",
                             "above click", "above exit", "below enter", "below down", "below up", "below click"}));

    // Not a raycast target: rays pass through to what lies below.
    above->raycastTarget = false;
    // Takes the hover off "below" first; otherwise the next tap would log no enter.
    Move(900, 50);
    Tap(480, 250);
    EXPECT_EQ(Take(), (Lines{"below exit", "below enter", "below down", "below up", "below click"}));
    EXPECT_TRUE(events->IsPointerOverGameObject());
    Move(900, 50);
    EXPECT_FALSE(events->IsPointerOverGameObject());
}

TEST_F(UiPointerTest, CanvasGroupsLetRaysThroughUnlessAChildIgnoresThem) {
    auto* below = ImageAt("below", canvasObject, {400, 400});
    auto* panel = ImageAt("panel", canvasObject, {400, 400});
    auto* inner = ImageAt("inner", panel->gameObject(), {100, 100});
    Recorder(below->gameObject());
    Recorder(panel->gameObject());
    Recorder(inner->gameObject());
    auto* group = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    group->blocksRaycasts = false;

    Tap(500, 250);
    EXPECT_EQ(Take(), (Lines{"below enter", "below down", "below up", "below click"}));

    auto* own = inner->gameObject()->AddComponent<engine::CanvasGroup>();
    own->ignoreParentGroups = true;
    Tap(500, 250);
    // Enter goes to the parents of the hit object too, outermost first, so the panel gets one
    // although it lets rays through itself. Down, up and click go to inner alone.
    EXPECT_EQ(Take(), (Lines{"below exit", "panel enter", "inner enter", "inner down", "inner up", "inner click"}));
    Tap(650, 250);  // outside inner: the panel still lets rays through
    EXPECT_EQ(Take(), (Lines{"inner exit", "panel exit", "below enter", "below down", "below up", "below click"}));
}

TEST_F(UiPointerTest, EventsBubbleToTheFirstParentWithAHandler) {
    auto* parent = ImageAt("parent", canvasObject, {400, 400});
    ImageAt("child", parent->gameObject(), {100, 100});
    Recorder(parent->gameObject());
    // The child is hit but has no handler, so its parent receives the whole sequence.
    Tap(500, 250);
    EXPECT_EQ(Take(), (Lines{"parent enter", "parent down", "parent up", "parent click"}));
}

TEST_F(UiPointerTest, DragSequenceAndClickRules) {
    auto* box = ImageAt("box", canvasObject, {400, 400});
    auto* rec = Recorder(box->gameObject());

    Down(500, 250);
    Move(505, 250);  // under the 10-pixel threshold: no drag yet
    Move(530, 250);
    Move(540, 260);
    Up(540, 260);
    // The move to 530 is 30 pixels from the press and logs begin and drag together; the last move
    // adds only a drag. Dragging does not cancel the click, since the release is still over the
    // box, and the end comes after it.
    EXPECT_EQ(Take(), (Lines{"box enter", "box down", "box begin", "box drag", "box drag", "box up", "box click", "box end"}));
    EXPECT_EQ(rec->lastDelta, engine::Vector2(10, 10));
    EXPECT_TRUE(rec->dragging);

    // Released outside the pressed object: no click.
    Down(500, 250);
    // No move is sent before this release, yet the exit, begin and drag are logged: the release
    // position is handled as a move first, then the up follows.
    Up(900, 20);
    EXPECT_EQ(Take(), (Lines{"box down", "box exit", "box begin", "box drag", "box up", "box end"}));
}

TEST_F(UiPointerTest, ButtonClicksOnlyWhileInteractable) {
    auto* image = ImageAt("button", canvasObject, {200, 100});
    auto* button = image->gameObject()->AddComponent<engine::Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });

    Tap(500, 250);
    EXPECT_EQ(clicks, 1);
    // Each way of switching the button off is undone before the next is tried, so one cause at a
    // time accounts for the missing click.
    button->interactable = false;
    Tap(500, 250);
    EXPECT_EQ(clicks, 1);
    button->interactable = true;
    auto* group = canvasObject->AddComponent<engine::CanvasGroup>();
    group->interactable = false;
    Tap(500, 250);
    EXPECT_EQ(clicks, 1);
    group->interactable = true;
    button->SetEnabled(false);
    Tap(500, 250);
    EXPECT_EQ(clicks, 1);
    button->SetEnabled(true);
    Down(500, 250);
    Move(800, 250);  // dragged off and released elsewhere
    Up(800, 250);
    EXPECT_EQ(clicks, 1);
    // Shows that the button works again, so the missing click above came from the release outside
    // it.
    Tap(500, 250);
    EXPECT_EQ(clicks, 2);
}

TEST_F(UiPointerTest, HigherSortingOrderCanvasIsOnTop) {
    auto* topObject = Make("TopCanvas");
    auto* top = topObject->AddComponent<engine::Canvas>();
    top->sortingOrder = 5;
    auto* a = ImageAt("onTop", topObject, {200, 200});
    auto* b = ImageAt("onBase", canvasObject, {200, 200});  // made later, but on the lower canvas
    Recorder(a->gameObject());
    Recorder(b->gameObject());
    Down(500, 250);
    EXPECT_EQ(Take(), (Lines{"onTop enter", "onTop down"}));
    // Changing the order during a press moves the hover to onBase, but the press still belongs to
    // onTop, which gets the up.
    top->sortingOrder = -1;
    Up(500, 250);  // released over the other object now: no click
    EXPECT_EQ(Take(), (Lines{"onTop exit", "onBase enter", "onTop up"}));
    // No enter is expected, because onBase has been hovered since the release.
    Down(500, 250);
    EXPECT_EQ(Take(), (Lines{"onBase down"}));
}

TEST_F(UiPointerTest, TogglesInAGroupStayExclusive) {
    auto* group = canvasObject->AddComponent<engine::ToggleGroup>();
    engine::Toggle* toggles[2];
    for (int i = 0; i < 2; ++i) {
        // The centres land at x 400 and 600, and at 100 wide the two toggles do not overlap.
        auto* img = ImageAt("t" + std::to_string(i), canvasObject, {100, 100}, {i * 200.0f - 100, 0});
        toggles[i] = img->gameObject()->AddComponent<engine::Toggle>();
        toggles[i]->SetGroup(group);
    }
    std::vector<std::string> changes;
    // The index is captured by value because the loop variable is gone by the time a listener
    // runs.
    for (int i = 0; i < 2; ++i)
        toggles[i]->onValueChanged.AddListener([&, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });

    Tap(400, 250);
    Tap(600, 250);
    Tap(600, 250);  // the last one on stays on without allowSwitchOff
    // The toggle that loses its place reports off before the new one reports on, and the third tap
    // reports nothing.
    EXPECT_EQ(changes, (Lines{"0+", "0-", "1+"}));
    EXPECT_FALSE(toggles[0]->isOn);
    EXPECT_TRUE(toggles[1]->isOn);
    group->allowSwitchOff = true;
    Tap(600, 250);
    EXPECT_FALSE(toggles[1]->isOn);
    EXPECT_FALSE(group->AnyTogglesOn());
}

TEST_F(UiPointerTest, SliderValueFromPointerAndClamping) {
    auto* img = ImageAt("slider", canvasObject, {400, 40});
    auto* slider = img->gameObject()->AddComponent<engine::Slider>();
    slider->minValue = 10;
    slider->maxValue = 20;
    std::vector<float> seen;
    slider->onValueChanged.AddListener([&](float v) { seen.push_back(v); });

    // The slider spans x 300 to 700, so 600 is 0.75 of the way: 10 + 0.75 * 10 = 17.5.
    Down(600, 250);  // three quarters along
    EXPECT_NEAR(slider->value, 17.5f, 1e-4f);
    Move(900, 250);  // past the end: clamped, and drags start at once
    EXPECT_FLOAT_EQ(slider->value, 20);
    Up(900, 250);
    slider->SetValue(20);  // unchanged: no event
    slider->wholeNumbers = true;
    slider->SetValue(12.6f);
    EXPECT_FLOAT_EQ(slider->value, 13);
    slider->SetValue(-1e9f);
    EXPECT_FLOAT_EQ(slider->value, 10);
    // The four events are 17.5, 20, 13 and 10; the repeated 20 added none.
    EXPECT_EQ(seen.size(), 4u);
    slider->SetValueWithoutNotify(15);
    EXPECT_EQ(seen.size(), 4u);
    // (15 - 10) / (20 - 10) = 0.5.
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.5f);
}

TEST_F(UiPointerTest, DropdownClampsAndShowsTheChoice) {
    auto* caption = ImageAt("caption", canvasObject, {100, 30})->gameObject()->AddComponent<engine::Text>();
    auto* dropdown = Make("dropdown")->AddComponent<engine::Dropdown>();
    dropdown->captionText = caption;
    dropdown->AddOptions({"Power", "Speed", "Stone"});
    std::vector<int> seen;
    dropdown->onValueChanged.AddListener([&](int v) { seen.push_back(v); });
    dropdown->SetValue(2);
    EXPECT_EQ(caption->text, "Stone");
    // 99 is clamped to the last index, 2, which is already chosen, so no event follows. -3 is
    // clamped to 0 and does raise one, giving {2, 0}.
    dropdown->SetValue(99);
    dropdown->SetValue(-3);
    EXPECT_EQ(dropdown->value, 0);
    EXPECT_EQ(seen, (std::vector<int>{2, 0}));
    dropdown->ClearOptions();
    EXPECT_EQ(caption->text, "");
}


TEST_F(UiPointerTest, TextFindsTheLinkUnderThePointer) {
    // 10-pixel font: 6 pixels a character, 12-pixel lines, from the top-left of a 200x40 box at
    // screen (400..600, 230..270).
    auto* text = ImageAt("label", canvasObject, {200, 40})->gameObject()->AddComponent<engine::Text>();
    text->fontSize = 10;
    text->text = "<link=\"shop\">ab</link>cd\n<link=\"help\">e</link>";
    // The first line covers y 258 to 270 and "ab" x 400 to 412, so 401 and 411 hit the link and
    // 413 falls on "c". At y 256 the point is in the second line, and 240 is below both.
    EXPECT_EQ(text->FindLinkAt({401, 269}).value_or("-"), "shop");
    EXPECT_EQ(text->FindLinkAt({411, 269}).value_or("-"), "shop");
    EXPECT_EQ(text->FindLinkAt({413, 269}).value_or("-"), "-");
    EXPECT_EQ(text->FindLinkAt({403, 256}).value_or("-"), "help");
    EXPECT_EQ(text->FindLinkAt({403, 240}).value_or("-"), "-");
    text->SetPlainText(text->text);
    EXPECT_EQ(text->FindLinkAt({401, 269}).value_or("-"), "-");
    // In plain mode the tags count as characters: the wider line has 24, so the width is 144.
    EXPECT_NEAR(text->PreferredSize(0), 6 * std::string("<link=\"shop\">ab</link>cd").size(), 1e-3f);
}

}  // namespace
