/*
 * Reads and writes animation curves and gradients as JSON. Both Read functions parse into local
 * values and touch the target only once the whole input has proved valid, so a failed read leaves
 * it as it was and explains itself in the error text. Settings such as wrap modes and gradient
 * mode keep the target's present value when the input leaves them out. The small helpers handle
 * single numbers, keys and wrap modes, and pass failure up as false.
 */
#include "engine/render/CurveCodecs.h"

#include <cmath>
#include <limits>

namespace engine {

namespace {

// Accepts a JSON number or one of the two infinity strings that WriteNumber produces. On failure
// the output is left alone and the caller supplies the message, since only it knows which field
// was being read.
bool ReadNumber(const Json& j, float& out) {
    if (j.is_number()) {
        out = static_cast<float>(j.get<double>());
        return true;
    }
    if (j.is_string()) {
        const auto& s = j.get_ref<const std::string&>();
        if (s == "Infinity") out = std::numeric_limits<float>::infinity();
        else if (s == "-Infinity") out = -std::numeric_limits<float>::infinity();
        else return false;
        return true;
    }
    return false;
}

// JSON has no literal for infinity or NaN. Infinities become strings that ReadNumber turns back;
// NaN becomes 0, so it does not survive a round trip.
Json WriteNumber(float f) {
    if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
    if (std::isnan(f)) return 0.0f;
    return f;
}

// Fills in only what the input gives, so the caller must pass a key that already holds its
// defaults. It may be partly filled when false is returned.
bool ReadKey(const Json& j, Keyframe& k, std::string& error) {
    if (j.is_array()) {
        if (j.size() < 2 || j.size() > 4) {
            error = "a curve key array needs 2 to 4 numbers";
            return false;
        }
        // The order of the slots is the array format. [0, 1] sets time and value and keeps the
        // default tangents; [0, 1, 0, "Infinity"] also sets both tangents, the outgoing one to a
        // step. Weights can be given only in the object form.
        float* slots[] = {&k.time, &k.value, &k.inTangent, &k.outTangent};
        for (std::size_t i = 0; i < j.size(); ++i)
            if (!ReadNumber(j[i], *slots[i])) {
                error = "a curve key holds a non-number";
                return false;
            }
        return true;
    }
    if (!j.is_object()) {
        error = "a curve key must be an array or an object";
        return false;
    }
    const std::pair<const char*, float*> named[] = {{"time", &k.time},           {"value", &k.value},
                                                    {"inTangent", &k.inTangent}, {"outTangent", &k.outTangent},
                                                    {"inWeight", &k.inWeight},   {"outWeight", &k.outWeight}};
    // Missing fields keep their defaults, and names not known here are ignored.
    for (const auto& [name, slot] : named)
        if (auto it = j.find(name); it != j.end() && !ReadNumber(*it, *slot)) {
            error = std::string("curve key field '") + name + "' is not a number";
            return false;
        }
    if (auto it = j.find("weightedMode"); it != j.end()) {
        // The range is checked before the cast, so no value outside 0 to 3 reaches the enum. The
        // number must be stored as an integer: 2 is accepted, 2.0 is not.
        if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 3) {
            error = "curve key weightedMode must be 0 to 3";
            return false;
        }
        k.weightedMode = static_cast<WeightedMode>(it->get<int>());
    }
    return true;
}

// A missing entry counts as success and leaves the output as it was, so the caller has to set it
// beforehand.
bool ReadWrap(const Json& j, const char* name, WrapMode& out, std::string& error) {
    auto it = j.find(name);
    if (it == j.end()) return true;
    if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 3) {
        error = std::string(name) + " must be 0 to 3";
        return false;
    }
    out = static_cast<WrapMode>(it->get<int>());
    return true;
}

}  // namespace

bool FieldCodec<AnimationCurve>::Read(const Json& j, AnimationCurve& v, LoadContext&, std::string& error) {
    const Json* keys = &j;
    // Start from the curve's present modes: a bare key array, or an object without these entries,
    // keeps them.
    WrapMode pre = v.preWrapMode, post = v.postWrapMode;
    if (j.is_object()) {
        auto it = j.find("keys");
        if (it == j.end() || !it->is_array()) {
            error = "a curve needs a 'keys' array";
            return false;
        }
        // Points into the caller's JSON, not at the iterator, so it stays valid after this block
        // ends.
        keys = &*it;
        if (!ReadWrap(j, "preWrapMode", pre, error) || !ReadWrap(j, "postWrapMode", post, error)) return false;
    } else if (!j.is_array()) {
        error = "a curve must be an object or a key array";
        return false;
    }
    std::vector<Keyframe> list;
    for (const auto& k : *keys) {
        Keyframe key;
        if (!ReadKey(k, key, error)) return false;
        list.push_back(key);
    }
    // Nothing above changes the curve, and nothing from here on can return an error.
    v.SetKeys(std::move(list));
    v.preWrapMode = pre;
    v.postWrapMode = post;
    return true;
}

