/*
 * Holds the table of declared types and answers lookups by type or name. Add only stores a type
 * with its describe function; the lookups go through Finish, which runs the outstanding
 * descriptions and links each type to its base. Searches for a field, method or event then walk
 * from the type up through its bases. The second half builds on this to read, write and copy
 * records field by field, to fit references to the wanted type, and to convert vectors, colours,
 * rectangles and rotations to and from JSON.
 */
#include "engine/reflect/TypeRegistry.h"

#include <algorithm>
#include <cxxabi.h>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

struct Registry {
    // Held by unique_ptr so the raw pointers in both maps and in TypeInfo::base survive growth of
    // this vector.
    std::vector<std::unique_ptr<TypeInfo>> types;
    // Runs parallel to `types`: entry i describes type i, so both must be appended together.
    std::vector<std::function<void(TypeInfo&)>> describes;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    // The transparent comparator lets FindByName search with a string_view without building a
    // string.
    std::map<std::string, TypeInfo*, std::less<>> byName;
    // How many types, counted from the front, have had their description started.
    size_t described = 0;
    bool linked = false;
};

Registry& R() {
    // Built on first use, so static initialisers in other source files can declare types whatever
    // order they run in.
    static Registry registry;
    return registry;
}

// Descriptions run lazily, once every static declaration has been made, so bases are known.
void Finish() {
    auto& r = R();
    if (r.linked && r.described == r.types.size()) return;
    while (r.described < r.types.size()) {
        // The counter moves before the call, so a description that itself looks up a type does not
        // start itself again.
        const size_t i = r.described++;
        r.describes[i](*r.types[i]);
    }
    for (auto& t : r.types) {
        // Linking can change what a type inherits, so cached field lists are dropped and rebuilt
        // on demand.
        t->allFieldsReady = false;
        // typeid(void) is the mark for a type that named no base.
        if (t->baseType == std::type_index(typeid(void))) continue;
        auto it = r.byType.find(t->baseType);
        // A base that was never declared gives null, and walks up the chain simply end there.
        t->base = it == r.byType.end() ? nullptr : it->second;
    }
    r.linked = true;
}

}  // namespace

TypeInfo& TypeRegistry::Add(std::unique_ptr<TypeInfo> info, std::function<void(TypeInfo&)> describe) {
    auto& r = R();
    TypeInfo* raw = info.get();
    if (r.byType.count(raw->type) || r.byName.count(raw->name)) {
        Log::Error("TypeRegistry: '" + raw->name + "' declared twice");
        return *r.byType[raw->type];
    }
    r.types.push_back(std::move(info));
    r.describes.push_back(std::move(describe));
    r.byType[raw->type] = raw;
    r.byName[raw->name] = raw;
    // Makes the next lookup link again: a type added late may be the base that an earlier one
    // named.
    r.linked = false;
    return *raw;
}

