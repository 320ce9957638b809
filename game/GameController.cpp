/*
 * Drives one island from load to finish. Awake restores the saved level or lays out a new one,
 * then derives pick damage and tank capacity from the upgrade levels. Save gathers currency,
 * upgrades, play time and the level into one transaction; the timed loop, pause, focus loss, quit
 * and the return to base all lead to it. PlayerBase and PlayerMine flip the shared mode that
 * GameType reports. EndLevel blocks further saves, stores the next island's record and loads its
 * scene. The static cost queries go through the single instance and answer zero without a level.
 */
#include "game/GameController.h"

#include <cmath>
#include <limits>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "game/ABSettings.h"
#include "game/CameraFollow.h"
#include "game/CharacterCurrencyLoader.h"
#include "game/CharacterUpgradeLoader.h"
#include "game/EventManager.h"
#include "game/EventsJsonSaver.h"
#include "game/FeedbackServices.h"
#include "game/GameSettings.h"
#include "game/InventoryController.h"
#include "game/LevelController.h"
#include "game/LevelLoader.h"
#include "game/LevelSpawner.h"
#include "game/MinerGround.h"
#include "game/PlayTimeEvents.h"
#include "game/PlayerController.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/SaveDataManager.h"
#include "game/EventsPet.h"
#include "shell/BirdsController.h"

// The level pointer is not registered here; Awake takes it from the spawner.
ISLE_TYPE(GameController) {
    type.Base<engine::Behaviour>()
        .Order(-10)
        .Field("spawner", &GameController::spawner)
        .Field("birdsController", &GameController::birdsController)
        .Field("_gradientSkyObject", &GameController::_gradientSkyObject)
        .Field("_baseMarkets", &GameController::_baseMarkets);
}

namespace {

// How far below a restored position the ground may be.
constexpr float kGroundProbe = 200.0f;

double ClockNow() { return engine::Time::Mutable().realtime; }

// A restored position with no ground under it (a save from the ship, say) would drop the character
// into the sea: it starts at the scene's spawn on the base instead. Checked after the first physics
// step, once every collider of the island is in the world.
engine::Routine KeepCharacterOnGround(engine::Ptr<PlayerController> player, engine::Vector3 spawn) {
    co_await engine::WaitForFixedUpdate{};
    // The character may have been destroyed during the wait, so the pointer is tested before use.
    if (!player) co_return;
    const engine::Vector3 at = player->transform()->position();
    // The ray starts one unit up, so ground level with the character's origin is still hit, and
    // its 200 units end 199 below. All hits are examined because the character's own colliders can
    // be among them and must be passed over.
    for (const engine::RaycastHit& hit : engine::Physics::RaycastAll(at + engine::Vector3::up(), engine::Vector3::down(), kGroundProbe,
                                                                     engine::Physics::DefaultRaycastLayers,
                                                                     engine::QueryTriggerInteraction::Ignore))
        if (hit.collider && !hit.collider->GetComponentInParent<PlayerController>()) co_return;
    engine::Log::Warning("Saved position has no ground under it; the character starts at the island's spawn");
    // Velocity is cleared with the move so that speed gathered while falling does not carry on at
    // the spawn.
    player->transform()->SetPosition(spawn);
    if (engine::Rigidbody* body = PlayerController::Rigidbody()) body->SetVelocity(engine::Vector3::zero());
    GameController::PlayerBase(false);
}

}  // namespace

::GameType GameController::GameType() {
    // Without a controller the answer is Base, the mode a new controller starts in.
    const GameController* c = Instance();
    return c ? c->currentGameType : ::GameType::Base;
}

