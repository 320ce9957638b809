/*
 * Flattens the active canvases into one list whose order is paint order. Build walks each root
 * canvas depth first: AddTree emits an object's own graphics in component order, then those of its
 * children, so children paint over parents. Images and raw images become coloured triangles at
 * once, with the group's alpha multiplied into the vertex colour, while texts are kept as pointers
 * with alpha and scale beside them. Items hold raw pointers to graphics and textures, so the list
 * must not outlive these.
 */
#include "engine/render/UiDrawList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// Only three corners are read: bottom-left plus the two edges leaving it. The result is right for
// any parallelogram, so rotated and skewed panels work, but c[2] has no influence.
Vector3 At(const UiDrawList::Corners& c, float u, float v) { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; }

Vector2 Lerp(const Rect& r, Vector2 t) { return {r.x + r.width * t.x, r.y + r.height * t.y}; }

DrawVertex Vtx(Vector3 p, Vector2 uv, Color col) { return DrawVertex{p, {0, 0, 1}, uv, col}; }

// The point where a ray from c at angle (radians) leaves the unit square.
Vector2 Exit(Vector2 c, float angle) {
    // Takes the nearest of the sides the ray is heading for. From (0.5, 0.5) at angle 0, d is (1,
    // 0), t is 0.5 and the exit is (1, 0.5). The 1e-6 thresholds matter for rays along a side:
    // cos(kPi / 2) in float is a tiny negative number, and from (0, 0) it would give t = 0 and
    // collapse the point onto the centre.
    const Vector2 d{std::cos(angle), std::sin(angle)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return {c.x + d.x * t, c.y + d.y * t};
}

// A pie of the rectangle: centre, start angle and full sweep by the fill method and origin.
void AddRadial(std::vector<DrawVertex>& out, const UiDrawList::Corners& f, const Rect& uv, Color col,
               Image::FillMethod method, int origin, bool clockwise, float amount) {
    constexpr float kPi = 3.14159265f;
    Vector2 centre{0.5f, 0.5f};
    float start = 0, sweep = 2 * kPi;
    if (method == Image::FillMethod::Radial360) {
        // Origins 0 to 3 start at the bottom, right, top and left. The mask keeps the index inside
        // the table, so 5 acts as 1.
        start = std::array<float, 4>{-kPi / 2, 0, kPi / 2, kPi}[static_cast<std::size_t>(origin & 3)];
    } else if (method == Image::FillMethod::Radial180) {
        // The centre sits in the middle of a side and the start angle runs along that side, so a
        // counter-clockwise half turn stays inside the rectangle. Clockwise begins at the other
        // end: origin 0 sweeps from kPi down to 0 instead of 0 up to kPi.
        sweep = kPi;
        static constexpr std::array<Vector2, 4> centres{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
        centre = centres[static_cast<std::size_t>(origin & 3)];
        start = std::array<float, 4>{0, -kPi / 2, kPi, kPi / 2}[static_cast<std::size_t>(origin & 3)];
        if (clockwise) start += kPi;
    } else {
        // The same scheme from a corner: origin 0 is the bottom-left and sweeps between 0 and kPi
        // / 2.
        sweep = kPi / 2;
        static constexpr std::array<Vector2, 4> centres{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        centre = centres[static_cast<std::size_t>(origin & 3)];
        start = std::array<float, 4>{0, -kPi / 2, kPi, kPi / 2}[static_cast<std::size_t>(origin & 3)];
        if (clockwise) start += kPi / 2;
    }
    const float dir = clockwise ? -1.0f : 1.0f;
    // The density is 64 steps per full turn: a quarter pie at amount 0.5 takes 64 * 0.5 / 4 = 8.
    // At least one step remains for tiny amounts.
    const int steps = std::max(1, static_cast<int>(std::ceil(64 * amount * sweep / (2 * kPi))));
    // One unit point gives both the position and the texture coordinate, so filling uncovers the
    // image without stretching it.
    auto v = [&](Vector2 p) { return Vtx(At(f, p.x, p.y), Lerp(uv, p), col); };
    Vector2 prev = Exit(centre, start);
    for (int i = 1; i <= steps; ++i) {
        // Each angle is computed from i, not summed up, so rounding errors do not accumulate along
        // the arc.
        const Vector2 next = Exit(centre, start + dir * sweep * amount * static_cast<float>(i) / static_cast<float>(steps));
        out.insert(out.end(), {v(centre), v(prev), v(next)});
        prev = next;
    }
}

// The rectangle's corners on the screen. A panel placed at a world point's screen position carries
// that point's depth in z; the overlay has no depth, so it is flattened.
UiDrawList::Corners ScreenCorners(RectTransform& rt) {
    UiDrawList::Corners c = rt.GetWorldCorners();
    for (Vector3& p : c) p.z = 0;
    return c;
}

}  // namespace

// The part is in 0..1 of the rectangle and crops the texture by the same share: a part of width
// 0.25 with a uv width of 0.5 shows 0.125 of the texture.
void UiDrawList::AddQuad(std::vector<DrawVertex>& out, const Corners& f, Rect part, const Rect& uv, Color col) {
    const Vector2 a{part.x, part.y}, b{part.x + part.width, part.y + part.height};
    auto v = [&](float u, float w) { return Vtx(At(f, u, w), Lerp(uv, {u, w}), col); };
    const DrawVertex bl = v(a.x, a.y), tl = v(a.x, b.y), tr = v(b.x, b.y), br = v(b.x, a.y);
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

UiDrawList::Corners UiDrawList::CornersOf(Rect box) {
    return {Vector3{box.x, box.y, 0}, Vector3{box.x, box.yMax(), 0}, Vector3{box.xMax(), box.yMax(), 0},
            Vector3{box.xMax(), box.y, 0}};
}

UiDrawList UiDrawList::Build() {
    UiDrawList list;
    for (Canvas* canvas : UiSystem::RootCanvases()) {
        if (!canvas->isActiveAndEnabled()) continue;
        // Must come before AddTree, which reads the corners of the rectangles in this tree.
        if (auto* rt = canvas->gameObject()->GetComponent<RectTransform>()) rt->SyncTree();
        list.AddTree(*canvas->gameObject(), canvas->scaleFactor());
    }
    return list;
}

bool UiDrawList::Draws(const Graphic& graphic) const {
    return std::any_of(items_.begin(), items_.end(), [&](const UiDrawItem& item) { return item.source == &graphic; });
}

// An inactive object ends the walk for its whole branch. Zero alpha skips only the object's own
// graphics, because each child asks for its own effective alpha.
void UiDrawList::AddTree(GameObject& object, float scale) {
    if (!object.activeInHierarchy()) return;
    const float alpha = CanvasGroup::EffectiveAlpha(&object);
    if (alpha > 0.0f) {
        for (const auto& c : object.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            // AddImage and AddRawImage dereference the rectTransform without a check, so it is
            // tested here.
            if (!g || !g->enabled() || !g->rectTransform()) continue;
            if (auto* img = dynamic_cast<Image*>(g)) {
                AddImage(*img, alpha);
            } else if (auto* raw = dynamic_cast<RawImage*>(g)) {
                AddRawImage(*raw, alpha);
            } else if (auto* txt = dynamic_cast<Text*>(g)) {
                UiDrawItem item;
                item.source = txt;
                item.text = txt;
                item.alpha = alpha;
                item.scale = scale;
                items_.push_back(std::move(item));
            }
        }
    }
    Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) AddTree(*t->GetChild(i)->gameObject(), scale);
}

void UiDrawList::AddImage(Image& image, float alpha) {
    Color col = image.color;
    col.a *= alpha;
    if (col.a <= 0.0f) return;
    Sprite* sprite = image.sprite.get();
    Texture2D* tex = sprite ? sprite->texture.get() : nullptr;
    Rect uv{0, 0, 1, 1};
    // Sprite rectangles are in texture pixels: x 64 and width 32 in a 256 wide texture give 0.25
    // and 0.125. With no texture, or an empty one, the full 0..1 range stays and nothing is
    // divided by zero.
    if (tex && tex->width() > 0 && tex->height() > 0) {
        const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
        uv = Rect(sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h);
    }
    const Corners f = ScreenCorners(*image.rectTransform());
    UiDrawItem item;
    item.source = &image;
    item.texture = tex;
    const float amount = Mathf::Clamp01(image.fillAmount);
    // fillAmount counts only for the Filled type. An amount of zero leaves without adding an item,
    // so Draws then reports false.
    if (image.type != Image::Type::Filled || amount >= 1.0f) {
        AddQuad(item.triangles, f, {0, 0, 1, 1}, uv, col);
    } else if (amount <= 0.0f) {
        return;
    } else if (image.fillMethod == Image::FillMethod::Horizontal) {
        // Origin 1 fills from the far side: amount 0.3 covers 0.7 to 1.
        AddQuad(item.triangles, f, image.fillOrigin == 1 ? Rect(1 - amount, 0, amount, 1) : Rect(0, 0, amount, 1), uv, col);
    } else if (image.fillMethod == Image::FillMethod::Vertical) {
        AddQuad(item.triangles, f, image.fillOrigin == 1 ? Rect(0, 1 - amount, 1, amount) : Rect(0, 0, 1, amount), uv, col);
    } else {
        AddRadial(item.triangles, f, uv, col, image.fillMethod, image.fillOrigin, image.fillClockwise, amount);
    }
    items_.push_back(std::move(item));
}

void UiDrawList::AddRawImage(RawImage& image, float alpha) {
    Color col = image.color;
    col.a *= alpha;
    if (col.a <= 0.0f) return;
    UiDrawItem item;
    item.source = &image;
    item.texture = image.texture.get();
    AddQuad(item.triangles, ScreenCorners(*image.rectTransform()), {0, 0, 1, 1}, image.uvRect, col);
    items_.push_back(std::move(item));
}

}  // namespace engine
