#pragma once
// Designer-field codecs for curves and gradients.
//   AnimationCurve: {"keys": [[time, value, inTangent, outTangent] | {"time":..,"value":..,"inTangent":..,
//                   "outTangent":..,"inWeight":..,"outWeight":..,"weightedMode":0..3}, ...],
//                   "preWrapMode": 0..3, "postWrapMode": 0..3}; a bare key array also reads.
//                   Infinite tangents (steps) are written as "Infinity" / "-Infinity".
//   Gradient: {"mode": 0 blend | 1 fixed, "colorKeys": [{"color": [r,g,b], "time": t}, ...],
//              "alphaKeys": [{"alpha": a, "time": t}, ...]}
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {

template <>
struct FieldCodec<AnimationCurve> {
    static bool Read(const Json& j, AnimationCurve& v, LoadContext& ctx, std::string& error);
    static Json Write(const AnimationCurve& v, SaveContext& ctx);
};

template <>
struct FieldCodec<Gradient> {
    static bool Read(const Json& j, Gradient& v, LoadContext& ctx, std::string& error);
    static Json Write(const Gradient& v, SaveContext& ctx);
};

}  // namespace engine
