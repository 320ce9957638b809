/*
 * Plays the running game through a scripted joystick and queued pointer events, and judges
 * progress by reading the game's own state. Whatever takes time goes through RunUntil, which runs
 * frames and keeps the bot's clock. Walking, riding and tapping are built on it, and the trading
 * steps on those; a failed step ends its caller, and its message travels up unchanged. A purchase
 * follows one pattern: stand at the trigger, wait for the panel, read the price label, compare it
 * with the money, tap, then wait until the game's state shows the purchase. PlayIsland chains
 * these steps, and their order decides what the money is spent on.
 */
#include "content/PlayBot.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "economy/GemShopTrigger.h"
#include "economy/IdleIncomeOpenPanelTrigger.h"
#include "economy/IdleIncomePanel.h"
#include "economy/IdleIncomeTrigger.h"
#include "economy/MineUpgradePanel.h"
#include "economy/MineUpgradeTrigger.h"
#include "economy/OilPumpPanel.h"
#include "economy/OilPumpTrigger.h"
#include "economy/OilShopTrigger.h"
#include "economy/ToolsPanel.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/GameController.h"
#include "game/RandomizeGemsSpawn.h"
#include "game/InventoryController.h"
#include "game/LiftController.h"
#include "game/NextLevelTrigger.h"
#include "game/StartNewLevel.h"
#include "game/PlayerController.h"

