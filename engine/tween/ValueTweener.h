#pragma once
#include <cmath>
#include <functional>
#include <utility>

#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/tween/TweenCore.h"

namespace engine {

// How a tweened value blends and adds. Lerp is unclamped: overshooting eases and incremental loops
// (which render at loop + fraction) extend the line from start through end.
template <class T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
    static float Lerp(float a, float b, double t) { return static_cast<float>(a + (b - a) * t); }
    static float Add(float a, float b) { return a + b; }
};
template <>
struct TweenValueTraits<double> {
    static double Lerp(double a, double b, double t) { return a + (b - a) * t; }
    static double Add(double a, double b) { return a + b; }
};
// Integers round to the nearest whole number (halves to even).
template <>
struct TweenValueTraits<int> {
    static int Lerp(int a, int b, double t) {
        return static_cast<int>(std::nearbyint(a + (static_cast<double>(b) - a) * t));
    }
    static int Add(int a, int b) { return a + b; }
};
template <>
struct TweenValueTraits<Vector2> {
    static Vector2 Lerp(Vector2 a, Vector2 b, double t) { return Vector2::LerpUnclamped(a, b, static_cast<float>(t)); }
    static Vector2 Add(Vector2 a, Vector2 b) { return a + b; }
};
template <>
struct TweenValueTraits<Vector3> {
    static Vector3 Lerp(Vector3 a, Vector3 b, double t) { return Vector3::LerpUnclamped(a, b, static_cast<float>(t)); }
    static Vector3 Add(Vector3 a, Vector3 b) { return a + b; }
};
template <>
struct TweenValueTraits<Vector4> {
    static Vector4 Lerp(Vector4 a, Vector4 b, double t) { return Vector4::LerpUnclamped(a, b, static_cast<float>(t)); }
    static Vector4 Add(Vector4 a, Vector4 b) { return a + b; }
};
template <>
struct TweenValueTraits<Color> {
    static Color Lerp(Color a, Color b, double t) { return Color::LerpUnclamped(a, b, static_cast<float>(t)); }
    static Color Add(Color a, Color b) { return a + b; }
};
// Rotations blend spherically; a relative end is applied after the start rotation.
template <>
struct TweenValueTraits<Quaternion> {
    static Quaternion Lerp(Quaternion a, Quaternion b, double t) {
        return Quaternion::SlerpUnclamped(a, b, static_cast<float>(t));
    }
    static Quaternion Add(Quaternion a, Quaternion b) { return b * a; }
};

namespace detail {

// A tween of any value through a getter and a setter.
template <class T>
class ValueTweener final : public TweenCore {
public:
    using Traits = TweenValueTraits<T>;

    ValueTweener(std::function<T()> getter, std::function<void(T)> setter, T end, float seconds)
        : getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {
        duration = seconds;
    }

    bool MakeFrom(bool relativeFrom) override {
        if (started || fromSet_) return false;
        const T current = getter_();
        start_ = relativeFrom ? Traits::Add(current, end_) : end_;
        end_ = current;
        fromSet_ = true;
        setter_(start_);
        return true;
    }

    // New end (and duration when >= 0); rewinds, taking the current value as start when snapping.
    void ChangeEndValue(T end, bool snapStartValue, float newDuration) {
        end_ = end;
        if (newDuration >= 0.0f) duration = newDuration;
        if (!started) return;
        if (snapStartValue) start_ = getter_();
        time = delay;
        position = 0.0;
        completeFired = false;
        setter_(start_);
    }

    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        if (fromSet_) return;
        start_ = getter_();
        if (relative) end_ = Traits::Add(start_, end_);
    }
    void Apply(double amount) override { setter_(Traits::Lerp(start_, end_, amount)); }

private:
    std::function<T()> getter_;
    std::function<void(T)> setter_;
    T start_{};
    T end_;
    bool fromSet_ = false;
};

}  // namespace detail
}  // namespace engine
