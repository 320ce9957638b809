/*
 * Lays out copies of a prefab as a grid centred on gridOffset and keeps their transforms in
 * gridOfObjects, indexed by column, then row. Awake adopts existing children when their number
 * fits the settings, or else builds a grid if autoInstantiateOnAwake is set. ReinstantiateGrid
 * fills empty cells and destroys the old grid first when its size no longer fits. Update records
 * the first child's rotation and scale, which a later ReinstantiateGrid may use in place of the
 * prefab's.
 */
#include "modules/ObjectsGrid.h"

#include <algorithm>
#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/Instantiate.h"

namespace Addons::Modules::ObjectsGrid {

ISLE_TYPE(ObjectsGridSettings) {
    type.Base<engine::SettingsAsset>()
        .Field("executeInEditor", &ObjectsGridSettings::executeInEditor)
        .Field("assignLastUsedRotationForNew", &ObjectsGridSettings::assignLastUsedRotationForNew)
        .Field("assignLastUsedScaleForNew", &ObjectsGridSettings::assignLastUsedScaleForNew)
        .Field("updatePrefabOnKeyboardKeyU", &ObjectsGridSettings::updatePrefabOnKeyboardKeyU)
        .Field("autoInstantiateOnAwake", &ObjectsGridSettings::autoInstantiateOnAwake)
        .Field("prefabToInstantiate", &ObjectsGridSettings::prefabToInstantiate)
        .Field("columnsCount", &ObjectsGridSettings::columnsCount)
        .Field("rowsCount", &ObjectsGridSettings::rowsCount)
        .Field("gridOffset", &ObjectsGridSettings::gridOffset)
        .Field("offsetX", &ObjectsGridSettings::offsetX)
        .Field("secondAxisOfOffset", &ObjectsGridSettings::secondAxisOfOffset)
        .Field("secondAxisOffset", &ObjectsGridSettings::secondAxisOffset)
        .Method("OnFieldChanged", &ObjectsGridSettings::OnFieldChanged);
}

// ReinstantiateGrid is overloaded, so the cast picks the form without arguments for registration.
ISLE_TYPE(ObjectsGrid) {
    type.Base<engine::Behaviour>()
        .Field("settings", &ObjectsGrid::settings)
        .Method("ReinstantiateGrid", static_cast<void (ObjectsGrid::*)()>(&ObjectsGrid::ReinstantiateGrid))
        .Method("DestroyGrid", &ObjectsGrid::DestroyGrid)
        .Method("DeleteChildren", &ObjectsGrid::DeleteChildren);
}

// Missing settings or a negative count give 0; a negative number would turn into a huge size in
// the casts to size_t.
int ObjectsGrid::Columns() const { return settings ? std::max(0, settings->columnsCount) : 0; }
int ObjectsGrid::Rows() const { return settings ? std::max(0, settings->rowsCount) : 0; }

// Each column is checked, not just the first. An empty grid matches 0 columns with any row count.
bool ObjectsGrid::HasSize(int columns, int rows) const {
    if (static_cast<int>(gridOfObjects.size()) != columns) return false;
    return std::all_of(gridOfObjects.begin(), gridOfObjects.end(),
                       [rows](const auto& column) { return static_cast<int>(column.size()) == rows; });
}

// Goes column by column, unlike the children, which are numbered row by row. Cells without an
// object come out as null, so callers must check.
std::vector<engine::Transform*> ObjectsGrid::GetEnumerator() const {
    std::vector<engine::Transform*> cells;
    for (const auto& column : gridOfObjects)
        for (const auto& cell : column) cells.push_back(cell.get());
    return cells;
}

void ObjectsGrid::Awake() {
    if (!settings) {
        engine::Log::Warning("ObjectsGrid '" + gameObject()->name() + "' has no settings");
        return;
    }
    // The product must be above 0, or an object without children would count as a finished grid of
    // size 0.
    if (transform()->childCount() == Columns() * Rows() && Columns() * Rows() > 0)
        InitInnerGridArrayFromChildren();
    else if (settings->autoInstantiateOnAwake)
        ReinstantiateGrid(settings->prefabToInstantiate.get());
}

void ObjectsGrid::InitInnerGridArrayFromChildren() {
    const int columns = Columns(), rows = Rows();
    gridOfObjects.assign(static_cast<std::size_t>(columns),
                         std::vector<engine::Ptr<engine::Transform>>(static_cast<std::size_t>(rows)));
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            // Children are read row by row: with 3 columns, row 1 and column 2 give child 1 * 3 +
            // 2 = 5.
            const int index = i * columns + j;
            // Stops at the first missing child, leaving the remaining cells null.
            if (index >= transform()->childCount()) {
                engine::Log::Error("ObjectsGrid '" + gameObject()->name() + "': no child " + std::to_string(index));
                return;
            }
            gridOfObjects[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] = transform()->GetChild(index);
        }
}

