#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Ptr.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/FieldCopy.h"
#include "engine/reflect/LoadContext.h"
#include "engine/reflect/TypeRegistry.h"

namespace engine {

// One designer binding: call `method` on `target`, with a constant argument when one is set
// (otherwise the event's own argument, if the method takes one).
struct PersistentCall {
    Ptr<Object> target;
    std::string method;
    Json argument;  // null: none
};

// An event that designers wire in scene files (a button's click, a slider's change, an onEnable list),
// plus listeners added at run time. Designer calls run first, then run-time listeners.
template <class... Args>
class DesignerEvent {
public:
    static_assert(sizeof...(Args) <= 1, "designer events carry at most one argument");

    ListenerId AddListener(std::function<void(Args...)> fn) { return runtime_.AddListener(std::move(fn)); }
    ListenerId AddListener(const Object* owner, std::function<void(Args...)> fn) {
        return runtime_.AddListener(owner, std::move(fn));
    }
    void RemoveListener(ListenerId id) { runtime_.RemoveListener(id); }
    void RemoveAllListeners() { runtime_.Clear(); }
    size_t RuntimeListenerCount() const { return runtime_.Count(); }

    std::vector<PersistentCall>& persistentCalls() { return calls_; }
    const std::vector<PersistentCall>& persistentCalls() const { return calls_; }

    void Invoke(Args... args) {
        const auto calls = calls_;
        for (const auto& call : calls) {
            Object* target = call.target.get();
            if (!target) continue;
            const MethodInfo* m = TypeRegistry::FindMethod(typeid(*target), call.method);
            if (!m) continue;
            Json arg = call.argument;
            if constexpr (sizeof...(Args) == 1) {
                if (arg.is_null() && m->takesArgument) {
                    SaveContext ctx;
                    arg = (FieldCodec<std::remove_cvref_t<Args>>::Write(args, ctx), ...);
                }
            }
            try {
                m->call(*target, arg);
            } catch (const std::exception& e) {
                Log::Error("Exception in designer call " + call.method + " on '" + target->name() + "': " + e.what());
            }
        }
        runtime_.Invoke(args...);
    }

private:
    std::vector<PersistentCall> calls_;
    Event<Args...> runtime_;
};

// A copy keeps the designer calls (targets remapped), not the run-time listeners.
template <class... Args>
struct FieldCopier<DesignerEvent<Args...>> {
    static void Copy(const DesignerEvent<Args...>& from, DesignerEvent<Args...>& to, CopyContext& ctx) {
        auto& calls = to.persistentCalls();
        calls = from.persistentCalls();
        for (auto& call : calls) call.target = ctx.Map(call.target.get());
    }
};

// Scene form: [{"target": {"ref": id}, "method": "Name", "argument": value}, ...]. The method is looked
// up when the reference resolves; an unknown method fails the load.
template <class... Args>
struct FieldCodec<DesignerEvent<Args...>> {
    static bool Read(const Json& j, DesignerEvent<Args...>& v, LoadContext& ctx, std::string& error) {
        if (j.is_null()) return true;
        if (!j.is_array()) {
            error = "expected a list of calls";
            return false;
        }
        auto& calls = v.persistentCalls();
        calls.assign(j.size(), PersistentCall{});
        for (size_t i = 0; i < j.size(); ++i) {
            const Json& c = j[i];
            if (!c.is_object() || !c.contains("method") || !c["method"].is_string() || !c.contains("target")) {
                error = "call " + std::to_string(i) + ": needs \"target\" and \"method\"";
                return false;
            }
            PersistentCall* slot = &calls[i];
            slot->method = c["method"].get<std::string>();
            if (auto a = c.find("argument"); a != c.end()) slot->argument = *a;
            const std::string method = slot->method;
            if (!ctx.DeferReference(c["target"], [slot, method](Object* o) {
                    const MethodInfo* m = TypeRegistry::FindMethod(typeid(*o), method);
                    // An object reference binds to the first of its components that has the method.
                    if (!m)
                        if (auto* go = dynamic_cast<GameObject*>(o))
                            for (const auto& comp : go->components()) {
                                Component& part = *comp;
                                if ((m = TypeRegistry::FindMethod(typeid(part), method))) {
                                    o = &part;
                                    break;
                                }
                            }
                    if (!m) {
                        Log::Error("Designer call: '" + o->name() + "' (" + o->TypeName() + ") has no method '" +
                                   method + "'");
                        return false;
                    }
                    slot->target = o;
                    return true;
                }, error)) {
                error = "call " + std::to_string(i) + ": " + error;
                return false;
            }
        }
        return true;
    }
    static Json Write(const DesignerEvent<Args...>& v, SaveContext& ctx) {
        Json out = Json::array();
        for (const auto& c : v.persistentCalls()) {
            Json e;
            e["target"] = ctx.WriteReference(c.target.get());
            e["method"] = c.method;
            if (!c.argument.is_null()) e["argument"] = c.argument;
            out.push_back(std::move(e));
        }
        return out;
    }
};

}  // namespace engine
