/*
 * Puts the engine's process-wide statics back to their starting values in one fixed sequence, so a
 * later world in the same process does not inherit settings, listeners or assets from an earlier
 * one.
 */
#include "engine/core/EngineState.h"

#include <random>

#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/TypeMatch.h"
#include "engine/core/Time.h"
#include "engine/core/WallClock.h"
#include "engine/input/Screen.h"
#include "engine/math/Random.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "engine/store/PlayerPrefs.h"
#include "engine/ui/DevMenu.h"

namespace engine {

void EngineState::Reset() {
    Screen::Reset();
    Time::Reset();
    WallClock::Reset();
    Log::SetDebug(false);
    TypeMatch::Reset();
    // A fresh seed from the system, so runs after a reset normally differ; GameHost seeds again
    // with a fixed number when an input script is played.
    Random::InitState(static_cast<int>(std::random_device{}()));
    PlayerPrefs::Close();
    Application::Reset();
    SceneManager::ClearRegistry();
    SceneManager::sceneLoaded().Clear();
    SceneManager::sceneUnloaded().Clear();
    AssetDatabase::ClearAll();
    AssetDatabase::SetContentRoot(ISLE_CONTENT_DIR);
    LayerMask::ResetNames();
    RenderSettings::Reset();
    RenderTexture::SetActive(nullptr);
    AudioListener::SetVolume(1.0f);
    AudioListener::SetPause(false);
    DevMenu::Clear();
    // Last, so lines logged by the steps above still reach the log file.
    Log::ResetOutput();
}

}  // namespace engine
