/*
 * Fills a daily-quest slot at Start, either from saved progress or by a new draw, and leaves the
 * choice of quest to the generator. A stored flag picks the path: it is set when a slot is
 * disabled, so a first run draws and later runs restore.
 */
#include "progression/ActiveQuest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/store/PlayerPrefs.h"
#include "progression/DailyQuest.h"
#include "progression/GeneratorQuest.h"

ISLE_TYPE(ActiveQuest) {
    type.Base<engine::Behaviour>()
        .Field("_generatorQuest", &ActiveQuest::_generatorQuest)
        .Field("typeActiveDailyQuest", &ActiveQuest::typeActiveDailyQuest)
        .Method("GenerateActiveQuest", &ActiveQuest::GenerateActiveQuest)
        .Method("RegenerateActiveQuest", &ActiveQuest::RegenerateActiveQuest);
}

void ActiveQuest::SetBool(const std::string& key, bool state) { engine::PlayerPrefs::SetInt(key, state ? 1 : 0); }

// Only a stored 1 reads as true.
bool ActiveQuest::GetBool(const std::string& key) { return engine::PlayerPrefs::GetInt(key) == 1; }

void ActiveQuest::Awake() {
    // Keeps an events object that already exists, along with its subscribers.
    if (!_eventsActiveQuest) _eventsActiveQuest = std::make_unique<::EventsActiveQuest>();
}

void ActiveQuest::Start() {
    // True means that a slot was disabled before, not that this is the first opening.
    const bool restore = GetBool(kFirstOpenKey);
    engine::Log::Info(std::string("FirstOpen: ") + (restore ? "True" : "False"));
    if (!_generatorQuest) {
        engine::Log::Warning("ActiveQuest: no quest generator on " + gameObject()->name());
        return;
    }
    if (restore) {
        // The generator puts the restored quest into _currentQuest, which is why it is tested
        // right after.
        _generatorQuest->SetActiveQuest(_currentQuest);
        if (_currentQuest) return;
        // The saved flags name no current quest (e.g. the quests file is gone): draw one, so the
        // slot always has a quest.
        engine::Log::Warning("ActiveQuest: no saved current quest on " + gameObject()->name() + "; drawing one");
    }
    GenerateActiveQuest();
}

void ActiveQuest::OnDisable() { SetBool(kFirstOpenKey, true); }

void ActiveQuest::GenerateActiveQuest() {
    if (_generatorQuest) _generatorQuest->Generate(_currentQuest);
}

void ActiveQuest::RegenerateActiveQuest() {
    if (_generatorQuest) _generatorQuest->Regenerate(_currentQuest);
    // Called after the new draw, so that subscribers reading the slot see the new quest.
    _eventsActiveQuest->CallOnUpdateQuest();
}
