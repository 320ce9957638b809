#pragma once
#include <array>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/DrawList.h"

namespace engine {

class GameObject;
class Graphic;
class Image;
class RawImage;
class Text;

// One thing the overlay canvases draw: an image's triangles in screen pixels (origin bottom-left),
// or a text the backend lays out with its fonts inside the text's rectangle.
struct UiDrawItem {
    const Graphic* source = nullptr;
    std::vector<DrawVertex> triangles;
    Texture* texture = nullptr;
    Text* text = nullptr;  // set for a text
    float alpha = 1.0f;    // the branch's fade, for a text
    float scale = 1.0f;    // the canvas's scale factor
};

// What the overlay canvases show this frame, lowest sorting order first and each tree in hierarchy
// order: images (sprites, fill amount), raw images, texts; canvas groups fade their branches. Built
// without a backend; the window submits it as it stands.
class UiDrawList {
public:
    static UiDrawList Build();

    const std::vector<UiDrawItem>& items() const { return items_; }
    // Whether this graphic is drawn.
    bool Draws(const Graphic& graphic) const;

    // A rectangle on screen by its corners (bottom-left, top-left, top-right, bottom-right), addressed by
    // (u, v) in 0..1; the part of it given and the texture rectangle it shows.
    using Corners = std::array<Vector3, 4>;
    static void AddQuad(std::vector<DrawVertex>& out, const Corners& corners, Rect part, const Rect& uv, Color color);
    static Corners CornersOf(Rect box);

private:
    void AddTree(GameObject& object, float scale);
    void AddImage(Image& image, float alpha);
    void AddRawImage(RawImage& image, float alpha);

    std::vector<UiDrawItem> items_;
};

}  // namespace engine
