/*
 * Collects the object's ancestors when enabled, then on every update multiplies their local scales
 * and rescales its own local x or y to cancel the difference. The list is not refreshed in
 * between, so a new parent counts only after the next enable.
 */
#include "toolkit/TransformRatioController.h"

#include "engine/reflect/TypeRegistry.h"

namespace Utilities {

ISLE_TYPE(TransformRatioController) {
    type.Base<engine::Behaviour>()
        .Field("InitialLocalScale", &TransformRatioController::InitialLocalScale)
        .Method("CorrectAspectRatio", &TransformRatioController::CorrectAspectRatio);
}

void TransformRatioController::OnEnable() {
    allParents.clear();
    for (engine::Transform* p = transform()->parent(); p; p = p->parent()) allParents.emplace_back(p);
    // Enabling also resets the size, so a value set before that is lost.
    currentSizeNormalized_ = 1.0f;
}

void TransformRatioController::Update() { CorrectAspectRatio(); }

engine::Vector2 TransformRatioController::GetParentWorldScale() const {
    engine::Vector2 scale{1.0f, 1.0f};
    for (const auto& parent : allParents) {
        if (!parent) continue;
        const engine::Vector3 s = parent->localScale();
        scale.x *= s.x;
        scale.y *= s.y;
    }
    return scale;
}

void TransformRatioController::CorrectAspectRatio() {
    const engine::Vector2 p = GetParentWorldScale();
    parentScale = p;
    float kx = 1.0f, ky = 1.0f;
    // A parent scaled to 0 on the dividing axis leaves that factor at 1 instead of dividing by zero.
    if (p.x > p.y) {
        // With parents at 4 by 2, kx is 0.5, and a size of 1 with an InitialLocalScale of 1 by 1
        // gives a world size of 2 by 2.
        if (p.x != 0.0f) kx = p.y / p.x;
    } else if (p.y != 0.0f) {
        ky = p.x / p.y;
    }
    const float size = currentSizeNormalized_;
    transform()->SetLocalScale({size * kx * InitialLocalScale.x, size * ky * InitialLocalScale.y,
                                transform()->localScale().z});
}

}  // namespace Utilities
