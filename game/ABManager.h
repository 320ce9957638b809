/*
 * Declares the singleton that maps a cohort name to its preset.
 */
#pragma once
#include <string>
#include <vector>

#include "game/ABVersion.h"
#include "toolkit/Singleton.h"

// Applies the player's cohort preset when created.
class ABManager : public Singleton<ABManager> {
public:
    std::vector<engine::Ptr<ABVersion>> ABVersions;
    // PlayerPrefs keys; renaming one makes values saved under the old name unreachable.
    const std::string abVersionPath = "ABVersion";
    const std::string appVersionPath = "AppVersion";

    void Awake() override;

private:
    void SelectByCohort();
    ABVersion* Find(const std::string& version) const;
};