// Repeats the last build with the remembered prefab; without one it does nothing.
void ObjectsGrid::ReinstantiateGrid() {
    if (prefabToInstantiate) ReinstantiateGrid(prefabToInstantiate.get());
}

void ObjectsGrid::ReinstantiateGrid(engine::Transform* prefab) {
    if (!prefab || !settings) return;
    prefabToInstantiate = prefab;
    const int columns = Columns(), rows = Rows();
    // The loops below index by the current settings, so a grid of another size has to go before
    // they run.
    if (!gridOfObjects.empty() && !HasSize(columns, rows)) DestroyGrid();
    if (gridOfObjects.empty())
        gridOfObjects.assign(static_cast<std::size_t>(columns),
                             std::vector<engine::Ptr<engine::Transform>>(static_cast<std::size_t>(rows)));
    const ObjectsGridSettings& s = *settings;
    const engine::Quaternion rotation = s.assignLastUsedRotationForNew && lastInstatiationRotation
                                            ? *lastInstatiationRotation
                                            : prefab->rotation();
    const engine::Vector3 scale =
        s.assignLastUsedScaleForNew && lastInstantiationScale ? *lastInstantiationScale : prefab->localScale();
    for (int i = 0; i < rows; ++i)
        for (int j = 0; j < columns; ++j) {
            auto& cell = gridOfObjects[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)];
            // Present cells keep their place and rotation and take just the scale below. A cell
            // whose copy could not be made stays null and is tried again on the next call.
            if (!cell) {
                // Subtracting half of the last index centres the grid: 3 columns with offsetX 2
                // stand at -2, 0 and 2, and 4 columns at -3, -1, 1 and 3. Rows do the same along
                // secondAxisOfOffset.
                const engine::Vector3 at =
                    s.gridOffset + engine::Vector3{s.offsetX * (static_cast<float>(j) - (columns - 1) / 2.0f), 0, 0} +
                    s.secondAxisOfOffset * (s.secondAxisOffset * (static_cast<float>(i) - (rows - 1) / 2.0f));
                if (auto* copy = engine::Instantiate(prefab->gameObject(), at, rotation, transform())) cell = copy->transform();
            }
            if (cell) cell->SetLocalScale(scale);
        }
}

void ObjectsGrid::DestroyGrid() {
    for (const auto& column : gridOfObjects)
        for (const auto& cell : column)
            if (cell) engine::Object::Destroy(cell->gameObject());
    gridOfObjects.clear();
    // Also covers children that were never entered in gridOfObjects.
    DeleteChildren();
}

void ObjectsGrid::DeleteChildren() {
    for (int i = 0; i < transform()->childCount(); ++i) {
        // Caught for each child, so one failure is logged and the rest are still handled.
        try {
            engine::Object::Destroy(transform()->GetChild(i)->gameObject());
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("ObjectsGrid: ") + e.what());
        }
    }
}

void ObjectsGrid::Update() {
    if (!settings) return;
    // Recorded before the key test, so a rebuild by U sees this frame's values. With no children
    // the last recorded ones stay.
    if (transform()->childCount() > 0) {
        const engine::Transform* first = transform()->GetChild(0);
        lastInstatiationRotation = first->rotation();
        lastInstantiationScale = first->localScale();
    }
    if (settings->updatePrefabOnKeyboardKeyU && engine::Input::GetKeyDown(engine::KeyCode::U)) ReinstantiateGrid();
}

}  // namespace Addons::Modules::ObjectsGrid
