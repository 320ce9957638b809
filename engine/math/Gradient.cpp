/*
 * Normalises and samples two independent key lists, one for colour and one for alpha. SetKeys
 * passes both lists through Prepare, which leaves them non-empty, sorted and within [0, 1]; Sample
 * depends on that and does not check again. The Mix and ValueOf overloads let the same templates
 * serve both key types.
 */
#include "engine/math/Gradient.h"

#include <algorithm>
#include <string>
#include <type_traits>

#include "engine/core/Log.h"

namespace engine {
namespace {

Color Mix(const Color& a, const Color& b, float t) {
    return Color::LerpUnclamped(a, b, t);
}
float Mix(float a, float b, float t) {
    return Mathf::LerpUnclamped(a, b, t);
}
const Color& ValueOf(const GradientColorKey& k) {
    return k.color;
}
float ValueOf(const GradientAlphaKey& k) {
    return k.alpha;
}

template <typename Key>
void Prepare(std::vector<Key>& keys, const Key& fallback, const char* what) {
    if (keys.size() > Gradient::kMaxKeys) {
        Log::Warning(std::string("Gradient::SetKeys: ") + std::to_string(keys.size()) + " " + what +
                     " keys, keeping the first " + std::to_string(Gradient::kMaxKeys));
        // Cuts in the caller's order, before sorting, so the dropped keys are not necessarily the
        // latest ones.
        keys.resize(Gradient::kMaxKeys);
    }
    if (keys.empty()) keys.push_back(fallback);
    for (Key& k : keys) k.time = Mathf::Clamp01(k.time);
    // Keys that share a time, including those made equal by clamping, stay in the order supplied.
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

template <typename Key>
auto Sample(const std::vector<Key>& keys, GradientMode mode, float t) {
    using Value = std::decay_t<decltype(ValueOf(keys.front()))>;
    if (t <= keys.front().time) return Value(ValueOf(keys.front()));
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t > keys[i].time) continue;
        // With keys at 0.2 and 0.6, t = 0.3 returns the 0.6 key's value here, while Blend mixes
        // with f = 0.25.
        if (mode == GradientMode::Fixed) return Value(ValueOf(keys[i]));
        const float span = keys[i].time - keys[i - 1].time;
        const float f = span > 0.0f ? (t - keys[i - 1].time) / span : 1.0f;
        return Value(Mix(ValueOf(keys[i - 1]), ValueOf(keys[i]), f));
    }
    return Value(ValueOf(keys.back()));
}

}  // namespace

Gradient::Gradient()
    : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}}, alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

void Gradient::SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
    Prepare(colorKeys, GradientColorKey{Color::white(), 0.0f}, "colour");
    Prepare(alphaKeys, GradientAlphaKey{1.0f, 0.0f}, "alpha");
    colorKeys_ = std::move(colorKeys);
    alphaKeys_ = std::move(alphaKeys);
}

Color Gradient::Evaluate(float time) const {
    const float t = Mathf::Clamp01(time);
    Color c = Sample(colorKeys_, mode, t);
    // Replaces whatever alpha the colour keys carried.
    c.a = Sample(alphaKeys_, mode, t);
    return c;
}

}  // namespace engine
