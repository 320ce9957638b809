#pragma once
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ptr.h"
#include "engine/core/Transform.h"
#include "modules/ObjectsGridSettings.h"

namespace Addons::Modules::ObjectsGrid {

// A grid of columns and rows of copies of a template, or of its own children. A rebuild of another
// size destroys every child of the object, designer-placed ones included.
class ObjectsGrid : public engine::Behaviour {
public:
    engine::Ptr<ObjectsGridSettings> settings;
    engine::Ptr<engine::Transform> prefabToInstantiate;
    // [column][row]
    std::vector<std::vector<engine::Ptr<engine::Transform>>> gridOfObjects;
    std::optional<engine::Quaternion> lastInstatiationRotation;
    std::optional<engine::Vector3> lastInstantiationScale;

    // The cells, column by column.
    std::vector<engine::Transform*> GetEnumerator() const;

    void InitInnerGridArrayFromChildren();
    void ReinstantiateGrid(engine::Transform* prefab);
    void ReinstantiateGrid();
    void DestroyGrid();
    void DeleteChildren();

    void Awake() override;
    void Update() override;

private:
    int Columns() const;
    int Rows() const;
    bool HasSize(int columns, int rows) const;
};

}  // namespace Addons::Modules::ObjectsGrid
