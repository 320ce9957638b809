/*
 * Turns anchors, pivot, size delta and anchored position into a local rectangle and a Transform
 * position. Sizes are computed on demand from the parent's rectangle, so nothing caches them; only
 * the parent lookup is kept. The Sync methods write positions into the Transforms and first fold
 * outside moves back into the anchored position. Code that needs world space therefore syncs the
 * ancestor chain before it uses a Transform.
 */
#include "engine/ui/RectTransform.h"

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/ui/Canvas.h"

namespace engine {

RectTransform* RectTransform::parentRectTransform() const {
    const Transform* t = transform();
    if (!t) return nullptr;
    // A parent without a RectTransform may get one later, so only a found one is kept.
    if (parentKnown_ && parentVersion_ == t->parentVersion())
        if (RectTransform* known = parentRect_.get()) return known;
    // Reached when nothing is cached, the parent changed, or the cached component is gone.
    Transform* p = t->parent();
    RectTransform* found = p ? p->gameObject()->GetComponent<RectTransform>() : nullptr;
    parentRect_ = found;
    parentVersion_ = t->parentVersion();
    parentKnown_ = found != nullptr;
    return found;
}

Rect RectTransform::parentRect() const {
    const RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect::zero();
}

// Recurses up through parentRect() to the topmost RectTransform, so the cost of each call grows
// with depth.
Rect RectTransform::rect() const { return RectIn(parentRect()); }

Rect RectTransform::RectIn(const Rect& pr) const {
    // The anchors take a share of the parent and sizeDelta adds to it: parent width 800, anchors
    // 0.25 to 0.75 and sizeDelta -20 give 400 - 20 = 380. With pivot 0.5 the rectangle then starts
    // at x = -190.
    const Vector2 size{pr.width * (anchorMax.x - anchorMin.x) + sizeDelta.x,
                       pr.height * (anchorMax.y - anchorMin.y) + sizeDelta.y};
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vector2 RectTransform::ComputeLocalPosition(const Rect& pr) const {
    // The reference point lies between the anchors at the pivot's fraction. For anchors 0.25 to
    // 0.75 and pivot 0.5 it is 0.5, so in a parent spanning -400 to 400 an anchored x of 10 gives
    // -400 + 400 + 10 = 10.
    const Vector2 ref{anchorMin.x + (anchorMax.x - anchorMin.x) * pivot.x,
                      anchorMin.y + (anchorMax.y - anchorMin.y) * pivot.y};
    return {pr.x + pr.width * ref.x + anchoredPosition.x, pr.y + pr.height * ref.y + anchoredPosition.y};
}

void RectTransform::SetOffsetMin(Vector2 value) {
    // Moves the lower-left corner and leaves offsetMax as it was. With pivot 0.25 and delta 10,
    // sizeDelta drops by 10 and the position rises by 7.5, which cancel out in offsetMax.
    const Vector2 delta = value - offsetMin();
    sizeDelta -= delta;
    anchoredPosition += Vector2::Scale(delta, Vector2::one() - pivot);
}

void RectTransform::SetOffsetMax(Vector2 value) {
    const Vector2 delta = value - offsetMax();
    sizeDelta += delta;
    anchoredPosition += Vector2::Scale(delta, pivot);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = static_cast<int>(axis);
    const Rect pr = parentRect();
    const float parentSize = i == 0 ? pr.width : pr.height;
    // Solves the size formula of RectIn for sizeDelta: a size of 300 over anchors that span 400
    // stores -100.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool fromMax = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromMax ? 1.0f : 0.0f;
    anchorMin[axis] = anchor;
    anchorMax[axis] = anchor;
    sizeDelta[axis] = size;
    // The position is that of the pivot, not the edge. From the right with inset 10, size 100 and
    // pivot 0.5 it is -10 - 50 = -60, which puts the right edge 10 inside the parent.
    anchoredPosition[axis] = fromMax ? -inset - size * (1.0f - pivot[axis]) : inset + size * pivot[axis];
}

void RectTransform::Stretch() {
    anchorMin = Vector2::zero();
    anchorMax = Vector2::one();
    sizeDelta = Vector2::zero();
    anchoredPosition = Vector2::zero();
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const Rect r = rect();
    return {Vector3(r.xMin(), r.yMin(), 0), Vector3(r.xMin(), r.yMax(), 0), Vector3(r.xMax(), r.yMax(), 0),
            Vector3(r.xMax(), r.yMin(), 0)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() {
    // TransformPoint depends on the ancestors' poses too, so the whole chain must be written
    // first.
    SyncChain();
    auto corners = GetLocalCorners();
    for (auto& c : corners) c = transform()->TransformPoint(c);
    return corners;
}

void RectTransform::SyncSelf() { SyncSelfIn(parentRect()); }

void RectTransform::SyncSelfIn(const Rect& parent) {
    Transform* t = transform();
    if (!t) return;
    // A root canvas takes its rectangle from the screen, so the anchor layout below is skipped for
    // it.
    if (auto* canvas = gameObject()->GetComponent<Canvas>(); canvas && canvas->isRootCanvas()) {
        canvas->ApplyScreen(*this);
        return;
    }
    const Vector3 local = t->localPosition();
    // Someone moved the Transform since the last write: carry that into the anchored position.
    if (hasWritten_ && (local.x != written_.x || local.y != written_.y))
        anchoredPosition += Vector2(local.x - written_.x, local.y - written_.y);
    const Vector2 p = ComputeLocalPosition(parent);
    // On the first sync the layout overrides whatever x/y the Transform had. Later, a Transform
    // moved from 10 to 15 has added 5 to the anchored position, so p normally equals local and no
    // write follows. The local z is kept.
    if (!hasWritten_ || p.x != local.x || p.y != local.y) t->SetLocalPosition({p.x, p.y, local.z});
    written_ = p;
    hasWritten_ = true;
}

void RectTransform::SyncChain() {
    std::vector<RectTransform*> chain;
    // Collected from child to root, then walked backwards so that ancestors are written first.
    for (RectTransform* r = this; r; r = r->parentRectTransform()) chain.push_back(r);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) (*it)->SyncSelf();
}

void RectTransform::SyncTree() { SyncTreeIn(parentRect()); }

void RectTransform::SyncTreeIn(const Rect& parent) {
    SyncSelfIn(parent);
    // Handing this rectangle down spares each descendant the walk up its parents that rect() would
    // make.
    const Rect mine = RectIn(parent);
    Transform* t = transform();
    for (int i = 0; i < t->childCount(); ++i) {
        GameObject* child = t->GetChild(i)->gameObject();
        if (!child->activeSelf()) continue;  // laid out when it comes back (UiSystem::OnActivating)
        if (auto* rt = child->GetComponent<RectTransform>()) rt->SyncTreeIn(mine);
    }
}

void RectTransform::Awake() { SyncSelf(); }

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint,
                                                              const Camera* /*camera*/, Vector2& localPoint) {
    rect.SyncChain();
    const Transform& t = *rect.transform();
    // Intersect the line through the screen point along the view axis (z) with the rectangle's plane.
    const Vector3 normal = t.forward();
    // The division by normal.z below needs a plane that is not edge-on. On any false return
    // localPoint is left untouched.
    if (std::fabs(normal.z) < 1e-6f) return false;
    const Vector3 origin = t.position();
    // Solves the plane equation for z; an unrotated rectangle has normal.x and normal.y at 0, so z
    // is just origin.z.
    const float z = origin.z - (normal.x * (screenPoint.x - origin.x) + normal.y * (screenPoint.y - origin.y)) / normal.z;
    const Vector3 local = t.InverseTransformPoint({screenPoint.x, screenPoint.y, z});
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint,
                                                        const Camera* camera) {
    Vector2 local;
    if (!ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    const Rect r = rect.rect();
    // A negative size puts xMin above xMax, so the bounds are ordered before the test.
    const float x0 = std::fmin(r.xMin(), r.xMax()), x1 = std::fmax(r.xMin(), r.xMax());
    const float y0 = std::fmin(r.yMin(), r.yMax()), y1 = std::fmax(r.yMin(), r.yMax());
    return local.x >= x0 && local.x <= x1 && local.y >= y0 && local.y <= y1;
}

ISLE_TYPE(RectTransform) {
    type.Base<Component>()
        .Field("anchorMin", &RectTransform::anchorMin)
        .Field("anchorMax", &RectTransform::anchorMax)
        .Field("pivot", &RectTransform::pivot)
        .Field("anchoredPosition", &RectTransform::anchoredPosition)
        .Field("sizeDelta", &RectTransform::sizeDelta);
}

}  // namespace engine
