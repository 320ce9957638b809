#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/GameType.h"

class LevelController;
class LevelSpawner;
class BirdsController;

// Runs one island: restore or layout, upgrades, saves, the base/mine switch and the island's end.
class GameController : public engine::Behaviour {
public:
    engine::Ptr<LevelSpawner> spawner;
    engine::Ptr<LevelController> level;
    ::GameType currentGameType = ::GameType::Base;
    engine::Ptr<BirdsController> birdsController;
    engine::Ptr<engine::GameObject> _gradientSkyObject;
    std::vector<engine::Ptr<engine::GameObject>> _baseMarkets;
    // Start of the play clock, in unscaled seconds of the run.
    double startPlayTime = 0;
    bool isSkipLevel = false;

    // Reset by ProcessState::Reset (shell/ProcessState.cpp): add new statics there.
    static inline int GameFloorLevel = 0;
    static inline int GameBalonLevel = 0;
    static inline int GamePickLevel = 0;
    static inline int CountFloor = 0;
    static inline int LevelIdleIncoming = 0;
    static inline bool IdleOpen = false;
    static inline bool IsClearPrefs = false;
    static inline engine::Event<bool> _onStateMarkets;

    static GameController* Instance() { return instance.get(); }
    static ::GameType GameType();
    static void PlayerBase(bool cameraAnimation);
    // `restored`: the saved state put the character back in the mine; no quest counts it as a descent.
    static void PlayerMine(bool changeCamera, bool restored = false);
    static void ChangeBaseCamera();
    static void ChangeMineCamera();
    static void CallOnUpdateStateMarkets(bool state);
    static void OnLevelEnd();
    static int GetHealthShardOnAFloor(int floorNumber);
    static LevelController* Level();
    static LevelSpawner* Spawner();
    static float GetLevelOilPercent();
    static double CostInOpenedFloors();
    static double CostInOnlyOpenFloors();
    static double CostInOnlyPreviousOpenFloor();
    static double CostAllFloors();
    static double CostInCurrentFloors(engine::Vector3 position);

    // The full save; skipped during an island's end or a developer reset.
    void Save();
    // Saves at once after a deed the player must not lose (a purchase); nothing without a controller.
    static void SaveNow();
    // Whole seconds played since the play clock started; the clock keeps the fraction.
    int TakePlaySeconds();
    // Total play time including the running clock.
    double PlayedSecondsNow() const;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnApplicationQuit() override;

private:
    engine::Routine SaveLoop();
    engine::Routine DelayedMineQuest();
    engine::Routine DelayedMineCamera();
    void UpdateTankCapacity();
    void OnMarkets(bool state);
    void EndLevel();

    static inline engine::Ptr<GameController> instance;
    engine::ListenerId marketsListener = 0;
    bool levelEnded = false;
};
