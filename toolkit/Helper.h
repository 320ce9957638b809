#pragma once
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/Texture2D.h"

// Amount and time texts, texture storage in the key-value store and small object helpers.
class Helper {
public:
    struct MoneyFormat {
        int pow = 0;
        std::string extraS;
    };
    static const std::array<MoneyFormat, 48>& moneyFormats();

    // Whole number up to 100000; above it one decimal and a suffix (150.0k, 2.5M, 3.0aa ... 10.0RR).
    static std::string ToShortView(double value);
    // The whole-number text comes from the float; comparison and division are in double precision.
    static std::string ToShortView(float value);
    // "mm:ss" from whole seconds; no hours field.
    static std::string ToTimeFormat(double seconds);

    // PNG as Base64 text under the key.
    static void SaveTexture(const std::string& key, const engine::Texture2D& texture);
    // Null when the key is missing or empty, or its text is not a Base64 PNG.
    static std::unique_ptr<engine::Texture2D> LoadTexture(const std::string& key);

    static double DoubleLerp(double a, double b, float t);
    static int ValidateIndex(int value, int maxValue);
    // The millisecond part (0 to 999) of the local clock: the choices that need no generator.
    static int ClockMillisecond();
    // "b/a/" for b under a under a top object; "" for a top object.
    static std::string GetParentNames(const engine::GameObject* object);

    // Adds a component of the original's run-time class to destination and copies its designer fields.
    template <class T>
    static T* CopyComponent(const T* original, engine::GameObject* destination) {
        return dynamic_cast<T*>(CopyComponentUntyped(original, destination));
    }
    // The requested component of the first direct child whose tag matches; null when that child lacks one.
    template <class T>
    static T* FindComponentInChildWithTag(const engine::GameObject* parent, std::string_view tag) {
        engine::GameObject* child = FirstChildWithTag(parent, tag);
        return child ? child->GetComponent<T>() : nullptr;
    }

    // Decimal rounding (halves away from zero) of the value read to `significant` digits.
    static std::string FormatFixed(double value, int significant, int decimals);

private:
    static engine::Component* CopyComponentUntyped(const engine::Component* original, engine::GameObject* destination);
    static engine::GameObject* FirstChildWithTag(const engine::GameObject* parent, std::string_view tag);
};
