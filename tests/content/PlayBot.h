// A player's hands on the shipped game: it reads the world to decide (where the lift, the pumps and the
// shops are, what the price labels say) and acts only through input, as a player would: joystick axes
// and taps on UI buttons at their screen rectangles. Every step has a time limit of game time; running
// out fails with a message naming the step and where the character stands.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {
class Button;
class Text;
}  // namespace engine
class OilPumpTrigger;
class LiftController;

namespace testing_support {

class PlayBot {
public:
    using Result = ::testing::AssertionResult;

    // `frame` runs one frame of the game the way islemine runs it.
    explicit PlayBot(std::function<void()> frame) : frame_(std::move(frame)) {}

    // Game seconds played through this bot.
    double seconds() const { return seconds_; }
    // The tool upgrades bought so far, in order ("the pick", "the tank").
    const std::vector<std::string>& upgrades() const { return upgrades_; }

    // --- Hands ---
    void Push(float h, float v);
    void LetGo();
    // Presses and releases the pointer on the middle of a button's screen rectangle.
    Result Tap(engine::Button* button, const std::string& what);
    // Runs frames until `done` holds or `limit` game seconds passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, float limit);
    void Wait(float seconds);

    // --- Moves ---
    // Walks on the base straight towards a point (height ignored) until within `near`.
    Result WalkTo(engine::Vector3 target, const std::string& what, float near = 0.4f, float limit = 20);
    // Walks along the mine floor towards x (digging what is in the way) until within `near`.
    Result WalkAlongFloor(float x, const std::string& what, float near = 0.3f, float limit = 120);
    // From anywhere: onto the base, out of the lift cabin.
    Result GoToBase();
    // From anywhere: down to a mine floor (1 = the first), standing in the cabin at its stop.
    Result GoToFloor(int floor);

    // --- Play ---
    // Stands in a pump (buying it with a tap if needed) until it is dry or the tank is full.
    Result DrainPump(OilPumpTrigger& pump);
    // On the base: sells the oil and the gems carried, then (with `tools`) buys what the tool shop
    // offers for the money (pick first, then the tank).
    Result SellAndUpgrade(bool tools = true);
    // At the tool shop: every pick and tank level the money pays for, at the prices it shows, keeping
    // `reserve` of the money.
    Result BuyTools(double reserve = 0);
    // Drains every pump of a floor, selling whenever the tank is full, and digs the floor to its end.
    Result ClearFloor(int floor);
    // At the floor upgrade pad: opens the next floor for the price its panel shows; `nextPrice` is then
    // the price it shows for the floor after (0 once every floor is open).
    Result BuyNextFloor(double& nextPrice);
    // At the tower's pad: builds the tower (or its next level) for the price its panel shows, when the
    // money is there; whether it was bought.
    Result BuyTower(bool& bought);
    // Stands at the tower until oil from its tank is in the character's.
    Result CollectTower(float limit = 120);
    // To the dock; sails when a departure is offered that the money pays for, and waits for the next
    // island to open.
    Result SailOn();
    // The whole island, floor by floor: every pump bought and drained, the ground dug, everything sold;
    // the money goes to the next floor first, the tower is built once every floor is open and collected
    // after, the tools get what is left over. `afterFloor` (if given) runs after each floor's round.
    // Sets `tower` when the tower was built.
    Result PlayIsland(bool& tower, const std::function<Result(int floor)>& afterFloor = {});

    // Where the character stands, for failure messages.
    static std::string Where();
    // A price label's number ("150", "1.2K"); none when it does not read as one.
    static std::optional<double> ReadPrice(const engine::Text* label);
    static LiftController* Lift();
    // The pumps of a floor, left to right.
    static std::vector<OilPumpTrigger*> Pumps(int floor);

private:
    Result RideTo(int stop, const std::string& what);
    Result StepOutOfTheCabin();
    Result Sell(const char* what, const std::function<bool()>& done, engine::Vector3 at);

    std::function<void()> frame_;
    double seconds_ = 0;
    std::vector<std::string> upgrades_;
};

}  // namespace testing_support
