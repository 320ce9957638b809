/*
 * Runs the preset matching the player's cohort on Awake and remembers the cohort and app version
 * in PlayerPrefs. A first run or a new app version selects by cohort; otherwise the stored choice
 * is replayed if it still matches.
 */
#include "game/ABManager.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/store/PlayerPrefs.h"
#include "game/FeedbackServices.h"

using engine::PlayerPrefs;

ISLE_TYPE(ABManager) { type.Base<engine::Behaviour>().Order(-100).Field("ABVersions", &ABManager::ABVersions); }

void ABManager::Awake() {
    const std::string appVersion = engine::Application::version();
    if (!PlayerPrefs::HasKey(abVersionPath) || PlayerPrefs::GetString(appVersionPath) != appVersion) {
        SelectByCohort();
    } else {
        const std::string stored = PlayerPrefs::GetString(abVersionPath);
        const auto cohort = Feedback<AnalyticsEvents>::Get().Cohort();
        // With no cohort reported, SelectByCohort returns at once, so the stored preset is not run
        // either.
        if (!cohort || stored != *cohort) {
            SelectByCohort();
        } else if (ABVersion* preset = Find(stored)) {
            preset->ExecuteAll();
        }
        PlayerPrefs::SetString(appVersionPath, appVersion);
    }
    PlayerPrefs::SetString(appVersionPath, appVersion);
}

void ABManager::SelectByCohort() {
    const auto cohort = Feedback<AnalyticsEvents>::Get().Cohort();
    if (!cohort) return;
    if (ABVersion* preset = Find(*cohort)) {
        PlayerPrefs::SetString(abVersionPath, preset->version);
        preset->ExecuteAll();
    }
    // Stored even when no preset matches, so a cohort without a preset still counts as chosen.
    PlayerPrefs::SetString(abVersionPath, *cohort);
    PlayerPrefs::SetString(appVersionPath, engine::Application::version());
}

// Null entries are skipped, and the first of several equal versions wins.
ABVersion* ABManager::Find(const std::string& version) const {
    for (const auto& preset : ABVersions)
        if (preset && preset->version == version) return preset.get();
    return nullptr;
}
