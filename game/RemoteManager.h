#pragma once
#include "engine/services/RemoteConfig.h"
#include "toolkit/Singleton.h"

// Fetches the remote configuration and reports where its values came from; no value is read.
class RemoteManager : public Singleton<RemoteManager> {
public:
    void Awake() override;
    static void OnFetchCompleted(engine::ConfigOrigin origin);
};
