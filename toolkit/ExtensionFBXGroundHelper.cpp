/*
 * Copies registered field values from one component to another of the same run-time type by
 * passing each through JSON. CopyDeclaredFields pairs a CopyWriter with a CopyReader for each
 * field: the writer turns object references into instance ids and remembers the pointers, and the
 * reader looks the ids up in that same writer. The write must therefore come before the read.
 */
#include "toolkit/ExtensionFBXGroundHelper.h"

#include <typeinfo>
#include <unordered_map>

#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace {

// References travel as instance ids and come back as the same objects.
struct CopyWriter : engine::SaveContext {
    std::unordered_map<int, engine::Object*> seen;
    engine::Json WriteReference(const engine::Object* object) override {
        if (!object) return nullptr;
        seen[object->GetInstanceID()] = const_cast<engine::Object*>(object);
        return engine::Json{{"ref", object->GetInstanceID()}};
    }
};

struct CopyReader : engine::LoadContext {
    explicit CopyReader(const CopyWriter& w) : writer(w) {}
    // Held by reference, so the writer must outlive the reader.
    const CopyWriter& writer;
    bool DeferReference(const engine::Json& value, std::function<bool(engine::Object*)> assign,
                        std::string& error) override {
        // The key is tested first because indexing a const Json with a missing key is undefined.
        const auto it = value.is_object() && value.contains("ref") && value["ref"].is_number_integer()
                            ? writer.seen.find(value["ref"].get<int>())
                            : writer.seen.end();
        if (it == writer.seen.end()) {
            error = "unknown reference";
            return false;
        }
        return assign(it->second);
    }
};

}  // namespace

// False means a null argument or differing types; an unregistered type gives true with comp
// unchanged.
bool ExtensionFBXGroundHelper::CopyDeclaredFields(engine::Component* comp, const engine::Component* other) {
    if (!comp || !other || typeid(*comp) != typeid(*other)) return false;
    const engine::TypeInfo* info = engine::TypeRegistry::Find(typeid(*other));
    if (!info) return true;  // nothing registered to copy
    for (const engine::FieldInfo& field : info->fields) {
        try {
            CopyWriter writer;
            const engine::Json value = field.write(other, writer);
            CopyReader reader(writer);
            std::string error;
            field.read(comp, value, reader, error);
        } catch (...) {
            // One field that cannot be copied does not stop the others.
        }
    }
    return true;
}
