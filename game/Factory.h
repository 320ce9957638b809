#pragma once
#include "engine/math/Vector3.h"
#include "engine/scene/SettingsAsset.h"

// Base of the factories: the settings of a kind and a new copy of it at a place.
template <class T, class TKind, class TConfig>
class Factory : public engine::SettingsAsset {
public:
    // None for a kind without settings.
    virtual TConfig* GetConfig(TKind kind) const = 0;
    // None (logged) when the kind cannot be made.
    virtual T* Spawn(TKind kind, engine::Vector3 position) = 0;
};