namespace testing_support {

using engine::Vector3;

namespace {

Vector3 At() { return PlayerController::Position(); }
bool Riding() { return PlayerController::LiftMovement(); }
bool OnBase() { return GameController::GameType() == GameType::Base; }

// The stop of the shaft nearest to a point (0 is the base).
int StopAt(const Vector3& p) {
    // Without a lift the answer is -1, which matches no stop that RideTo or GoToFloor is asked
    // for.
    LiftController* lift = PlayBot::Lift();
    return lift ? lift->FindNearestIndexFloor(p) : -1;
}

// Panels are looked up before the character has opened them, and callers then wait for
// activeInHierarchy. A null result means the island lacks the object; callers turn that into a
// failure.
template <class T>
T* Find() {
    return engine::FindObjectOfType<T>(true);
}

// The tank takes no more from a pump.
bool TankFull() { return !InventoryController::OilTake(); }

}  // namespace

// The first value steers along world x. The second steers along world z when walking and moves the
// cabin when riding: positive towards the base, negative down.
void PlayBot::Push(float h, float v) { engine::InputSystem::Get().SetScriptedJoystick({true, {h, v}}); }
// Loops that push from inside a RunUntil condition call this afterwards, so that the last push
// does not carry into the next step.
void PlayBot::LetGo() { engine::InputSystem::Get().SetScriptedJoystick({}); }

// The condition runs before each frame, so one that already holds costs no frame, and the walkers
// can steer from inside it. The limit is checked between frames and may be overshot by part of
// one: with 0.02 s frames a limit of 0.05 runs three frames and ends at 0.06.
bool PlayBot::RunUntil(const std::function<bool()>& done, float limit) {
    const double start = seconds_;
    while (seconds_ - start < limit) {
        if (done()) return true;
        frame_();
        // Read after the frame, which sets the delta. Unscaled time keeps the limit running even
        // while the game's time scale is zero.
        seconds_ += engine::Time::unscaledDeltaTime();
    }
    // The last frame may have fulfilled the condition just as the time ran out, so it gets one
    // more look.
    return done();
}

// The condition never holds, so the whole time is played; running out is the normal end here and
// the result is dropped.
void PlayBot::Wait(float seconds) {
    RunUntil([] { return false; }, seconds);
}

// Success means only that press and release were sent to a visible button. Whether the tap did
// anything is for the caller to check against the game's state.
PlayBot::Result PlayBot::Tap(engine::Button* button, const std::string& what) {
    // A null button is accepted and reported like a hidden one; SailOn relies on this when it
    // finds no button of the right name.
    if (!button || !button->gameObject()->activeInHierarchy())
        return ::testing::AssertionFailure() << what << " is not on the screen, " << Where();
    auto* rect = button->GetComponent<engine::RectTransform>();
    if (!rect) return ::testing::AssertionFailure() << what << " has no rectangle";
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle: (100, 200) and
    // (300, 260) give (200, 230). The result is used directly as a pointer position.
    const auto corners = rect->GetWorldCorners();
    const engine::Vector2 middle{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    engine::InputSystem::Get().Queue(engine::InputEvent::PointerDown(middle));
    // Frames run between press and release so that the two are not handled in one frame, and again
    // after the release so that the caller sees its effect.
    Wait(0.05f);
    engine::InputSystem::Get().Queue(engine::InputEvent::PointerUp(middle));
    Wait(0.05f);
    return ::testing::AssertionSuccess();
}

std::string PlayBot::Where() {
    const Vector3 p = At();
    std::ostringstream out;
    out << "at (" << p.x << ", " << p.y << ", " << p.z << ") ";
    if (OnBase())
        out << "on the base";
    else
        out << "in the mine near stop " << StopAt(p);
    out << (Riding() ? ", riding the lift" : "") << "; money " << InventoryController::Money.Value() << ", oil "
        << InventoryController::GetOilValue() << " of " << InventoryController::MaxOilVolume() << ", gems "
        << InventoryController::CountGems();
    return out.str();
}

// Reads a leading number and at most one unit letter in either case: "150" gives 150, "1.2K" gives
// 1200, "3m" gives 3000000. A missing label, a text without a leading number, or anything longer
// after the number, such as "12KM", gives no price instead of a wrong one.
std::optional<double> PlayBot::ReadPrice(const engine::Text* label) {
    if (!label) return std::nullopt;
    const std::string& text = label->text;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    // When strtod converts nothing it leaves the end pointer at the start; without this test such
    // a text would pass for a price of zero.
    if (end == text.c_str()) return std::nullopt;
    const std::string suffix(end);
    if (suffix.empty()) return number;
    static constexpr std::pair<char, double> kUnits[] = {{'K', 1e3}, {'M', 1e6}, {'B', 1e9}, {'T', 1e12}};
    for (const auto& [unit, scale] : kUnits)
        if (suffix.size() == 1 && std::toupper(static_cast<unsigned char>(suffix[0])) == unit) return number * scale;
    return std::nullopt;
}

LiftController* PlayBot::Lift() {
    // Entries of the list can be empty, so the first live one is taken; null means the island has
    // no lift, which callers must check.
    for (const auto& lift : LiftController::Lifts())
        if (lift) return lift.get();
    return nullptr;
}

std::vector<OilPumpTrigger*> PlayBot::Pumps(int floor) {
    std::vector<OilPumpTrigger*> pumps;
    for (auto* pump : engine::FindObjectsOfType<OilPumpTrigger>())
        if (pump->floorNumber == floor) pumps.push_back(pump);
    // Sorting by x fixes the order in which ClearFloor visits the pumps, whatever order the search
    // returns.
    std::sort(pumps.begin(), pumps.end(), [](OilPumpTrigger* a, OilPumpTrigger* b) {
        return a->transform()->position().x < b->transform()->position().x;
    });
    return pumps;
}

// The direction is worked out anew each frame from the current position, so being pushed aside is
// corrected. On the base it first checks whether the straight way passes within 1.4 of the cabin
// and, if so, walks to a point beside it before heading for the target.
PlayBot::Result PlayBot::WalkTo(Vector3 target, const std::string& what, float near, float limit) {
    // The lift cabin on the base takes whoever walks in down the shaft: a way across it goes round.
    if (LiftController* lift = Lift(); lift && OnBase() && !Riding()) {
        const Vector3 cabin = lift->transform()->position();
        const Vector3 from = At();
        const Vector3 way{target.x - from.x, 0, target.z - from.z};
        const float length = way.magnitude();
        // Projects the cabin onto the walk as a fraction, 0 at the start and 1 at the target. The
        // clamp keeps the closest point on the stretch really walked, and a walk of zero length
        // skips the division.
        const float along = length > 0 ? std::clamp(((cabin.x - from.x) * way.x + (cabin.z - from.z) * way.z) / (length * length), 0.0f, 1.0f) : 0.0f;
        const Vector3 closest{from.x + way.x * along, 0, from.z + way.z * along};
        const auto flat = [](Vector3 a, Vector3 b) { return Vector3{a.x - b.x, 0, a.z - b.z}.magnitude(); };
        // A detour is made only when both ends lie outside the circle. A target inside means the
        // cabin itself is wanted, and a start inside means the character is just leaving it.
        if (flat(target, cabin) > 1.4f && flat(from, cabin) > 1.4f && flat(closest, cabin) < 1.4f) {
            // Compares the middle of the walk with the cabin's x. With the cabin at (0, 0), a walk
            // from (1, -5) to (1, 5) passes 1.0 away; the sum 2 is at least 0, so it goes round by
            // (2.5, 0).
            const float side = from.x + target.x >= 2 * cabin.x ? 1.0f : -1.0f;
            // The detour is a walk of its own with a full time limit, so one call can last longer
            // than the limit passed in.
            if (auto round = WalkTo(cabin + Vector3{2.5f * side, 0, 0}, "the way round the lift cabin", 0.5f, limit); !round)
                return round;
        }
    }
    const bool there = RunUntil([&] {
        const Vector3 d{target.x - At().x, 0, target.z - At().z};
        // Being taken by the lift also ends the walk as a success, since the cabin may leave
        // before its middle is reached. RideTo copes with a character already riding.
        if (d.magnitude() < near || Riding()) return true;
        const Vector3 dir = d.normalized();
        Push(dir.x, dir.z);
        return false;
    }, limit);
    LetGo();
    if (there) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "never reached " << what << ": stuck " << Where();
}

// Only x is compared, so depth and height do not matter. Walking past the point flips the sign of
// the push and brings the character back.
PlayBot::Result PlayBot::WalkAlongFloor(float x, const std::string& what, float near, float limit) {
    const bool there = RunUntil([&] {
        const float d = x - At().x;
        if (std::fabs(d) < near) return true;
        Push(d > 0 ? 1.0f : -1.0f, 0);
        return false;
    }, limit);
    LetGo();
    if (there) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "never reached " << what << " along the floor: stuck " << Where();
}

// Goes one stop at a time and looks again after each ride. From stop 0 to stop 2 that is a ride to
// 1, a ride to 2, and a third pass that finds the character there.
PlayBot::Result PlayBot::RideTo(int stop, const std::string& what) {
    LiftController* lift = Lift();
    if (!lift) return ::testing::AssertionFailure() << "the island has no lift";
    // Arrival is tested at the top of a pass, so one pass more than the rides is needed. Twice the
    // number of stops leaves room for that and for turning back, yet still ends.
    for (int hop = 0; hop < 2 * lift->CountFloors(); ++hop) {
        const int here = StopAt(At());
        if (here == stop && !Riding()) return ::testing::AssertionSuccess();
        // Push towards the stop until the cabin moves, then let go: it halts at the next stop.
        const float v = stop < here ? 1.0f : -1.0f;
        // If the cabin is already moving, nothing is pushed and the ride is only waited out; the
        // next pass then picks the direction from where it halted.
        if (!Riding() && !RunUntil([&] {
                Push(0, v);
                return Riding();
            }, 3)) {
            LetGo();
            return ::testing::AssertionFailure() << "the lift does not move towards " << what << ": " << Where();
        }
        LetGo();
        if (!RunUntil([] { return !Riding(); }, 30))
            return ::testing::AssertionFailure() << "the lift ride towards " << what << " never ends: " << Where();
    }
    return ::testing::AssertionFailure() << "the lift never got to " << what << ": " << Where();
}

// The point lies 2.5 from the cabin and is reached to within 0.4, so the character ends at least
// 2.1 away. That is outside the 1.4 circle, which WalkTo needs to plan a way round on the next
// walk.
PlayBot::Result PlayBot::StepOutOfTheCabin() {
    LiftController* lift = Lift();
    if (!lift) return ::testing::AssertionSuccess();
    const Vector3 cabin = lift->transform()->position();
    return WalkTo(cabin + Vector3{0, 0, 2.5f}, "the way out of the lift cabin");
}

PlayBot::Result PlayBot::GoToBase() {
    // A ride under way is finished first, because neither the walk to the cabin nor the choice of
    // direction makes sense from a moving position.
    if (!RunUntil([] { return !Riding(); }, 30)) return ::testing::AssertionFailure() << "a lift ride never ends: " << Where();
    if (!OnBase()) {
        LiftController* lift = Lift();
        if (!lift) return ::testing::AssertionFailure() << "the island has no lift";
        if (auto walked = WalkAlongFloor(lift->transform()->position().x, "the lift cabin", 0.2f); !walked) return walked;
        if (auto rode = RideTo(0, "the base"); !rode) return rode;
        // RideTo goes by the nearest stop, while the walks on the base depend on the game type;
        // the two must agree before going on.
        if (!OnBase()) return ::testing::AssertionFailure() << "the lift's top stop is not the base: " << Where();
    }
    return StepOutOfTheCabin();
}

PlayBot::Result PlayBot::GoToFloor(int floor) {
    LiftController* lift = Lift();
    if (!lift) return ::testing::AssertionFailure() << "the island has no lift";
    // Stop 0 is the base, so with four stops the valid floors are 1 to 3.
    if (floor < 1 || floor >= lift->CountFloors())
        return ::testing::AssertionFailure() << "the island has no floor " << floor;
    if (!RunUntil([] { return !Riding(); }, 30)) return ::testing::AssertionFailure() << "a lift ride never ends: " << Where();
    // When the nearest stop is already this floor's, the character stays where it is. ClearFloor
    // calls this before each pump, and this saves a walk back to the shaft.
    if (StopAt(At()) == floor && !OnBase()) return ::testing::AssertionSuccess();
    const Vector3 cabin = lift->transform()->position();
    if (OnBase()) {
        // The lift may carry the character off during this walk; that counts as arriving, and
        // RideTo waits the ride out.
        if (auto walked = WalkTo(cabin, "the lift cabin on the base", 0.3f); !walked) return walked;
    } else if (auto walked = WalkAlongFloor(cabin.x, "the lift cabin", 0.2f); !walked) {
        return walked;
    }
    const std::string what = "floor " + std::to_string(floor);
    if (auto rode = RideTo(floor, what); !rode) return rode;
    if (OnBase()) return ::testing::AssertionFailure() << "the lift left the character on the base: " << Where();
    return ::testing::AssertionSuccess();
}

// Returns success for a dry pump and also for a full tank, so oil may be left; ClearFloor sells
// and calls again until the pump is dry.
PlayBot::Result PlayBot::DrainPump(OilPumpTrigger& pump) {
    // Frames run during every wait and the pump may disappear in one of them, so later steps ask
    // this handle first instead of using the reference.
    const engine::Ptr<OilPumpTrigger> alive(&pump);
    // The name is put together while the pump surely exists, so failure messages need nothing from
    // it later. Holes count from 0 in the data and from 1 in the message.
    const std::string what = "the pump " + std::to_string(pump.HoleIndex + 1) + " of floor " + std::to_string(pump.floorNumber);
    if (auto walked = WalkAlongFloor(pump.transform()->position().x, what, 0.4f, 400); !walked) return walked;
    if (!pump.IsBought()) {
        auto* panel = Find<OilPumpPanel>();
        if (!panel) return ::testing::AssertionFailure() << "the island has no pump panel";
        if (!RunUntil([&] { return panel->buttonBuy && panel->buttonBuy->gameObject()->activeInHierarchy(); }, 3))
            return ::testing::AssertionFailure() << "no buy button shows at " << what << ": " << Where();
        const auto price = ReadPrice(panel->costText.get());
        if (!price) return ::testing::AssertionFailure() << "the price of " << what << " is not shown";
        // Checked before tapping, so that lack of money is reported as such and not as a button
        // that does nothing. A price equal to the money is still paid.
        if (*price > InventoryController::Money.Value())
            return ::testing::AssertionFailure() << what << " costs " << *price << ", more than the money: " << Where();
        Wait(0.6f);  // the panel's opening animation
        if (auto tapped = Tap(panel->buttonBuy.get(), "the buy button of " + what); !tapped) return tapped;
        if (!RunUntil([&] { return alive && alive->IsBought(); }, 2))
            return ::testing::AssertionFailure() << "tapping the buy button did not buy " << what << ": " << Where();
    }
    // Three things end the wait: the pump is gone, it is dry, or the tank is full. The next test
    // then singles out the first as a failure.
    if (!RunUntil([&] { return !alive || alive->CountOil() <= 0 || TankFull(); }, 90))
        return ::testing::AssertionFailure() << what << " does not pump into the tank: " << Where();
    if (!alive) return ::testing::AssertionFailure() << what << " is gone";
    return ::testing::AssertionSuccess();
}

PlayBot::Result PlayBot::Sell(const char* what, const std::function<bool()>& done, Vector3 at) {
    // With nothing to sell the walk is skipped altogether.
    if (done()) return ::testing::AssertionSuccess();
    if (auto walked = WalkTo(at, what, 0.5f); !walked) return walked;
    if (!RunUntil(done, 60)) return ::testing::AssertionFailure() << what << " does not buy: " << Where();
    Wait(1.5f);  // the last bills fly home
    return ::testing::AssertionSuccess();
}

PlayBot::Result PlayBot::BuyTools(double reserve) {
    if (auto up = GoToBase(); !up) return up;
    auto* shop = Find<ToolsShopTrigger>();
    auto* panel = Find<ToolsPanel>();
    if (!shop || !panel) return ::testing::AssertionFailure() << "the island has no tool shop";
    if (auto walked = WalkTo(shop->transform()->position(), "the tool shop", 0.5f); !walked) return walked;
    if (!RunUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 3))
        return ::testing::AssertionFailure() << "the tool shop's panel does not open: " << Where();
    Wait(0.6f);
    struct Tool {
        const char* name;
        engine::Button* button;
        const engine::Text* price;
        // Points at the game's own counter, so the loop below sees a level rise as soon as the
        // game records it.
        int* level;
    };
    const Tool tools[] = {{"the pick", panel->buttonPickBuy.get(), panel->costPick.get(), &GameController::GamePickLevel},
                          {"the tank", panel->buttonBalonBuy.get(), panel->costBalon.get(), &GameController::GameBalonLevel}};
    for (const Tool& tool : tools) {
        for (int round = 0; round < 20; ++round) {
            // Read again on each round, because buying a level can change the label.
            const auto price = ReadPrice(tool.price);
            if (!price) return ::testing::AssertionFailure() << "the price of " << tool.name << " is not shown";
            // With 500 money, a reserve of 300 and a price of 150, the limit is 200 and the level
            // is bought; 350 is then left, so the next must cost at most 50. The break ends this
            // tool only, and the tank still gets its turn after the pick.
            if (*price > InventoryController::Money.Value() - reserve) break;
            const int before = *tool.level;
            if (auto tapped = Tap(tool.button, std::string("the upgrade button of ") + tool.name); !tapped) return tapped;
            if (!RunUntil([&] { return *tool.level > before; }, 2))
                return ::testing::AssertionFailure() << "tapping the upgrade of " << tool.name << " for " << *price
                                                     << " did not upgrade it: " << Where();
            upgrades_.push_back(tool.name);
            Wait(0.3f);
        }
    }
    return ::testing::AssertionSuccess();
}

PlayBot::Result PlayBot::SellAndUpgrade(bool tools) {
    if (auto up = GoToBase(); !up) return up;
    auto* oil = Find<OilShopTrigger>();
    auto* gems = Find<GemShopTrigger>();
    if (!oil || !gems) return ::testing::AssertionFailure() << "the island has no oil shop or gem stall";
    if (auto sold = Sell("the oil shop", [] { return InventoryController::GetOilValue() <= 0; }, oil->transform()->position()); !sold)
        return sold;
    if (auto sold = Sell("the gem stall", [] { return InventoryController::CountGems() <= 0; }, gems->transform()->position()); !sold)
        return sold;
    // Without tools the money is left alone, which lets PlayIsland pay for the next floor before
    // any upgrade. With tools nothing is held back, as the reserve defaults to 0.
    return tools ? BuyTools() : ::testing::AssertionSuccess();
}

PlayBot::Result PlayBot::ClearFloor(int floor) {
    for (OilPumpTrigger* pump : Pumps(floor)) {
        const engine::Ptr<OilPumpTrigger> alive(pump);
        // One pump may take several trips, since a full tank interrupts it. An unbought pump is
        // visited even when it holds no oil, because PlayIsland demands that each one is bought.
        for (int trip = 0; alive && (alive->CountOil() > 0 || !alive->IsBought()); ++trip) {
            if (trip > 20) return ::testing::AssertionFailure() << "the pumps of floor " << floor << " never run dry";
            // Room is made before going down; with a full tank DrainPump would return at once and
            // the trips would run out without progress.
            if (TankFull())
                if (auto sold = SellAndUpgrade(false); !sold) return sold;
            if (auto down = GoToFloor(floor); !down) return down;
            if (auto drained = DrainPump(*alive); !drained) return drained;
        }
    }
    // The rest of the floor holds gems: dig to its far end.
    float end = -1e9f;
    for (auto* block : engine::FindObjectsOfType<RandomizeGemsSpawn>())
        if (block->floorNumber == floor) end = std::max(end, block->transform()->position().x);
    // With no block found the end keeps its starting value of -1e9, far below any place the
    // character can stand, and there is nothing to dig.
    if (end < At().x - 100) return ::testing::AssertionSuccess();
    if (TankFull())
        if (auto sold = SellAndUpgrade(false); !sold) return sold;
    if (auto down = GoToFloor(floor); !down) return down;
    return WalkAlongFloor(end, "the far end of floor " + std::to_string(floor), 0.4f, 240);
}

PlayBot::Result PlayBot::BuyNextFloor(double& nextPrice) {
    // Cleared first, so that a return before the next price is read leaves 0.
    nextPrice = 0;
    auto* pad = Find<MineUpgradeTrigger>();
    auto* panel = Find<MineUpgradePanel>();
    if (!pad || !panel) return ::testing::AssertionFailure() << "the island has no floor upgrade";
    if (auto up = GoToBase(); !up) return up;
    if (auto walked = WalkTo(pad->transform()->position(), "the floor upgrade pad", 0.4f); !walked) return walked;
    if (!RunUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 3))
        return ::testing::AssertionFailure() << "the floor upgrade's panel does not open: " << Where();
    Wait(0.6f);
    // Taken before the tap; the purchase counts as done once the number of open floors exceeds it.
    const int before = LiftController::CounterOpensFloor();
    const auto price = ReadPrice(panel->costUpgrade.get());
    // A floor offered without a visible money button cannot be bought here, so the failure quotes
    // the panel's texts to show what was offered instead.
    if (!price || !panel->buttonBuy || !panel->buttonBuy->gameObject()->activeInHierarchy())
        return ::testing::AssertionFailure()
               << "the floor upgrade offers no floor " << before + 1 << " for money: it says \""
               << (panel->value ? panel->value->text : std::string()) << "\", credit price \""
               << (panel->costCreditUpgrade ? panel->costCreditUpgrade->text : std::string()) << "\"; " << Where();
    if (*price > InventoryController::Money.Value())
        return ::testing::AssertionFailure() << "floor " << before + 1 << " costs " << *price << ", more than the money: " << Where();
    if (auto tapped = Tap(panel->buttonBuy.get(), "the floor's buy button"); !tapped) return tapped;
    if (!RunUntil([&] { return LiftController::CounterOpensFloor() > before; }, 2))
        return ::testing::AssertionFailure() << "tapping the floor's buy button for " << *price << " opened no floor: " << Where();
    Wait(0.3f);
    // When no further floor is on offer there is no label to read, and the price stays 0.
    if (LiftController::Levels()) {
        // A hidden money button means that the following floor is priced on the credit label, so
        // that one is read.
        const bool credit = !panel->buttonBuy->gameObject()->activeInHierarchy();
        const auto next = ReadPrice(credit ? panel->costCreditUpgrade.get() : panel->costUpgrade.get());
        if (!next) return ::testing::AssertionFailure() << "the price of the floor after is not shown";
        // The sign is dropped because the caller uses the price as a reserve: a label of -500 must
        // hold back 500, not free up 500 more.
        nextPrice = std::fabs(*next);
    }
    return ::testing::AssertionSuccess();
}