const TypeInfo* TypeRegistry::Find(const std::type_info& type) {
    Finish();
    auto& r = R();
    auto it = r.byType.find(std::type_index(type));
    return it == r.byType.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::FindByName(std::string_view name) {
    Finish();
    auto& r = R();
    auto it = r.byName.find(name);
    return it == r.byName.end() ? nullptr : it->second;
}

std::string TypeRegistry::NameOf(const std::type_info& type) {
    if (const TypeInfo* t = Find(type)) return t->name;
    int status = 0;
    // __cxa_demangle returns malloc'ed memory, hence std::free as the deleter. If it fails, the
    // raw compiler name is used.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                    std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // Drops only a leading "engine::", which is 8 characters: "engine::Pump" becomes "Pump".
    if (name.rfind("engine::", 0) == 0) name = name.substr(8);
    return name;
}

int TypeRegistry::ExecutionOrderOf(const std::type_info& type) {
    // One cache per thread, so reading it needs no lock. A change in the number of declared types
    // empties it, since a new type can alter an inherited order.
    static thread_local std::unordered_map<std::type_index, int> cache;
    static thread_local size_t cachedCount = 0;
    auto& r = R();
    if (cachedCount != r.types.size()) {
        cache.clear();
        cachedCount = r.types.size();
    }
    auto it = cache.find(std::type_index(type));
    if (it != cache.end()) return it->second;
    int order = 0;
    // The nearest type with an order set wins. An unregistered type has no entry to start from and
    // gets 0, even if its C++ base is registered.
    for (const TypeInfo* t = Find(type); t; t = t->base)
        if (t->executionOrderSet) {
            order = t->executionOrder;
            break;
        }
    cache.emplace(std::type_index(type), order);
    return order;
}

const MethodInfo* TypeRegistry::FindMethod(const std::type_info& type, std::string_view name) {
    const TypeInfo* t = Find(type);
    return t ? t->FindMethod(name) : nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::All() {
    Finish();
    std::vector<const TypeInfo*> out;
    for (auto& t : R().types) out.push_back(t.get());
    return out;
}

const std::vector<const FieldInfo*>& TypeInfo::AllFields() const {
    if (!allFieldsReady) {
        allFields.clear();
        // Recurses up to the root: a base with a and b and a derived type with c give a, b, c. The
        // pointers lead into each type's `fields`, so that vector must not change once the list is
        // built.
        if (base) allFields = base->AllFields();
        for (const auto& f : fields) allFields.push_back(&f);
        allFieldsReady = true;
    }
    return allFields;
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const {
    // Starts at the most derived type, so its field hides a base's field of the same name.
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& f : t->fields)
            if (f.name == fieldName) return &f;
    return nullptr;
}

const MethodInfo* TypeInfo::FindMethod(std::string_view methodName) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& m : t->methods)
            if (m.name == methodName) return &m;
    return nullptr;
}

const EventInfo* TypeInfo::FindEvent(std::string_view eventName, bool isStatic) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const auto& e : t->events)
            if (e.name == eventName && e.isStatic == isStatic) return &e;
    return nullptr;
}

bool TypeInfo::IsA(const TypeInfo* other) const {
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == other) return true;
    return false;
}

// ---------------------------------------------------------------- codec support

const TypeInfo* FindTypeInfo(const std::type_info& type) { return TypeRegistry::Find(type); }

bool ReadRecordFields(const TypeInfo& info, void* record, const Json& value, LoadContext& ctx, std::string& error) {
    // Goes by the keys in the JSON, not by the type's fields, so a field that is absent is never
    // touched. `value` must be an object. Values are written as they are read: when a strict load
    // stops at a bad field, the earlier ones are already set.
    for (auto it = value.begin(); it != value.end(); ++it) {
        const FieldInfo* f = info.FindField(it.key());
        if (!f) {
            if (ctx.strict()) {
                error = "unknown field '" + it.key() + "' of " + info.name;
                return false;
            }
            continue;  // saved records ignore unknown fields
        }
        std::string fieldError;
        if (!f->read(record, it.value(), ctx, fieldError)) {
            if (ctx.strict()) {
                error = "field '" + it.key() + "': " + fieldError;
                return false;
            }
            Log::Warning("JSON record " + info.name + ": field '" + it.key() + "' = " +
                         DumpCompact(it.value()).substr(0, 80) + ": " + fieldError + "; kept its default");
        }
    }
    return true;
}

bool CopyRecordFields(const TypeInfo& info, const void* from, void* to, CopyContext& ctx) {
    // The same two pointers also serve inherited fields, so a registered base must start at the
    // same address as the derived object.
    for (const FieldInfo* f : info.AllFields())
        if (f->copy) f->copy(from, to, ctx);
    // True even for a type without fields, which tells FieldCopier not to assign the whole record
    // afterwards.
    return true;
}

Json WriteRecordFields(const TypeInfo& info, const void* record, SaveContext& ctx) {
    Json out = Json::object();
    for (const FieldInfo* f : info.AllFields()) out.emplace(f->name, f->write(record, ctx));
    return out;
}

