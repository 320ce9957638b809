#include "engine/backend/sdl/UiRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/backend/sdl/DesktopPublisherSdk.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

// A rectangle on screen given by its corners, addressed by (u, v) in 0..1.
struct Frame {
    std::array<Vector3, 4> c;  // bottom-left, top-left, top-right, bottom-right
    Vector3 At(float u, float v) const { return c[0] + (c[3] - c[0]) * u + (c[1] - c[0]) * v; }
};

GlVertex Vtx(Vector3 p, Vector2 uv, Color col) { return GlVertex{p, {0, 0, 1}, uv, col}; }

Vector2 Lerp(const Rect& r, Vector2 t) { return {r.x + r.width * t.x, r.y + r.height * t.y}; }

void AddQuad(std::vector<GlVertex>& out, const Frame& f, Rect part, const Rect& uv, Color col) {
    const Vector2 a{part.x, part.y}, b{part.x + part.width, part.y + part.height};
    auto v = [&](float u, float w) { return Vtx(f.At(u, w), Lerp(uv, {u, w}), col); };
    const GlVertex bl = v(a.x, a.y), tl = v(a.x, b.y), tr = v(b.x, b.y), br = v(b.x, a.y);
    out.insert(out.end(), {bl, tl, tr, bl, tr, br});
}