void GameController::Awake() {
    if (!instance) instance = this;
    startPlayTime = ClockNow();
    // This flag is static and outlives a scene change; left raised, it would make Save return
    // early on the new island.
    IsClearPrefs = false;
    // A missing spawner leaves level null, so the later steps that use it test for that.
    level = spawner ? spawner->currentLevel : nullptr;

    if (level) {
        level->OpenFirstFloors();
        if (birdsController && (!level->birdsPoints.Perch.empty() || !level->birdsPoints.Ground.empty()))
            birdsController->SetPoints(level->birdsPoints);
    }

    Feedback<SkinBonuses>::Get().Init(this, [this] { UpdateTankCapacity(); });

    if (level) {
        if (SaveDataManager::HasLevelData()) {
            // The current position is copied as the fallback spawn. It has to be read before the
            // level data is loaded, while it is still the scene's own.
            if (PlayerController* player = PlayerController::Instance())
                StartCoroutine(KeepCharacterOnGround(player, player->transform()->position()));
            LevelLoader::LoadDataToLevel(*level, SaveDataManager::GetLevelData());
        } else {
            // A new island: the idle tower of the last one is not carried over.
            LevelIdleIncoming = 0;
            IdleOpen = false;
            for (const auto& floor : level->PartOfFloor)
                for (const auto& piece : floor.Ground)
                    if (piece) piece->Randomize();
            if (level->ChestSpawner) level->ChestSpawner->InitializedChest();
        }
    }

    // True takes the restore path: upgrades are loaded first, then OpenNewFloor runs
    // GameFloorLevel times, so 3 gives three calls and 0 gives none. The other path zeroes the
    // levels, which are static and could still hold values from an earlier scene.
    if (SaveDataManager::IsFirstGameStarted()) {
        CharacterUpgradeLoader::LoadDataCharacter(SaveDataManager::GetSaveGameData().CharacterUpgrade());
        for (int i = 0; i < GameFloorLevel; ++i) LiftController::OpenNewFloor();
        Feedback<EconomyEffects>::Get().ScaleBalonToUpgrade();
    } else {
        GameFloorLevel = GameBalonLevel = GamePickLevel = 0;
        if (level && level->TankIncome) level->TankIncome->SetActive(false);
    }

    if (level && !level->lifts.empty()) LiftController::FindSelectLiftFloor();

    const bool android = engine::Application::platform() == engine::RuntimePlatform::Android;
    engine::Application::SetTargetFrameRate(android ? 60 : 120);
    engine::Application::SetVSyncCount(0);

    // The lookup has to follow the branch above, which can change GamePickLevel; done earlier, it
    // could use an old level.
    if (GroundDetector* detector = MinerGround::Detector())
        detector->damage = GameSettings::GetPick(GamePickLevel).ProductionUpgrade;

    // With a buff variant on, a false result from UpdateBag means the capacity is computed here.
    // With neither on, the plain table value is stored, which is also what UpdateTankCapacity
    // would give.
    if (ABSettings::IsBuffsV1() || ABSettings::IsBuffsV2()) {
        if (!Feedback<SkinBonuses>::Get().UpdateBag()) UpdateTankCapacity();
    } else {
        InventoryController::maxOilTankValue = GameSettings::GetBalon(GameBalonLevel).ProductionUpgrade;
    }

    PlayTimeEvents::StartOnce();
    Feedback<AnalyticsEvents>::Get().Design("level_start_" + std::to_string(SaveDataManager::GetSaveGameData().indexLevel));
}

// The bonus is a fraction added to the table value: 200 with a CapacityBag bonus of 0.25 gives 200
// + 200 * 0.25 = 250. If both variants are on, V1 decides.
void GameController::UpdateTankCapacity() {
    const double p = GameSettings::GetBalon(GameBalonLevel).ProductionUpgrade;
    double capacity = p;
    if (ABSettings::IsBuffsV1())
        capacity = p + p * Feedback<SkinBonuses>::Get().Outfit(SkinBuff::CapacityBag);
    else if (ABSettings::IsBuffsV2())
        capacity = p + p * Feedback<SkinBonuses>::Get().Part(SkinBuff::CapacityBag);
    InventoryController::maxOilTankValue = capacity;
}

void GameController::Start() {
    StartCoroutine(SaveLoop());
    InventoryController::RecalculatedOilValue();
}

// The wait comes before the save, so the loop writes nothing in its first 120 seconds.
engine::Routine GameController::SaveLoop() {
    for (;;) {
        co_await engine::WaitForSeconds{120.0f};
        Save();
    }
}