// Too little money is not a failure: it returns success with `bought` false, and PlayIsland tries
// again after the next floor.
PlayBot::Result PlayBot::BuyTower(bool& bought) {
    bought = false;
    auto* pad = Find<IdleIncomeOpenPanelTrigger>();
    auto* panel = Find<IdleIncomePanel>();
    if (!pad || !panel) return ::testing::AssertionFailure() << "the island has no idle tower";
    if (auto up = GoToBase(); !up) return up;
    if (auto walked = WalkTo(pad->transform()->position(), "the tower's pad", 0.4f); !walked) return walked;
    if (!RunUntil([&] { return panel->gameObject()->activeInHierarchy(); }, 3))
        return ::testing::AssertionFailure() << "the tower's panel does not open: " << Where();
    Wait(0.6f);
    const auto price = ReadPrice(panel->costUpgrade.get());
    if (!price) return ::testing::AssertionFailure() << "the tower's price is not shown";
    if (*price > InventoryController::Money.Value()) return ::testing::AssertionSuccess();
    const int level = GameController::LevelIdleIncoming;
    const bool open = GameController::IdleOpen;
    if (auto tapped = Tap(panel->buttonBuy.get(), "the tower's buy button"); !tapped) return tapped;
    // The first purchase shows as a change of the open flag and later ones as a higher level, so
    // either counts.
    if (!RunUntil([&] { return GameController::IdleOpen != open || GameController::LevelIdleIncoming > level; }, 2))
        return ::testing::AssertionFailure() << "tapping the tower's buy button for " << *price << " bought nothing: " << Where();
    bought = true;
    return ::testing::AssertionSuccess();
}