// The point where a ray from c at angle (radians) leaves the unit square.
Vector2 Exit(Vector2 c, float angle) {
    const Vector2 d{std::cos(angle), std::sin(angle)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1 - c.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1 - c.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
    return {c.x + d.x * t, c.y + d.y * t};
}

// A pie of the rectangle: centre, start angle and full sweep by the fill method and origin.
void AddRadial(std::vector<GlVertex>& out, const Frame& f, const Rect& uv, Color col, Image::FillMethod method,
               int origin, bool clockwise, float amount) {
    constexpr float kPi = 3.14159265f;
    Vector2 centre{0.5f, 0.5f};
    float start = 0, sweep = 2 * kPi;
    if (method == Image::FillMethod::Radial360) {
        start = std::array<float, 4>{-kPi / 2, 0, kPi / 2, kPi}[static_cast<std::size_t>(origin & 3)];
    } else if (method == Image::FillMethod::Radial180) {
        sweep = kPi;
        static constexpr std::array<Vector2, 4> centres{{{0.5f, 0}, {0, 0.5f}, {0.5f, 1}, {1, 0.5f}}};
        centre = centres[static_cast<std::size_t>(origin & 3)];
        start = std::array<float, 4>{0, -kPi / 2, kPi, kPi / 2}[static_cast<std::size_t>(origin & 3)];
        if (clockwise) start += kPi;
    } else {
        sweep = kPi / 2;
        static constexpr std::array<Vector2, 4> centres{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
        centre = centres[static_cast<std::size_t>(origin & 3)];
        start = std::array<float, 4>{0, -kPi / 2, kPi, kPi / 2}[static_cast<std::size_t>(origin & 3)];
        if (clockwise) start += kPi / 2;
    }
    const float dir = clockwise ? -1.0f : 1.0f;
    const int steps = std::max(1, static_cast<int>(std::ceil(64 * amount * sweep / (2 * kPi))));
    auto v = [&](Vector2 p) { return Vtx(f.At(p.x, p.y), Lerp(uv, p), col); };
    Vector2 prev = Exit(centre, start);
    for (int i = 1; i <= steps; ++i) {
        const Vector2 next = Exit(centre, start + dir * sweep * amount * static_cast<float>(i) / static_cast<float>(steps));
        out.insert(out.end(), {v(centre), v(prev), v(next)});
        prev = next;
    }
}

Frame FrameOf(RectTransform& rt) { return Frame{rt.GetWorldCorners()}; }

}  // namespace

void UiRenderer::DrawCanvases() {
    for (Canvas* canvas : UiSystem::RootCanvases()) {
        if (!canvas->isActiveAndEnabled()) continue;
        if (auto* rt = canvas->gameObject()->GetComponent<RectTransform>()) rt->SyncTree();
        DrawTree(*canvas->gameObject(), canvas->scaleFactor());
    }
}

void UiRenderer::DrawTree(GameObject& object, float scale) {
    if (!object.activeInHierarchy()) return;
    const float alpha = CanvasGroup::EffectiveAlpha(&object);
    if (alpha > 0.0f) {
        for (const auto& c : object.components()) {
            auto* g = dynamic_cast<Graphic*>(c.get());
            if (!g || !g->enabled() || !g->rectTransform()) continue;
            if (auto* img = dynamic_cast<Image*>(g)) DrawImage(*img, alpha);
            else if (auto* raw = dynamic_cast<RawImage*>(g)) DrawRawImage(*raw, alpha);
            else if (auto* txt = dynamic_cast<Text*>(g)) DrawText(*txt, alpha, scale);
        }
    }
    Transform* t = object.transform();
    for (int i = 0; i < t->childCount(); ++i) DrawTree(*t->GetChild(i)->gameObject(), scale);
}

void UiRenderer::DrawImage(Image& image, float alpha) {
    Color col = image.color;
    col.a *= alpha;
    if (col.a <= 0.0f) return;
    Sprite* sprite = image.sprite.get();
    Texture2D* tex = sprite ? sprite->texture.get() : nullptr;
    Rect uv{0, 0, 1, 1};
    if (tex && tex->width() > 0 && tex->height() > 0) {
        const float w = static_cast<float>(tex->width()), h = static_cast<float>(tex->height());
        uv = Rect(sprite->rect.x / w, sprite->rect.y / h, sprite->rect.width / w, sprite->rect.height / h);
    }
    const Frame f = FrameOf(*image.rectTransform());
    scratch_.clear();
    const float amount = Mathf::Clamp01(image.fillAmount);
    if (image.type != Image::Type::Filled || amount >= 1.0f) {
        AddQuad(scratch_, f, {0, 0, 1, 1}, uv, col);
    } else if (amount <= 0.0f) {
        return;
    } else if (image.fillMethod == Image::FillMethod::Horizontal) {
        AddQuad(scratch_, f, image.fillOrigin == 1 ? Rect(1 - amount, 0, amount, 1) : Rect(0, 0, amount, 1), uv, col);
    } else if (image.fillMethod == Image::FillMethod::Vertical) {
        AddQuad(scratch_, f, image.fillOrigin == 1 ? Rect(0, 1 - amount, 1, amount) : Rect(0, 0, 1, amount), uv, col);
    } else {
        AddRadial(scratch_, f, uv, col, image.fillMethod, image.fillOrigin, image.fillClockwise, amount);
    }
    gl_.DrawOverlay(scratch_, gl_.resources().TextureFor(tex));
}

void UiRenderer::DrawRawImage(RawImage& image, float alpha) {
    Color col = image.color;
    col.a *= alpha;
    if (col.a <= 0.0f) return;
    scratch_.clear();
    AddQuad(scratch_, FrameOf(*image.rectTransform()), {0, 0, 1, 1}, image.uvRect, col);
    gl_.DrawOverlay(scratch_, gl_.resources().TextureFor(image.texture.get()));
}

void UiRenderer::DrawText(Text& text, float alpha, float scale) {
    struct Piece {
        TTF_Font* font = nullptr;
        std::string key;
        std::string text;
        Color color;
        int width = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        int width = 0;
        int height = 0;
    };
    std::vector<Line> lines(1);
    const int baseSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(text.fontSize) * scale)));
    for (const TextRun& run : text.runs()) {
        const int size = run.size ? std::max(1, static_cast<int>(std::lround(static_cast<float>(*run.size) * scale))) : baseSize;
        TTF_Font* font = text_.Font(text.font, size, run.bold);
        if (!font) return;
        const int lineSkip = TTF_FontLineSkip(font);
        Color col = run.color.value_or(text.color);
        col.a *= alpha;
        if (run.isSprite) {
            // Inline sprites keep their place in the line as a blank of the text's size.
            lines.back().pieces.push_back({font, "", "", col, size});
            lines.back().width += size;
            lines.back().height = std::max(lines.back().height, lineSkip);
            continue;
        }
        std::size_t from = 0;
        while (from <= run.text.size()) {
            const std::size_t nl = run.text.find('\n', from);
            const std::string part = run.text.substr(from, nl == std::string::npos ? std::string::npos : nl - from);
            const std::string key = text.font + (run.bold ? "-b" : "") + "@" + std::to_string(size);
            const int w = text_.Measure(font, part);
            lines.back().pieces.push_back({font, key, part, col, w});
            lines.back().width += w;
            lines.back().height = std::max(lines.back().height, lineSkip);
            if (nl == std::string::npos) break;
            lines.emplace_back();
            from = nl + 1;
        }
    }
    int total = 0;
    for (Line& l : lines) {
        if (l.height == 0) l.height = baseSize;
        total += l.height;
    }
    const auto corners = text.rectTransform()->GetWorldCorners();
    const float left = corners[0].x, bottom = corners[0].y, right = corners[2].x, top = corners[2].y;
    const float ax = AnchorFraction(text.alignment, 0), ay = AnchorFraction(text.alignment, 1);
    float y = top - (top - bottom - static_cast<float>(total)) * ay;
    for (const Line& line : lines) {
        float x = left + (right - left - static_cast<float>(line.width)) * ax;
        for (const Piece& p : line.pieces) {
            const auto& img = text_.Render(p.font, p.key, p.text);
            if (img.texture) {
                scratch_.clear();
                const float h = static_cast<float>(img.height);
                const float yTop = y - (static_cast<float>(line.height) - h);
                const Frame f{{Vector3{x, yTop - h, 0}, Vector3{x, yTop, 0}, Vector3{x + static_cast<float>(img.width), yTop, 0},
                               Vector3{x + static_cast<float>(img.width), yTop - h, 0}}};
                // Text images are stored top row first.
                AddQuad(scratch_, f, {0, 0, 1, 1}, Rect(0, 1, 1, -1), p.color);
                gl_.DrawOverlay(scratch_, img.texture);
            }
            x += static_cast<float>(p.width);
        }
        y -= static_cast<float>(line.height);
    }
}

