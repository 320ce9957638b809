#pragma once
#include <string>

#include "engine/core/Component.h"

namespace engine {

// Shows the translation of `key` in the Text on the same object, and again whenever the language
// changes while enabled.
class LocalizedText : public Behaviour {
public:
    std::string key;

    void Refresh();
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t listener_ = 0;
};

}  // namespace engine
