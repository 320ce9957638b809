#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

// A loaded scene: owns its objects (in creation order).
class Scene {
public:
    Scene(std::string name, int buildIndex, int handle) : name_(std::move(name)), buildIndex_(buildIndex), handle_(handle) {}

    const std::string& name() const { return name_; }
    const std::string& path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    int buildIndex() const { return buildIndex_; }
    int handle() const { return handle_; }
    bool isLoaded() const { return loaded_; }
    void SetLoaded(bool value) { loaded_ = value; }
    // Hidden scenes (the templates) are never searched by finds.
    bool isHidden() const { return hidden_; }
    void SetHidden(bool value) { hidden_ = value; }
    bool isUnloading() const { return unloading_; }
    void SetUnloading(bool value) { unloading_ = value; }

    std::vector<GameObject*> GetRootGameObjects() const;
    int rootCount() const { return static_cast<int>(GetRootGameObjects().size()); }

    // Engine bookkeeping.
    void Adopt(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> Release(GameObject* object);
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    // Drops the empty slots that destroyed objects leave.
    void Compact();

private:
    std::string name_;
    std::string path_;
    int buildIndex_;
    int handle_;
    bool loaded_ = false;
    bool unloading_ = false;
    bool hidden_ = false;
    std::vector<std::unique_ptr<GameObject>> objects_;
    bool hasHoles_ = false;
};

}  // namespace engine
