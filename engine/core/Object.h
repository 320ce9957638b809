#pragma once
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

enum class HideFlags : uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

class GameObject;

// Shared liveness record: handles read it to learn whether their target still exists.
struct ObjectLife {
    class Object* object = nullptr;
    bool destroyRequested = false;
};

// Base of everything the engine owns: objects, components, settings assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

    // True once Destroy was asked for (the object still exists until the end of the frame).
    bool IsDestroyRequested() const { return life_->destroyRequested; }
    // Readable type name from the registry (never a mangled name).
    std::string TypeName() const;

    // A template (prefab root or settings asset) is not part of a scene.
    bool IsTemplate() const { return isTemplate_; }
    void MarkTemplate(bool value) { isTemplate_ = value; }

    const std::shared_ptr<ObjectLife>& Life() const { return life_; }

    // Deferred destroy, at the end of the frame (after delay seconds of scaled time if given).
    static void Destroy(Object* object, float delay = 0.0f);
    // Immediate destroy, for tools and tests.
    static void DestroyImmediate(Object* object);
    static void DontDestroyOnLoad(Object* object);

protected:
    // Called by owners just before the object goes away; handles read null from here on.
    void Invalidate();

private:
    std::shared_ptr<ObjectLife> life_;
    std::string name_;
    int instanceId_;
    HideFlags hideFlags_ = HideFlags::None;
    bool isTemplate_ = false;
};

}  // namespace engine
