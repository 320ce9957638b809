#pragma once
#include "engine/core/Object.h"

namespace engine {

enum class FilterMode { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode { Repeat = 0, Clamp = 1, Mirror = 2, MirrorOnce = 3 };

// Base of images a material or a camera can use.
class Texture : public Object {
public:
    virtual int width() const = 0;
    virtual int height() const = 0;

    FilterMode filterMode = FilterMode::Bilinear;
    TextureWrapMode wrapMode = TextureWrapMode::Repeat;
};

}  // namespace engine