// The event is static and can outlive this object, while the listener captures it. The id is kept
// so that OnDisable removes exactly this listener; left in place, it could be called on a
// destroyed controller.
void GameController::OnEnable() {
    marketsListener = _onStateMarkets.AddListener(this, [this](bool state) { OnMarkets(state); });
}

void GameController::OnDisable() { _onStateMarkets.RemoveListener(marketsListener); }

void GameController::OnMarkets(bool state) {
    for (const auto& market : _baseMarkets)
        if (market) market->SetActive(state);
}

// Callers need no controller of their own: an enabled one hears the event and passes the state to
// OnMarkets.
void GameController::CallOnUpdateStateMarkets(bool state) { _onStateMarkets.Invoke(state); }

int GameController::TakePlaySeconds() {
    // A start later than the present reading counts as zero, and the cap on the next line keeps
    // the final cast within int.
    const double elapsed = std::max(0.0, ClockNow() - startPlayTime);
    const double whole = std::floor(std::min(elapsed, double(std::numeric_limits<int>::max())));
    // The fraction stays on the clock for the next save.
    startPlayTime += whole;
    return static_cast<int>(whole);
}

// Reads the clock without moving it, so it can be called freely between saves: 600 seconds stored
// and 12.7 running give 612.7.
double GameController::PlayedSecondsNow() const {
    return SaveDataManager::AllPlayTime() + std::max(0.0, ClockNow() - startPlayTime);
}

void GameController::Save() {
    // EndLevel relies on isSkipLevel here: a save triggered while the next scene loads would
    // otherwise write the finished island over the new record.
    if (IsClearPrefs || isSkipLevel) return;
    // Sale money still on its way is paid in first, so the saved stores hold it.
    Feedback<EconomyEffects>::Get().PayFlyingMoney();
    // This is a reference to the cached data, so the changes to history below alter the cache as
    // well as the new record.
    SaveData& cached = SaveDataManager::GetSaveGameData();
    ::RandomLevelData& history = cached.RandomLevelData ? *cached.RandomLevelData : cached.RandomLevelData.emplace();
    history.isEndLevel = false;
    history.twoLastLevels = LevelSpawner::twoLastLevelIndexes;

    // The record starts from defaults and is filled field by field. A field added to SaveData has
    // to be copied here and considered in EndLevel, or it is stored with its default.
    SaveData record;
    record.currency = CharacterCurrencyLoader::GetDataCharacter();
    record.characterUpgrade = CharacterUpgradeLoader::GetDataCharacter();
    record.isOpenDebug = cached.isOpenDebug;
    record.indexLevel = cached.indexLevel;
    record.lastQuit = SaveDataManager::NowText();
    record.RandomLevelData = history;
    const int seconds = TakePlaySeconds();
    // The three records go in one transaction: a crash keeps all of the last save or none of it.
    const engine::PlayerPrefs::Batch batch;
    // The batch object lives until the function returns, so the writes from here down belong to
    // it. Without a level only the level record is left out.
    SaveDataManager::SetNewGameData(record);
    SaveDataManager::AddNewTime(seconds);
    if (level) SaveDataManager::SetNewLevelData(LevelLoader::GetDataFromLevelToSave(*level));
}

void GameController::SaveNow() {
    if (GameController* c = Instance()) c->Save();
}

// Pause and focus loss can both arrive for one switch to the background. The second save then adds
// only the whole seconds since the first, because TakePlaySeconds has moved the clock.
void GameController::OnApplicationPause(bool paused) {
    if (paused)
        Save();
    else
        startPlayTime = ClockNow();  // time in the background is not play time
}

void GameController::OnApplicationFocus(bool focused) {
    if (!focused)
        Save();
    else
        startPlayTime = ClockNow();
}

void GameController::OnApplicationQuit() { Save(); }

