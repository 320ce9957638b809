#pragma once
#include <SDL_ttf.h>
#include <epoxy/gl.h>

#include <map>
#include <memory>
#include <string>

namespace engine {

// Text drawn through SDL2_ttf: fonts by file, size and weight; white text images as GL textures, kept
// while they are used and freed a few frames after the last use.
class TtfTextCache {
public:
    static constexpr const char* kFontFolder = "/usr/share/fonts/truetype/dejavu/";

    struct Image {
        GLuint texture = 0;
        int width = 0;
        int height = 0;
    };

    TtfTextCache() = default;
    ~TtfTextCache();
    TtfTextCache(const TtfTextCache&) = delete;
    TtfTextCache& operator=(const TtfTextCache&) = delete;

    // A font of the DejaVu family by name ("DejaVuSans"); unknown names and missing files fall back to
    // DejaVuSans; null (logged once) when no font can be opened.
    TTF_Font* Font(const std::string& name, int pixelSize, bool bold);
    // Width of the text in pixels.
    int Measure(TTF_Font* font, const std::string& text);
    // The text's image (empty texture for empty text or a failed render).
    const Image& Render(TTF_Font* font, const std::string& fontKey, const std::string& text);
    // Frees images not used for a few frames.
    void EndFrame();

private:
    struct Entry {
        Image image;
        long long lastUsed = 0;
    };
    struct FontCloser {
        void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    };

    std::map<std::string, std::unique_ptr<TTF_Font, FontCloser>> fonts_;
    std::map<std::string, Entry> images_;
    long long frame_ = 0;
    bool reportedMissing_ = false;
};

}  // namespace engine
