#pragma once
#include <string>

#include "engine/core/Object.h"

namespace engine {

// Base of designer data assets (balance tables, tuning). Loaded once per run, shared by scenes.
class SettingsAsset : public Object {
public:
    // Called once after the asset's fields were read.
    virtual void OnLoaded() {}
    const std::string& assetPath() const { return assetPath_; }
    void SetAssetPath(std::string path) { assetPath_ = std::move(path); }

private:
    std::string assetPath_;
};

}  // namespace engine