Json FieldCodec<AnimationCurve>::Write(const AnimationCurve& v, SaveContext&) {
    Json keys = Json::array();
    for (const auto& k : v.keys()) {
        Json o = {{"time", WriteNumber(k.time)},           {"value", WriteNumber(k.value)},
                  {"inTangent", WriteNumber(k.inTangent)}, {"outTangent", WriteNumber(k.outTangent)}};
        // Weights are written only for weighted keys. Unweighted keys read back with the default
        // weights of a new key.
        if (k.weightedMode != WeightedMode::None) {
            o["inWeight"] = WriteNumber(k.inWeight);
            o["outWeight"] = WriteNumber(k.outWeight);
            o["weightedMode"] = static_cast<int>(k.weightedMode);
        }
        keys.push_back(std::move(o));
    }
    return {{"keys", std::move(keys)},
            {"preWrapMode", static_cast<int>(v.preWrapMode)},
            {"postWrapMode", static_cast<int>(v.postWrapMode)}};
}

bool FieldCodec<Gradient>::Read(const Json& j, Gradient& v, LoadContext& ctx, std::string& error) {
    if (!j.is_object()) {
        error = "a gradient must be an object";
        return false;
    }
    GradientMode mode = v.mode;
    if (auto it = j.find("mode"); it != j.end()) {
        if (!it->is_number_integer() || it->get<int>() < 0 || it->get<int>() > 1) {
            error = "gradient mode must be 0 or 1";
            return false;
        }
        mode = static_cast<GradientMode>(it->get<int>());
    }
    // Unlike the mode, keys are not carried over: if a list is missing from the input, SetKeys
    // receives an empty one in its place.
    std::vector<GradientColorKey> colors;
    std::vector<GradientAlphaKey> alphas;
    if (auto it = j.find("colorKeys"); it != j.end()) {
        if (!it->is_array()) {
            error = "gradient colorKeys must be an array";
            return false;
        }
        for (const auto& k : *it) {
            GradientColorKey key;
            // The order of the tests matters, because indexing a const object by a name it lacks
            // is not allowed. The colour is required, while the time may be left out.
            if (!k.is_object() || !k.contains("color") ||
                !FieldCodec<Color>::Read(k["color"], key.color, ctx, error)) {
                // Keeps the colour codec's own message if it gave one; this text covers a missing
                // colour or a key that is no object.
                if (error.empty()) error = "a gradient colour key needs a colour";
                return false;
            }
            if (k.contains("time") && !ReadNumber(k["time"], key.time)) {
                error = "gradient key time is not a number";
                return false;
            }
            colors.push_back(key);
        }
    }
    if (auto it = j.find("alphaKeys"); it != j.end()) {
        if (!it->is_array()) {
            error = "gradient alphaKeys must be an array";
            return false;
        }
        for (const auto& k : *it) {
            GradientAlphaKey key;
            // Both numbers are optional here, so an empty object is a valid key with the default
            // alpha and time.
            if (!k.is_object() || (k.contains("alpha") && !ReadNumber(k["alpha"], key.alpha)) ||
                (k.contains("time") && !ReadNumber(k["time"], key.time))) {
                error = "a gradient alpha key needs numbers";
                return false;
            }
            alphas.push_back(key);
        }
    }
    v.SetKeys(std::move(colors), std::move(alphas));
    v.mode = mode;
    return true;
}

Json FieldCodec<Gradient>::Write(const Gradient& v, SaveContext& ctx) {
    Json colors = Json::array(), alphas = Json::array();
    for (const auto& k : v.colorKeys())
        colors.push_back({{"color", FieldCodec<Color>::Write(k.color, ctx)}, {"time", k.time}});
    for (const auto& k : v.alphaKeys()) alphas.push_back({{"alpha", k.alpha}, {"time", k.time}});
    return {{"mode", static_cast<int>(v.mode)}, {"colorKeys", std::move(colors)}, {"alphaKeys", std::move(alphas)}};
}

}  // namespace engine
