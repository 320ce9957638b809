/*
 * Parks scene objects on push and hands them back on pull. PullOrCreate notes the id of an object
 * handed out for a template asset in pulledObjects; a push that finds the id there files the
 * object under the template's key, and others go to a stack per type. A keyed object sits in
 * pushedObjects for lookup by id and in pushedObjectsStack for order, so the two must change
 * together. currentObjectsCount covers the parked entries of both pools.
 */
#include "modules/ObjectPool.h"

#include <cmath>
#include <cstdint>

#include "engine/core/Transform.h"
#include "toolkit/ComponentUtils.h"

namespace Utilities {
namespace {

constexpr const char* kAlreadyInPool = "Object you try to push is already in pool. Object Name = ";

// Changes just the HideInHierarchy bit, so other flags on the object survive.
void SetHidden(engine::GameObject* object, bool hidden) {
    auto flags = static_cast<uint32_t>(object->hideFlags());
    const auto bit = static_cast<uint32_t>(engine::HideFlags::HideInHierarchy);
    flags = hidden ? flags | bit : flags & ~bit;
    object->SetHideFlags(static_cast<engine::HideFlags>(flags));
}

// Back in play: shown and active.
void Unpark(engine::GameObject* object) {
    SetHidden(object, false);
    object->SetActive(true);
}

std::string NameAndId(const engine::GameObject* object, int id) {
    return StringUtils::FormatWith("{0}, ID = {1}", {object->name(), std::to_string(id)});
}

}  // namespace

engine::GameObject* ObjectPool::RootOf(engine::GameObject* object) {
    return object ? object->transform()->root()->gameObject() : nullptr;
}

bool ObjectPool::IsTemplateAsset(const engine::GameObject* object) { return SceneObjectUtils::IsPrefab(object); }

// Keeps what follows the last "::", so A::B::MeshData is named from MeshData alone.
std::string ObjectPool::NameOfType(const std::type_info& type) {
    std::string name = engine::TypeRegistry::NameOf(type);
    if (const size_t colon = name.rfind("::"); colon != std::string::npos) name = name.substr(colon + 2);
    return StringUtils::AddSpaces(name);
}

// Takes the newest entry first. Dead entries are counted out here, but the live object returned is
// still counted: PullOrCreate lowers currentObjectsCount once it has the component.
engine::GameObject* ObjectPool::PullFromTemplatePool(int key) {
    auto stack = pushedObjectsStack.find(key);
    if (stack == pushedObjectsStack.end()) return nullptr;
    auto& ids = pushedObjects[key];
    engine::GameObject* object = nullptr;
    // Entries whose objects went with their scene are dropped on the way.
    while (!object && !stack->second.empty()) {
        auto [id, entry] = stack->second.back();
        stack->second.pop_back();
        ids.erase(id);
        object = entry.get();
        if (!object) --currentObjectsCount;
    }
    // An emptied key leaves both maps, after which `stack` and `ids` must not be used.
    if (stack->second.empty()) {
        pushedObjectsStack.erase(stack);
        pushedObjects.erase(key);
    }
    if (object) Unpark(object);
    return object;
}

engine::GameObject* ObjectPool::PullFromTypePool(std::type_index type, const std::string* name) {
    auto stack = pushedObjectsType.find(type);
    if (stack == pushedObjectsType.end()) return nullptr;
    engine::GameObject* object = nullptr;
    while (!object && !stack->second.empty()) {
        object = stack->second.back().get();
        stack->second.pop_back();
        if (!object) --currentObjectsCount;
    }
    if (stack->second.empty()) pushedObjectsType.erase(stack);
    if (!object) return nullptr;
    Unpark(object);
    // The pull by name has no later step that lowers the count, so it happens here; without a name
    // PullOrCreate does it.
    if (name) {
        --currentObjectsCount;
        object->SetName(*name);
    }
    return object;
}

// Detaching makes the parked object a root, so it no longer follows its former parent.
void ObjectPool::Park(engine::GameObject* object) {
    object->transform()->SetParent(nullptr);
    if (!showPulledObjectsInHierarchy) SetHidden(object, true);
    object->SetActive(false);
}

void ObjectPool::PushInternal(engine::GameObject* object, std::type_index type, bool testRepeat) {
    if (!object) {
        LogMessage("Object you try to push is null.", engine::LogLevel::Error);
        return;
    }
    if (IsTemplateAsset(object)) {
        LogMessage("Object you try to push is a prefab. (" + object->name() + ")", engine::LogLevel::Error);
        return;
    }
    // The limit is checked before the new entry is filed: at 2499 the push goes through and makes
    // 2500, and the next push trims first.
    CheckIfPoolIsFull();
    Park(object);
    const int id = object->GetInstanceID();
    // A recorded id means the object was handed out for a template, so it moves from the pulled
    // set back under that key and the type is not used.
    for (auto& [key, ids] : pulledObjects)
        if (ids.erase(id)) {
            AddPushedObjectToDict(key, object, id, !testRepeat);
            return;
        }
    auto stack = pushedObjectsType.find(type);
    if (stack == pushedObjectsType.end()) {
        pushedObjectsType[type].emplace_back(object);
        ++currentObjectsCount;
        return;
    }
    // The type pool has no index by id, so a repeat is found by scanning the whole stack, whatever
    // testRepeat says.
    for (const auto& entry : stack->second)
        if (entry.get() == object) {
            LogMessage(kAlreadyInPool + NameAndId(object, id), engine::LogLevel::Warning);
            return;
        }
    if (IsLoggingEnabled) LogMessage("Object Pushed. Object Name = " + NameAndId(object, id));
    stack->second.emplace_back(object);
    ++currentObjectsCount;
}

void ObjectPool::PushUnderKey(engine::GameObject* object, int key) {
    if (!object) {
        LogMessage("Object you try to push is null.", engine::LogLevel::Error);
        return;
    }
    Park(object);
    CheckIfPoolIsFull();
    AddPushedObjectToDict(key, object, object->GetInstanceID(), true);
}

// The ids noted here are what lets PushInternal find the key again without the caller naming it.
void ObjectPool::AddToPulledDict(engine::GameObject* object, int key) {
    if (object) pulledObjects[key].insert(object->GetInstanceID());
}

void ObjectPool::AddPushedObjectToDict(int key, engine::GameObject* object, int id, bool withoutTest) {
    auto ids = pushedObjects.find(key);
    if (ids != pushedObjects.end() && !withoutTest && ids->second.count(id)) {
        LogMessage(kAlreadyInPool + NameAndId(object, id), engine::LogLevel::Warning);
        return;
    }
    if (IsLoggingEnabled) LogMessage("Object Pushed. Object Name = " + NameAndId(object, id));
    pushedObjects[key][id] = engine::Ptr<engine::GameObject>(object);
    pushedObjectsStack[key].emplace_back(id, engine::Ptr<engine::GameObject>(object));
    ++currentObjectsCount;
}

// Each key gives up its share of removeOldestWhenFullAmount, measured against the whole count and
// rounded down. At 2500 parked, a key with 625 entries loses 625 / 2500 * 500 = 125, while one
// with 4 gets 0.8, thus 0, and is left alone.
void ObjectPool::CheckIfPoolIsFull() {
    if (currentObjectsCount < maxObjectsCount) return;
    const auto before = static_cast<float>(currentObjectsCount);
    int removed = 0;
    // A copy is walked because emptied keys are erased from the real map inside the loop.
    const auto snapshot = pushedObjectsStack;
    for (const auto& [key, entries] : snapshot) {
        const auto n = static_cast<int>(entries.size());
        const int c = static_cast<int>(
            std::floor(static_cast<float>(n) / before * static_cast<float>(removeOldestWhenFullAmount)));
        if (c == 0) continue;
        auto& stack = pushedObjectsStack[key];
        auto& ids = pushedObjects[key];
        // Pushes append and pulls take from the back, so the oldest entries are at the front.
        for (int i = 0; i < c && i < n; ++i) {
            ids.erase(stack[static_cast<size_t>(i)].first);
            if (engine::GameObject* object = stack[static_cast<size_t>(i)].second.get()) engine::Object::Destroy(object);
        }
        stack.erase(stack.begin(), stack.begin() + std::min(c, n));
        if (stack.empty()) {
            pushedObjectsStack.erase(key);
            pushedObjects.erase(key);
        }
        removed += c;
    }
    currentObjectsCount -= removed;
    LogMessage(StringUtils::FormatWith("Pool is full. Destroying Old Objects. Removed objects count = {0}",
                                       {std::to_string(removed)}));
}

void ObjectPool::RemoveAllObjects(int key) {
    auto stack = pushedObjectsStack.find(key);
    if (stack == pushedObjectsStack.end()) return;
    // The entries are moved out first, so both maps and the count are already settled when the
    // objects are destroyed. Entries whose object is gone were still counted, hence the full size
    // is subtracted.
    const auto entries = std::move(stack->second);
    pushedObjectsStack.erase(stack);
    pushedObjects.erase(key);
    currentObjectsCount -= static_cast<int>(entries.size());
    for (const auto& [id, entry] : entries)
        if (engine::GameObject* object = entry.get()) engine::Object::Destroy(object);
}

void ObjectPool::LogMessage(const std::string& msg, engine::LogLevel logType) {
    engine::Log::Write(logType, "Object Pool: " + msg);
}

}  // namespace Utilities