Object* AdaptReference(Object* found, const std::type_info& wanted, bool (*fits)(Object*)) {
    if (!found) return nullptr;
    // An exact fit comes first, so the searches below run only when the object itself will not do.
    if (fits(found)) return found;
    (void)wanted;
    // An object reference where a component is wanted: the object's first fitting component.
    if (auto* go = dynamic_cast<GameObject*>(found)) {
        for (const auto& c : go->components())
            if (fits(c.get())) return c.get();
        return nullptr;
    }
    // A component reference where its object (or a sibling component) is wanted.
    if (auto* c = dynamic_cast<Component*>(found)) {
        // The owning object is tried before the siblings, which are taken in component order.
        if (fits(c->gameObject())) return c->gameObject();
        for (const auto& sib : c->gameObject()->components())
            if (fits(sib.get())) return sib.get();
    }
    return nullptr;
}

void LogLenientDrop(const std::string& what) { Log::Warning("JSON record: element " + what + "; read as the default"); }

void LogDuplicateField(const TypeInfo& info, const char* field) {
    Log::Error("TypeRegistry: field '" + std::string(field) + "' of " + info.name + " declared twice; the second is ignored");
}

Object* ResolvePrefabObject(LoadContext& ctx, const std::string& path, std::string& error) {
    return ctx.ResolvePrefab(path, error);
}

namespace detail {

// n numbers as an array of n, or an object with some of the names; each through its own codec
// (straight to int for ints: a float would round values past 2^24). A slot that fails is left alone.
template <class T>
bool ReadNumbers(const Json& j, T* out, int n, const char* const* names, std::string& error) {
    LoadContext plain;
    const auto one = [&](const Json& value, T& slot) {
        // Works on a copy that starts with the slot's value, so a failed read cannot leave a
        // half-written slot.
        T v = slot;
        if (!FieldCodec<T>::Read(value, v, plain, error)) return false;
        slot = v;
        return true;
    };
    if (j.is_array()) {
        // Checked before any slot is written, so an array of the wrong length changes nothing.
        if (static_cast<int>(j.size()) != n) {
            error = "expected " + std::to_string(n) + " numbers";
            return false;
        }
        for (int i = 0; i < n; ++i)
            if (!one(j[static_cast<size_t>(i)], out[i])) return false;
        return true;
    }
    if (j.is_object()) {
        for (int i = 0; i < n; ++i) {
            auto it = j.find(names[i]);
            // A missing name leaves its slot as the caller filled it, so `out` must hold usable
            // values beforehand.
            if (it != j.end() && !one(*it, out[i])) {
                error = std::string("'") + names[i] + "': " + error;
                return false;
            }
        }
        return true;
    }
    error = "expected an array of " + std::to_string(n) + " numbers";
    return false;
}

bool ReadFloats(const Json& j, float* out, int n, const char* const* names, std::string& error) {
    return ReadNumbers(j, out, n, names, error);
}

Json WriteFloats(const float* in, int n) {
    Json arr = Json::array();
    // JSON has no NaN or infinity, so such values are written as 0.
    for (int i = 0; i < n; ++i) arr.push_back(std::isfinite(in[i]) ? Json(in[i]) : Json(0.0f));
    return arr;
}

bool ReadInts(const Json& j, int* out, int n, const char* const* names, std::string& error) {
    return ReadNumbers(j, out, n, names, error);
}

}  // namespace detail

// The order of the arguments fixes which component index i means, and must match Set below: for
// Rect, 2 is the width. i is not range-checked.
#define ISLE_TUPLE_ACCESS(Type, ...)                                          \
    float FieldCodec<Type>::Get(const Type& v, int i) {                       \
        const float vals[] = {__VA_ARGS__};                                   \
        return vals[i];                                                       \
    }
ISLE_TUPLE_ACCESS(Vector2, v.x, v.y)
ISLE_TUPLE_ACCESS(Vector3, v.x, v.y, v.z)
ISLE_TUPLE_ACCESS(Vector4, v.x, v.y, v.z, v.w)
ISLE_TUPLE_ACCESS(Color, v.r, v.g, v.b, v.a)
ISLE_TUPLE_ACCESS(Rect, v.x, v.y, v.width, v.height)
#undef ISLE_TUPLE_ACCESS