void GameController::PlayerBase(bool cameraAnimation) {
    GameController* c = Instance();
    // Repeated calls end here, so the save, camera change and sound happen only on a real change
    // of mode.
    if (!c || c->currentGameType == ::GameType::Base) return;
    c->currentGameType = ::GameType::Base;
    c->Save();
    if (CameraFollow* camera = CameraFollow::Instance()) camera->ChangeTypeCamera(cameraAnimation);
    Feedback<SoundCues>::Get().Play(SoundCue::PlayerBase);
    // The assignment replaces the whole set of constraints, which also releases the Z lock set by
    // PlayerMine.
    if (engine::Rigidbody* body = PlayerController::Rigidbody()) body->constraints = engine::RigidbodyConstraints::FreezeRotation;
    EventsPet::CallOnUpdateMoveInMine(false);
    ChangeBaseCamera();
    c->StopAllCoroutines();
}

void GameController::PlayerMine(bool changeCamera, bool restored) {
    GameController* c = Instance();
    if (!c || c->currentGameType == ::GameType::Mine) return;
    c->currentGameType = ::GameType::Mine;
    if (CameraFollow* camera = CameraFollow::Instance()) camera->ChangeTypeCamera(true);
    Feedback<SoundCues>::Get().Play(SoundCue::PlayerMine);
    // Locking Z keeps the body in one plane while it is in the mine.
    if (engine::Rigidbody* body = PlayerController::Rigidbody())
        body->constraints = engine::RigidbodyConstraints::FreezeRotation | engine::RigidbodyConstraints::FreezePositionZ;
    EventsPet::CallOnUpdateMoveInMine(true);
    // Both delayed steps depend on this setting. With changeCamera false, the far camera and sky
    // follow two seconds later; with it true, this method leaves them alone.
    if (ABSettings::IsOptimizationGame()) {
        if (!restored) c->StartCoroutine(c->DelayedMineQuest());
        if (!changeCamera) c->StartCoroutine(c->DelayedMineCamera());
    }
}

engine::Routine GameController::DelayedMineQuest() {
    co_await engine::WaitForSeconds{3.0f};
    TellQuestDeed(QuestSlot::Simple, TypeQuest::GetDownMine);
}

engine::Routine GameController::DelayedMineCamera() {
    co_await engine::WaitForSeconds{2.0f};
    ChangeMineCamera();
}

namespace {

// The sky goes to its base or mine anchor.
void MoveSky(::GameType type) {
    const GameController* c = GameController::Instance();
    if (!c || !c->_gradientSkyObject) return;
    Feedback<IslandShell>::Get().PlaceSky(*c->_gradientSkyObject, type);
}

}  // namespace

// The sky moves even when there is no camera; with the setting off, neither changes.
void GameController::ChangeBaseCamera() {
    if (!ABSettings::IsOptimizationGame()) return;
    if (CameraFollow* camera = CameraFollow::Instance()) camera->ChangeFarCamera(::GameType::Base);
    MoveSky(::GameType::Base);
}

void GameController::ChangeMineCamera() {
    if (!ABSettings::IsOptimizationGame()) return;
    if (CameraFollow* camera = CameraFollow::Instance()) camera->ChangeFarCamera(::GameType::Mine);
    MoveSky(::GameType::Mine);
}

void GameController::OnLevelEnd() {
    if (GameController* c = Instance()) c->EndLevel();
}

