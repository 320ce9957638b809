/*
 * Wraps one flag in static accessors: with no instance it reads false and a write is silently
 * dropped.
 */
#pragma once
#include "toolkit/Singleton.h"

// The loader splash's one flag.
class ABSettingForScreen : public Singleton<ABSettingForScreen> {
public:
    bool _isChangeScreen = false;

    static bool IsChangeScreen() {
        const auto* s = Instance();
        return s && s->_isChangeScreen;
    }
    static void SetIsChangeScreen(bool value) {
        if (auto* s = Instance()) s->_isChangeScreen = value;
    }
};
