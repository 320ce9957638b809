/*
 * Converts single field values to and from JSON, with the codec picked at compile time from the
 * field's type. Containers call the codec of their element type, enums that of their underlying
 * integer, and types without a specialization go through their registered fields. A Read returns
 * false and puts the reason in error; a strict context makes a bad container element fail the
 * read, while a lenient one carries on. References within a file are handed to the load context
 * with the address of the field, so a value being read must stay where it is until they are
 * resolved.
 */
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/core/Ptr.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector3Int.h"
#include "engine/math/Vector4.h"
#include "engine/reflect/LoadContext.h"

namespace engine {

class GameObject;
class Component;
// Used only through pointers and references here, so the full definition is not needed.
struct TypeInfo;
// The result can be null for a type that is not registered, so check it before use.
const TypeInfo* FindTypeInfo(const std::type_info& type);
// The record's address is untyped: info must describe the real type of the object it points to, or
// fields are accessed at the wrong places.
bool ReadRecordFields(const TypeInfo& info, void* record, const Json& value, LoadContext& ctx, std::string& error);
Json WriteRecordFields(const TypeInfo& info, const void* record, SaveContext& ctx);
// Turns a resolved reference into the wanted kind (an object's component, a component's object).
Object* AdaptReference(Object* found, const std::type_info& wanted, bool (*fits)(Object*));
// The template at path as a plain object (GameObject need not be complete here).
Object* ResolvePrefabObject(LoadContext& ctx, const std::string& path, std::string& error);
// One log line for a value of a lenient read that was dropped.
void LogLenientDrop(const std::string& what);
void LogDuplicateField(const TypeInfo& info, const char* field);

// Reads and writes one field value. The primary template handles registered records.
template <class V, class Enable = void>
struct FieldCodec {
    // Looks the type up by its static type V and lets the registry's field list drive the read.
    // Using a type without a registration still compiles and fails here at run time.
    static bool Read(const Json& j, V& v, LoadContext& ctx, std::string& error) {
        const TypeInfo* info = FindTypeInfo(typeid(V));
        if (!info) {
            error = "type has no registered fields";
            return false;
        }
        if (!j.is_object()) {
            error = "expected an object";
            return false;
        }
        return ReadRecordFields(*info, &v, j, ctx, error);
    }
    static Json Write(const V& v, SaveContext& ctx) {
        const TypeInfo* info = FindTypeInfo(typeid(V));
        // An unregistered type is written as an empty object, with no error reported.
        return info ? WriteRecordFields(*info, &v, ctx) : Json::object();
    }
};

template <>
struct FieldCodec<bool> {
    static bool Read(const Json& j, bool& v, LoadContext&, std::string& error) {
        if (j.is_boolean()) {
            v = j.get<bool>();
            return true;
        }
        // Whole numbers count as flags: 0 is false, and 1 or 2 is true. A float such as 1.0 is
        // refused.
        if (j.is_number_integer()) {
            v = j.get<int64_t>() != 0;
            return true;
        }
        error = "expected a boolean";
        return false;
    }
    static Json Write(bool v, SaveContext&) { return v; }
};

// Integers: whole numbers in range; floats that hold a whole number are accepted too.
template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_integral_v<V> && !std::is_same_v<V, bool>>> {
    static bool Read(const Json& j, V& v, LoadContext&, std::string& error) {
        if (j.is_number_integer()) {
            if constexpr (std::is_unsigned_v<V>) {
                // The sign is checked before the unsigned conversion, which would wrap: -1 would
                // become the largest uint64_t and pass the limit of a 64-bit field. For uint8_t,
                // 300 exceeds 255 and drops to the range error.
                if (j.is_number_unsigned() || j.get<int64_t>() >= 0) {
                    const uint64_t u = j.get<uint64_t>();
                    if (u <= static_cast<uint64_t>(std::numeric_limits<V>::max())) {
                        v = static_cast<V>(u);
                        return true;
                    }
                }
            } else {
                // Values above the int64_t maximum would turn negative in the conversion below and
                // could then pass as a valid small number.
                if (j.is_number_unsigned() && j.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                    error = "integer out of range";
                    return false;
                }
                const int64_t s = j.get<int64_t>();
                if (s >= static_cast<int64_t>(std::numeric_limits<V>::min()) &&
                    s <= static_cast<int64_t>(std::numeric_limits<V>::max())) {
                    v = static_cast<V>(s);
                    return true;
                }
            }
            error = "integer out of range";
            return false;
        }
        if (j.is_number_float()) {
            const double d = j.get<double>();
            // 3.0 is taken as 3, while 3.5 falls through to the error below.
            if (std::isfinite(d) && d == std::trunc(d) && d >= static_cast<double>(std::numeric_limits<V>::min()) &&
                d <= static_cast<double>(std::numeric_limits<V>::max())) {
                v = static_cast<V>(d);
                return true;
            }
        }
        error = "expected an integer";
        return false;
    }
    static Json Write(V v, SaveContext&) { return v; }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_floating_point_v<V>>> {
    static bool Read(const Json& j, V& v, LoadContext&, std::string& error) {
        if (j.is_number()) {
            const double d = j.get<double>();
            // Compared as double before narrowing: 1e39 exceeds the float maximum of about 3.4e38
            // and is refused, where the field would otherwise not get a finite value.
            if (std::fabs(d) > static_cast<double>(std::numeric_limits<V>::max())) {
                error = "number out of range";
                return false;
            }
            v = static_cast<V>(d);
            return true;
        }
        error = "expected a number";
        return false;
    }
    // JSON has no infinities or NaN: the nearest finite value is written instead.
    static Json Write(V v, SaveContext&) {
        // NaN has no nearest finite value, so 0 takes its place.
        if (std::isnan(v)) return V(0);
        // These limits pass the range check in Read, so an infinity comes back as the largest
        // finite value of the same sign.
        if (std::isinf(v)) return v > 0 ? std::numeric_limits<V>::max() : std::numeric_limits<V>::lowest();
        return v;
    }
};

template <class V>
struct FieldCodec<V, std::enable_if_t<std::is_enum_v<V>>> {
    // Accepts any number that fits the underlying type, whether or not an enumerator has it.
    // Combined flags depend on this: 2 | 4 is stored and read as 6. The value goes through raw, so
    // a failed read leaves v unchanged.
    static bool Read(const Json& j, V& v, LoadContext& ctx, std::string& error) {
        std::underlying_type_t<V> raw{};
        if (!FieldCodec<std::underlying_type_t<V>>::Read(j, raw, ctx, error)) return false;
        v = static_cast<V>(raw);
        return true;
    }
    static Json Write(V v, SaveContext&) { return static_cast<std::underlying_type_t<V>>(v); }
};

template <>
struct FieldCodec<std::string> {
    static bool Read(const Json& j, std::string& v, LoadContext&, std::string& error) {
        // Nothing is converted to text: the number 5 is an error, the string "5" is not.
        if (j.is_string()) {
            v = j.get<std::string>();
            return true;
        }
        error = "expected a string";
        return false;
    }
    static Json Write(const std::string& v, SaveContext&) { return v; }
};

// Fixed-size float tuples: [a, b, ...] or {"x":..,"y":..} style objects.
namespace detail {
// Here names must hold n entries, the object key for each index, and out must have room for n
// floats.
bool ReadFloats(const Json& j, float* out, int n, const char* const* names, std::string& error);
Json WriteFloats(const float* in, int n);
bool ReadInts(const Json& j, int* out, int n, const char* const* names, std::string& error);
}  // namespace detail

// Read fills f with the current values first, so an element that ReadFloats leaves alone keeps its
// value, and v changes only after the whole tuple has been read. Get and Set map an index to a
// member; they are only declared here, so each Type needs its own definitions.
#define ISLE_FLOAT_TUPLE_CODEC(Type, N, ...)                                                 \
    template <>                                                                             \
    struct FieldCodec<Type> {                                                               \
        static bool Read(const Json& j, Type& v, LoadContext&, std::string& error) {        \
            static const char* const names[] = {__VA_ARGS__};                               \
            float f[N];                                                                     \
            for (int i = 0; i < N; ++i) f[i] = Get(v, i);                                   \
            if (!detail::ReadFloats(j, f, N, names, error)) return false;                   \
            for (int i = 0; i < N; ++i) Set(v, i, f[i]);                                    \
            return true;                                                                    \
        }                                                                                   \
        static Json Write(const Type& v, SaveContext&) {                                    \
            float f[N];                                                                     \
            for (int i = 0; i < N; ++i) f[i] = Get(v, i);                                   \
            return detail::WriteFloats(f, N);                                               \
        }                                                                                   \
        static float Get(const Type& v, int i);                                             \
        static void Set(Type& v, int i, float f);                                           \
    };

// The keys are listed in index order, and their number must equal N, since the names array takes
// its size from the list.
ISLE_FLOAT_TUPLE_CODEC(Vector2, 2, "x", "y")
ISLE_FLOAT_TUPLE_CODEC(Vector3, 3, "x", "y", "z")
ISLE_FLOAT_TUPLE_CODEC(Vector4, 4, "x", "y", "z", "w")
ISLE_FLOAT_TUPLE_CODEC(Color, 4, "r", "g", "b", "a")
ISLE_FLOAT_TUPLE_CODEC(Rect, 4, "x", "y", "width", "height")
#undef ISLE_FLOAT_TUPLE_CODEC

// Rotations are written as Euler angles in degrees; four numbers read as a quaternion.
template <>
struct FieldCodec<Quaternion> {
    static bool Read(const Json& j, Quaternion& v, LoadContext&, std::string& error);
    static Json Write(const Quaternion& v, SaveContext&);
};
template <>
struct FieldCodec<Color32> {
    static bool Read(const Json& j, Color32& v, LoadContext&, std::string& error);
    static Json Write(const Color32& v, SaveContext&);
};
template <>
struct FieldCodec<Vector2Int> {
    static bool Read(const Json& j, Vector2Int& v, LoadContext&, std::string& error);
    static Json Write(const Vector2Int& v, SaveContext&);
};
template <>
struct FieldCodec<Vector3Int> {
    static bool Read(const Json& j, Vector3Int& v, LoadContext&, std::string& error);
    static Json Write(const Vector3Int& v, SaveContext&);
};

template <class E>
struct FieldCodec<std::vector<E>> {
    static bool Read(const Json& j, std::vector<E>& v, LoadContext& ctx, std::string& error) {
        // A lenient read takes null as an empty list; a strict one refuses it below.
        if (j.is_null() && !ctx.strict()) {
            v.clear();
            return true;
        }
        if (!j.is_array()) {
            error = "expected an array";
            return false;
        }
        // Read in place: deferred references keep pointing at these elements.
        v.assign(j.size(), E{});
        for (size_t i = 0; i < j.size(); ++i) {
            // A lenient read keeps the position of a bad element and resets it to the default: [1,
            // "x", 3] read as integers becomes 1, 0, 3. Later elements therefore keep their
            // indices.
            if (!FieldCodec<E>::Read(j[i], v[i], ctx, error)) {
                error = "[" + std::to_string(i) + "]: " + error;
                if (ctx.strict()) return false;
                LogLenientDrop(error);
                v[i] = E{};
                // The reference codec adds its own message only when error is empty, so a leftover
                // text would hide the reason for a later failure.
                error.clear();
            }
        }
        return true;
    }
    static Json Write(const std::vector<E>& v, SaveContext& ctx) {
        Json arr = Json::array();
        for (const auto& e : v) arr.push_back(FieldCodec<E>::Write(e, ctx));
        return arr;
    }
};

template <class E, size_t N>
struct FieldCodec<std::array<E, N>> {
    static bool Read(const Json& j, std::array<E, N>& v, LoadContext& ctx, std::string& error) {
        if (!j.is_array()) {
            error = "expected an array";
            return false;
        }
        // Lengths need not match. Reading [1, 2] into three elements leaves the third as it was,
        // and surplus JSON entries are ignored. A bad element ends the read only in strict mode.
        for (size_t i = 0; i < N && i < j.size(); ++i)
            if (!FieldCodec<E>::Read(j[i], v[i], ctx, error) && ctx.strict()) return false;
        return true;
    }
    static Json Write(const std::array<E, N>& v, SaveContext& ctx) {
        Json arr = Json::array();
        for (const auto& e : v) arr.push_back(FieldCodec<E>::Write(e, ctx));
        return arr;
    }
};

// References: {"ref": id[, "path": "a/b"]} within the file, {"asset": "..."}, {"prefab": "..."}, or null.
template <class T>
struct FieldCodec<Ptr<T>> {
    // Passed on as a plain function pointer, so AdaptReference can test for T without being a
    // template.
    static bool Fits(Object* o) { return dynamic_cast<T*>(o) != nullptr; }
    // Null, assets and templates are settled at once; a reference within the file is deferred,
    // because its target may not have been created yet.
    static bool Read(const Json& j, Ptr<T>& v, LoadContext& ctx, std::string& error) {
        if (j.is_null()) {
            v = nullptr;
            return true;
        }
        if (!j.is_object()) {
            error = "expected a reference object or null";
            return false;
        }
        // Tried before "prefab", so it wins when both are given. An "asset" that is not a string
        // is passed over and the later forms are tried.
        if (auto it = j.find("asset"); it != j.end() && it->is_string()) {
            Object* o = ctx.ResolveAsset(it->get<std::string>(), typeid(T), error);
            // Casting a null pointer gives null, so a failed lookup and an asset of the wrong type
            // share the branch below. A message already set by the lookup is kept.
            T* t = dynamic_cast<T*>(o);
            if (!t) {
                if (error.empty()) error = "asset '" + it->get<std::string>() + "' is not of the field's type";
                return false;
            }
            v = t;
            return true;
        }
        if (auto it = j.find("prefab"); it != j.end() && it->is_string()) {
            Object* o = ResolvePrefabObject(ctx, it->get<std::string>(), error);
            // The template may be an object while the field wants one of its components, hence the
            // adaption before the cast.
            T* t = o ? dynamic_cast<T*>(AdaptReference(o, typeid(T), &Fits)) : nullptr;
            if (!t) {
                if (error.empty()) error = "template '" + it->get<std::string>() + "' does not fit the field";
                return false;
            }
            v = t;
            return true;
        }
        // The callback may run after this function has returned, so it holds the field's address.
        // Moving or destroying the field before then, for example by growing the vector around it,
        // would leave the address dangling.
        Ptr<T>* slot = &v;
        return ctx.DeferReference(j, [slot](Object* o) {
            T* t = dynamic_cast<T*>(AdaptReference(o, typeid(T), &Fits));
            // Refuses a target that cannot become a T and leaves the field untouched.
            if (!t) return false;
            *slot = t;
            return true;
        }, error);
    }
    static Json Write(const Ptr<T>& v, SaveContext& ctx) {
        T* t = v.get();
        // An empty reference becomes JSON null, which Read turns back into an empty one.
        if (!t) return nullptr;
        // The dynamic_cast finds the Object part even when T itself does not derive from Object.
        return ctx.WriteReference(dynamic_cast<const Object*>(t));
    }
};

}  // namespace engine