void GameController::EndLevel() {
    // A second call (the dock's skip, a tap as the ship lands, the developer menu) changes nothing.
    if (levelEnded) return;
    levelEnded = true;
    isSkipLevel = true;
    Feedback<EconomyEffects>::Get().PayFlyingMoney();
    // The finished island's floors join the running total before the currency record is read
    // below.
    if (level) CountFloor += level->CountFloor;
    const ::RandomLevelData history = ::RandomLevelData::GetNewObject(true);
    const int seconds = TakePlaySeconds();
    TellQuestDeed(QuestSlot::Simple, TypeQuest::NextLevel);

    SaveData& cached = SaveDataManager::GetSaveGameData();
    // A negative stored index counts as 0. With the night level on, 0 leads to 1, 1 to 3, and
    // later islands follow one by one. With it off, 0 leads straight to 2, so index 1 is passed
    // over.
    const int index = std::max(0, cached.indexLevel);
    const bool night = ABSettings::IsNightLevel();
    int step = 1;
    if (index == 0) step = night ? 1 : 2;
    else if (index == 1 && night) step = 2;
    const int next = index + step;

    EventManager::ClearAllActions();
    SaveData record;
    record.indexLevel = next;
    record.currency = CharacterCurrencyLoader::GetDataCharacter();
    record.lastQuit = SaveDataManager::NowText();
    record.isOpenDebug = cached.isOpenDebug;
    // Currency carries over as it stands, but the upgrades come from GetDataToNewLevel, not from
    // the current ones that Save stores.
    record.characterUpgrade = CharacterUpgrade::GetDataToNewLevel();
    record.RandomLevelData = history;
    {
        // One transaction: a crash either leaves the finished island as it was or the next one ready.
        const engine::PlayerPrefs::Batch batch;
        // The enclosing braces end the batch before the next scene is chosen and loaded.
        SaveDataManager::AddNewTime(seconds);
        SaveDataManager::ClearLevelPrefs();
        SaveDataManager::SetNewGameData(record);
        engine::PlayerPrefs::DeleteKey("mapTexture");
        engine::PlayerPrefs::DeleteKey("itemsMapTag");
        engine::PlayerPrefs::DeleteKey("AB_weapon");
    }
    engine::Log::Info("CURRENT INDEX " + std::to_string(next));

    EventsJsonSaver::CallOnSave();

    const int scene = LevelSpawner::GetIndexSpawnLevel();
    // Same text as the earlier log line, but this number is the scene index, not the island index.
    engine::Log::Info("CURRENT INDEX " + std::to_string(scene));
    engine::SceneManager::LoadScene(scene);
    Feedback<AnalyticsEvents>::Get().Design("level_completed_" + std::to_string(next));
}

// Health continues across islands: floor 3 with 10 floors already counted in the save looks up
// index 13.
int GameController::GetHealthShardOnAFloor(int floorNumber) {
    return GameSettings::StartHealthGround(floorNumber + SaveDataManager::GetSaveGameData().Currency().countFloors);
}

// Null without a controller or a level, which the cost queries below turn into zero.
LevelController* GameController::Level() {
    const GameController* c = Instance();
    return c ? c->level.get() : nullptr;
}
LevelSpawner* GameController::Spawner() {
    const GameController* c = Instance();
    return c ? c->spawner.get() : nullptr;
}
float GameController::GetLevelOilPercent() {
    const LevelController* l = Level();
    return l ? l->GetPercentFromOil() : 0.0f;
}
double GameController::CostInOpenedFloors() {
    const LevelController* l = Level();
    return l ? l->GetCostOpenedFloor() : 0.0;
}
double GameController::CostInOnlyOpenFloors() {
    const LevelController* l = Level();
    return l ? l->GetCostOnlyOpenFloor() : 0.0;
}
double GameController::CostInOnlyPreviousOpenFloor() {
    const LevelController* l = Level();
    return l ? l->GetCostOnlyPreviousOpenFloor() : 0.0;
}
double GameController::CostAllFloors() {
    const LevelController* l = Level();
    return l ? l->GetAllLevelMoney() : 0.0;
}
// Finds the floor owning the ground piece nearest to the position and returns that floor's cost.
// With the closest pieces 4 units away on floor 1 and 2.5 on floor 2, floor 2 is used. No pieces
// at all gives zero.
double GameController::CostInCurrentFloors(engine::Vector3 position) {
    const LevelController* l = Level();
    if (!l) return 0;
    int best = -1;
    float bestDistance = std::numeric_limits<float>::infinity();
    for (int f = 0; f < l->FloorCount(); ++f)
        for (const auto& piece : l->PartOfFloor[f].Ground) {
            if (!piece) continue;
            const float d = engine::Vector3::Distance(piece->transform()->position(), position);
            // The strict comparison lets the lower floor win a tie.
            if (d < bestDistance) {
                bestDistance = d;
                best = f;
            }
        }
    return best < 0 ? 0.0 : l->GetCostOnlyOpenFloor(best);
}
