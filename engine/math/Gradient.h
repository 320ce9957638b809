#pragma once
#include <cstddef>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

// Blend interpolates between keys; Fixed holds each key's value back to the previous key.
enum class GradientMode { Blend, Fixed };

// Colour over [0, 1], colour and alpha keyed separately. The default is opaque white.
class Gradient {
public:
    static constexpr std::size_t kMaxKeys = 8;

    GradientMode mode = GradientMode::Blend;

    Gradient();

    // Keys are sorted by time and their times clamped to [0, 1]. Lists over kMaxKeys are cut (logged);
    // an empty list means white / opaque.
    void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    Color Evaluate(float time) const;

private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