void FieldCodec<Vector2>::Set(Vector2& v, int i, float f) { (i == 0 ? v.x : v.y) = f; }
void FieldCodec<Vector3>::Set(Vector3& v, int i, float f) { v[i] = f; }
void FieldCodec<Vector4>::Set(Vector4& v, int i, float f) { (i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.z : v.w) = f; }
void FieldCodec<Color>::Set(Color& v, int i, float f) { (i == 0 ? v.r : i == 1 ? v.g : i == 2 ? v.b : v.a) = f; }
void FieldCodec<Rect>::Set(Rect& v, int i, float f) { (i == 0 ? v.x : i == 1 ? v.y : i == 2 ? v.width : v.height) = f; }

bool FieldCodec<Quaternion>::Read(const Json& j, Quaternion& v, LoadContext&, std::string& error) {
    static const char* const euler[] = {"x", "y", "z"};
    static const char* const quat[] = {"x", "y", "z", "w"};
    // Four numbers, or an object with "w", mean a raw quaternion; anything else is read as Euler
    // angles.
    if ((j.is_array() && j.size() == 4) || (j.is_object() && j.contains("w"))) {
        float f[4] = {v.x, v.y, v.z, v.w};
        if (!detail::ReadFloats(j, f, 4, quat, error)) return false;
        // Normalised because hand-written or rounded components seldom have length 1, which a
        // rotation needs.
        v = Quaternion(f[0], f[1], f[2], f[3]).normalized();
        return true;
    }
    // Angles start at 0 and not at the current rotation, so {"y": 90} means Euler(0, 90, 0).
    float e[3] = {0, 0, 0};
    if (!detail::ReadFloats(j, e, 3, euler, error)) return false;
    v = Quaternion::Euler(e[0], e[1], e[2]);
    return true;
}
Json FieldCodec<Quaternion>::Write(const Quaternion& v, SaveContext&) {
    // Written as three angles, which Read takes through its Euler branch.
    const Vector3 e = v.eulerAngles();
    const float f[3] = {e.x, e.y, e.z};
    return detail::WriteFloats(f, 3);
}

bool FieldCodec<Color32>::Read(const Json& j, Color32& v, LoadContext&, std::string& error) {
    static const char* const names[] = {"r", "g", "b", "a"};
    // Read as ints and clamped before narrowing, so 300 becomes 255 and -5 becomes 0 instead of
    // wrapping. v is assigned only once all channels have been read.
    int c[4] = {v.r, v.g, v.b, v.a};
    if (!detail::ReadInts(j, c, 4, names, error)) return false;
    v = Color32(static_cast<uint8_t>(std::clamp(c[0], 0, 255)), static_cast<uint8_t>(std::clamp(c[1], 0, 255)),
                static_cast<uint8_t>(std::clamp(c[2], 0, 255)), static_cast<uint8_t>(std::clamp(c[3], 0, 255)));
    return true;
}
Json FieldCodec<Color32>::Write(const Color32& v, SaveContext&) { return Json::array({v.r, v.g, v.b, v.a}); }

bool FieldCodec<Vector2Int>::Read(const Json& j, Vector2Int& v, LoadContext&, std::string& error) {
    // Starts from the current values, so {"x": 5} on (1, 2) gives (5, 2).
    static const char* const names[] = {"x", "y"};
    int c[2] = {v.x, v.y};
    if (!detail::ReadInts(j, c, 2, names, error)) return false;
    v = Vector2Int(c[0], c[1]);
    return true;
}
Json FieldCodec<Vector2Int>::Write(const Vector2Int& v, SaveContext&) { return Json::array({v.x, v.y}); }

bool FieldCodec<Vector3Int>::Read(const Json& j, Vector3Int& v, LoadContext&, std::string& error) {
    static const char* const names[] = {"x", "y", "z"};
    int c[3] = {v.x, v.y, v.z};
    if (!detail::ReadInts(j, c, 3, names, error)) return false;
    v = Vector3Int(c[0], c[1], c[2]);
    return true;
}
Json FieldCodec<Vector3Int>::Write(const Vector3Int& v, SaveContext&) { return Json::array({v.x, v.y, v.z}); }

}  // namespace engine
