/*
 * Opens DejaVu fonts and turns strings into white GL textures, caching both. Font supplies the
 * handle that Measure and Render take; Render stamps an image with the frame counter that EndFrame
 * advances and uses to drop idle images. Fonts stay open until the cache is destroyed. Creating
 * and deleting images needs the GL context to be current.
 */
#include "engine/backend/sdl/TtfTextCache.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Only plain names of the family's files: a font name never reaches the file system as a path.
bool IsFontName(const std::string& name) {
    // The cast is needed because isalnum is undefined for negative char values.
    return !name.empty() && name.size() < 64 &&
           std::all_of(name.begin(), name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-'; });
}

}  // namespace

TtfTextCache::~TtfTextCache() {
    for (auto& [key, e] : images_) glDeleteTextures(1, &e.image.texture);
}

TTF_Font* TtfTextCache::Font(const std::string& name, int pixelSize, bool bold) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    std::string base = IsFontName(name) && name.rfind("DejaVu", 0) == 0 ? name : std::string("DejaVuSans");
    // Bold is added once: an unknown name at size 24 in bold gets the key DejaVuSans-Bold@24, and
    // a name that already contains Bold is left alone.
    if (bold && base.find("Bold") == std::string::npos) base += "-Bold";
    const std::string key = base + "@" + std::to_string(pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second.get();
    for (const std::string& file : {base, std::string(bold ? "DejaVuSans-Bold" : "DejaVuSans")}) {
        const std::string path = std::string(kFontFolder) + file + ".ttf";
        if (!std::filesystem::exists(path)) continue;
        if (TTF_Font* f = TTF_OpenFont(path.c_str(), pixelSize)) {
            fonts_[key].reset(f);
            return f;
        }
    }
    if (!reportedMissing_) {
        Log::Error(std::string("Text: no DejaVu font found in ") + kFontFolder + "; text is not drawn");
        reportedMissing_ = true;
    }
    // The null is cached too, so later requests for this key skip the disk.
    fonts_[key].reset();
    return nullptr;
}

int TtfTextCache::Measure(TTF_Font* font, const std::string& text) {
    int w = 0, h = 0;
    if (!font || text.empty() || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
    return w;
}

const TtfTextCache::Image& TtfTextCache::Render(TTF_Font* font, const std::string& fontKey, const std::string& text) {
    static const Image kNone;
    if (!font || text.empty()) return kNone;
    // The font itself is not in the key, so fontKey must tell apart each font, size and weight.
    const std::string key = fontKey + '\n' + text;
    auto [it, made] = images_.try_emplace(key);
    it->second.lastUsed = frame_;
    // A string that failed to render keeps its empty entry and is not tried again while it stays
    // in use.
    if (!made) return it->second.image;
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (surface) SDL_FreeSurface(surface);
    if (!rgba) return kNone;
    Image& image = it->second.image;
    image.width = rgba->w;
    image.height = rgba->h;
    glGenTextures(1, &image.texture);
    glBindTexture(GL_TEXTURE_2D, image.texture);
    // GL counts row length in pixels while SDL's pitch is in bytes, 4 to a pixel. It is set back
    // to 0 below because other uploads share this state.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, rgba->pitch / 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, rgba->w, rgba->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba->pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    SDL_FreeSurface(rgba);
    return image;
}

// An image last used at counter 10 goes when the counter reaches 13, and references from Render
// are valid until then. Failed entries hold texture 0, which glDeleteTextures ignores.
void TtfTextCache::EndFrame() {
    ++frame_;
    std::erase_if(images_, [this](auto& e) {
        if (frame_ - e.second.lastUsed < 3) return false;
        glDeleteTextures(1, &e.second.image.texture);
        return true;
    });
}

}  // namespace engine
