#pragma once
#include "toolkit/Singleton.h"

// Fetches the remote configuration and reports where its values came from; no value is read.
class RemoteManager : public Singleton<RemoteManager> {
public:
    enum class ConfigOrigin { Default, Cached, Remote };

    void Awake() override;
    static void OnFetchCompleted(ConfigOrigin origin);
};