PlayBot::Result PlayBot::CollectTower(float limit) {
    auto* tower = Find<IdleIncomeTrigger>();
    if (!tower || !GameController::IdleOpen) return ::testing::AssertionFailure() << "no tower was built";
    // A full tank would satisfy the wait below at once without any oil having come from the tower.
    if (TankFull())
        if (auto sold = SellAndUpgrade(false); !sold) return sold;
    if (auto up = GoToBase(); !up) return up;
    if (auto walked = WalkTo(tower->transform()->position() + Vector3{0, 0, 0.5f}, "the tower", 0.4f); !walked) return walked;
    const double before = InventoryController::GetOilValue();
    if (!RunUntil([&] { return InventoryController::GetOilValue() >= before + 1 || TankFull(); }, limit))
        return ::testing::AssertionFailure() << "standing at the tower gave no oil: " << Where();
    Wait(2);
    return ::testing::AssertionSuccess();
}

PlayBot::Result PlayBot::SailOn() {
    auto* pier = Find<NextLevelTrigger>();
    auto* dock = Find<StartNewLevel>();
    if (!pier || !dock) return ::testing::AssertionFailure() << "the island has no dock";
    if (auto up = GoToBase(); !up) return up;
    if (auto walked = WalkTo(pier->transform()->position(), "the dock", 0.5f); !walked) return walked;
    if (!RunUntil([&] { return dock->currentPanel && dock->currentPanel->gameObject()->activeInHierarchy(); }, 3))
        return ::testing::AssertionFailure() << "the dock offers no departure: " << Where();
    Wait(1);
    // The price matters only when leaving has to be paid for; otherwise the step goes straight to
    // the sail button.
    if (dock->isBuy) {
        const auto price = ReadPrice(dock->costText.get());
        if (!price) return ::testing::AssertionFailure() << "the leave price is not shown";
        if (*price > InventoryController::Money.Value())
            return ::testing::AssertionFailure() << "leaving costs " << *price << ", more than the money, and the island is not "
                                                 << "drained enough for a free departure: " << Where();
    }
    engine::Button* sail = nullptr;
    for (auto* button : dock->currentPanel->GetComponentsInChildren<engine::Button>())
        if (button->gameObject()->name() == "Sail") sail = button;
    if (auto tapped = Tap(sail, "the dock's sail button"); !tapped) return tapped;
    if (!RunUntil([&] { return pier->isAnimation; }, 2))
        return ::testing::AssertionFailure() << "tapping the sail button started no departure: " << Where();
    const engine::Scene* island = engine::SceneManager::GetActiveScene();
    // The index is kept instead of the scene pointer, because the old scene may be gone by the
    // time the new one is compared with it.
    const int from = island ? island->buildIndex() : -1;
    const bool arrived = RunUntil([from] {
        const engine::Scene* now = engine::SceneManager::GetActiveScene();
        // Arrival needs all of these together: an active scene other than the old one and not
        // scene 0, a game controller in place, and scene 0 no longer found. Stopping sooner could
        // hand the caller a half-finished change of scene.
        return now && now->buildIndex() > 0 && now->buildIndex() != from && GameController::Instance() &&
               !engine::SceneManager::GetSceneByBuildIndex(0);
    }, 60);
    if (!arrived) return ::testing::AssertionFailure() << "the ship never arrived at the next island: " << Where();
    return ::testing::AssertionSuccess();
}

