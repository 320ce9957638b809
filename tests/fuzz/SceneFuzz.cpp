// A scene or prefab document loaded with every game type the shipped islands use, then run for a few
// frames so its objects wake, start and update. Templates and assets resolve in the shipped content.
#include "FuzzSupport.h"
#include "engine/core/JsonText.h"
#include "engine/core/World.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz_support::QuietLog();
    engine::AssetDatabase::SetContentRoot(ISLE_CONTENT_DIR);
    std::string error;
    const auto document = engine::ParseJson(fuzz_support::Text(data, size), error);
    if (!document) return 0;
    {
        engine::World world;
        if (engine::SceneManager::LoadSceneFromDocument(*document, "fuzz", 1, engine::LoadSceneMode::Single, error))
            for (int frame = 0; frame < 5; ++frame) world.Tick(1.0f / 60.0f);
    }
    engine::AssetDatabase::ClearAll();
    engine::SceneManager::sceneLoaded().Clear();
    engine::SceneManager::sceneUnloaded().Clear();
    return 0;
}
