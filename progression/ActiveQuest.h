/*
 * Declares a slot that holds one quest, asks a GeneratorQuest to choose it and announces redraws
 * through an events object it owns. Start decides between restoring and drawing.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "progression/EventsActiveQuest.h"
#include "progression/TypeActiveDailyQuest.h"

class DailyQuest;
class GeneratorQuest;

// One daily-quest slot: its current quest, drawn from its generator's candidates.
class ActiveQuest : public engine::Behaviour {
public:
    // One key for all slots, so disabling one of them makes later starts of every slot try to
    // restore.
    static constexpr const char* kFirstOpenKey = "FirstOpen";

    engine::Ptr<DailyQuest> _currentQuest;
    engine::Ptr<GeneratorQuest> _generatorQuest;
    ::TypeActiveDailyQuest typeActiveDailyQuest = ::TypeActiveDailyQuest::Simple;

    // Null until Start or a generate call has filled the slot.
    DailyQuest* CurrentQuest() const { return _currentQuest.get(); }
    ::TypeActiveDailyQuest TypeActiveDailyQuest() const { return typeActiveDailyQuest; }
    ::EventsActiveQuest& EventsActiveQuest() { return *_eventsActiveQuest; }

    void GenerateActiveQuest();
    // Draws anew and tells the subscribers.
    void RegenerateActiveQuest();

    static void SetBool(const std::string& key, bool state);
    static bool GetBool(const std::string& key);

    void Awake() override;
    void Start() override;
    void OnDisable() override;

private:
    // Created with the object, so the accessor can dereference it even before Awake.
    std::unique_ptr<::EventsActiveQuest> _eventsActiveQuest = std::make_unique<::EventsActiveQuest>();
};