// Each round empties the floor, sells, and then spends in a fixed order: next floor, tower, tools.
// Changing that order could leave too little money for the next floor, and the following round
// would then fail.
PlayBot::Result PlayBot::PlayIsland(bool& tower, const std::function<Result(int floor)>& afterFloor) {
    tower = false;
    LiftController* lift = Lift();
    if (!lift) return ::testing::AssertionFailure() << "the island has no lift";
    // The stops include the base, so four stops mean three floors to play.
    const int floors = lift->CountFloors() - 1;
    for (int floor = 1; floor <= floors; ++floor) {
        // Round n expects exactly n open floors: the first is open from the start, and each round
        // before the last buys one more.
        if (LiftController::CounterOpensFloor() != floor)
            return ::testing::AssertionFailure() << "floor " << floor << " is played with " << LiftController::CounterOpensFloor()
                                                 << " floors open";
        if (auto cleared = ClearFloor(floor); !cleared) return cleared;
        for (auto* pump : Pumps(floor))
            if (!pump->IsBought() || pump->CountOil() != 0)
                return ::testing::AssertionFailure() << "a pump of floor " << floor << " is left unbought or with oil";
        // True only if an earlier round built the tower. With three floors, round 2 opens the last
        // one and may build it, and round 3 then collects from it.
        if (tower)
            if (auto collected = CollectTower(); !collected) return collected;
        if (auto sold = SellAndUpgrade(false); !sold) return sold;
        double nextFloor = 0;
        if (floor < floors)
            if (auto bought = BuyNextFloor(nextFloor); !bought) return bought;
        if (!tower && !LiftController::Levels())
            if (auto built = BuyTower(tower); !built) return built;
        // Holds back the price of the floor after the one just opened, so that upgrades do not eat
        // into it; with 0 all the money may go on tools.
        if (auto tools = BuyTools(nextFloor); !tools) return tools;
        if (afterFloor)
            if (auto after = afterFloor(floor); !after) return after;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace testing_support