void UiRenderer::DrawLabel(const std::string& s, Rect box, int pixelSize, Color color) {
    TTF_Font* font = text_.Font("DejaVuSans-Bold", pixelSize, false);
    const auto& img = text_.Render(font, "overlay@" + std::to_string(pixelSize), s);
    if (!img.texture) return;
    const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
    const float x = box.x + (box.width - w) * 0.5f, y = box.y + (box.height - h) * 0.5f;
    const Frame f{{Vector3{x, y, 0}, Vector3{x, y + h, 0}, Vector3{x + w, y + h, 0}, Vector3{x + w, y, 0}}};
    scratch_.clear();
    AddQuad(scratch_, f, {0, 0, 1, 1}, Rect(0, 1, 1, -1), color);
    gl_.DrawOverlay(scratch_, img.texture);
}

void UiRenderer::DrawRewardedOverlay(float secondsLeft) {
    const float w = static_cast<float>(gl_.width()), h = static_cast<float>(gl_.height());
    const Frame screen{{Vector3{0, 0, 0}, Vector3{0, h, 0}, Vector3{w, h, 0}, Vector3{w, 0, 0}}};
    scratch_.clear();
    AddQuad(scratch_, screen, {0, 0, 1, 1}, {0, 0, 1, 1}, Color{0.05f, 0.05f, 0.08f, 0.96f});
    gl_.DrawOverlay(scratch_, 0);
    const int big = std::max(12, static_cast<int>(std::min(w, h) * 0.07f));
    DrawLabel("Rewarded video", Rect(0, h * 0.55f, w, h * 0.1f), big, Color{1, 1, 1, 1});
    DrawLabel(std::to_string(static_cast<int>(std::ceil(secondsLeft))), Rect(0, h * 0.4f, w, h * 0.12f), big * 2,
              Color{1, 0.85f, 0.3f, 1});
    const Rect close = DesktopPublisherSdk::CloseButton({w, h});
    const Frame box{{Vector3{close.x, close.y, 0}, Vector3{close.x, close.yMax(), 0}, Vector3{close.xMax(), close.yMax(), 0},
                     Vector3{close.xMax(), close.y, 0}}};
    scratch_.clear();
    AddQuad(scratch_, box, {0, 0, 1, 1}, {0, 0, 1, 1}, Color{1, 1, 1, 0.25f});
    gl_.DrawOverlay(scratch_, 0);
    DrawLabel("X", close, static_cast<int>(close.height * 0.6f), Color{1, 1, 1, 1});
}

}  // namespace engine
