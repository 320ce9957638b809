/*
 * Logs the state of a run while it plays. Attach puts the behaviour on its own object, Update adds
 * up unscaled frame time and logs when a new minute begins, and the quit handler logs a last line
 * and the path of the store. StatusLine reads the game's static state directly, so it needs no
 * RunReport instance.
 */
#include "app/RunReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/store/PlayerPrefs.h"
#include "game/GameController.h"
#include "game/InventoryController.h"
#include "game/LevelSpawner.h"
#include "game/SaveDataManager.h"

ISLE_TYPE(RunReport) { type.Base<engine::Behaviour>(); }

void RunReport::Attach() {
    engine::GameObject* host = engine::GameObject::Create("RunReport");
    host->AddComponent<RunReport>();
    engine::Object::DontDestroyOnLoad(host);
}

std::string RunReport::StatusLine(double seconds) {
    // Rounds to whole seconds before splitting, so 59.6 gives 60 and prints as "1:00", never
    // "0:60".
    const long total = std::lround(std::max(0.0, seconds));
    char line[200];
    std::snprintf(line, sizeof line, "%ld:%02ld island %d money %.0f oil %.0f gems %.0f pick %d tank %d", total / 60,
                  total % 60, LevelSpawner::IslandLabel(SaveDataManager::GetSaveGameData().indexLevel), InventoryController::Money.Value(),
                  InventoryController::GetOilValue(), InventoryController::CountGems(), GameController::GamePickLevel,
                  GameController::GameBalonLevel);
    return line;
}

void RunReport::Start() { elapsed = 0; }

void RunReport::Update() {
    elapsed += engine::Time::unscaledDeltaTime();
    const int minute = static_cast<int>(elapsed / 60.0);
    // reported starts at -1, so minute 0 is logged on the first update. A frame that jumps over
    // several minutes logs just the latest one.
    if (minute <= reported) return;
    reported = minute;
    engine::Log::Info(StatusLine(minute * 60.0));
}

void RunReport::OnApplicationQuit() {
    engine::Log::Info(StatusLine(elapsed) + " (end)");
    const auto store = std::filesystem::path(engine::Application::persistentDataPath()) / engine::PlayerPrefs::kFileName;
    engine::Log::Info("Progress saved in " + store.string());
}
