// The module gallery in a window: the scene opens, runs and draws its meshes, the immediate draws of
// the mesh drawer and the debug lines the window shows over the scene.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Json.h"
#include "engine/render/Debug.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/scene/SceneManager.h"
#include "modules/DebugUtils.h"
#include "tests/desktop/DesktopWindow.h"

namespace desktop_test {

class ModuleGalleryWindow : public DesktopWindow {};

TEST_F(ModuleGalleryWindow, OpensRunsAndDrawsTheDebugLines) {
    std::string error;
    const auto document = engine::AssetDatabase::ReadJson("scenes/module_gallery.json", error);
    ASSERT_TRUE(document) << error;
    ASSERT_TRUE(engine::SceneManager::LoadSceneFromDocument(*document, "module_gallery", 99,
                                                            engine::LoadSceneMode::Single, error))
        << error;
    Frames(20);
    const auto before = Shot("module_gallery.png");
    ASSERT_TRUE(before);
    const engine::Color background{0.1f, 0.12f, 0.18f, 1};
    int drawn = 0;
    for (int y = 0; y < before->height(); y += 4)
        for (int x = 0; x < before->width(); x += 4) {
            const engine::Color p = before->GetPixel(x, y);
            drawn += std::abs(p.r - background.r) + std::abs(p.g - background.g) + std::abs(p.b - background.b) > 0.1f;
        }
    EXPECT_GT(drawn, 100) << "the gallery's objects are drawn";

    // A magenta outline over the middle of the view shows where nothing else is magenta.
    auto magenta = [](engine::Color p) { return p.r > 0.8f && p.b > 0.8f && p.g < 0.3f; };
    auto count = [&](const engine::Texture2D& image) {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) n += magenta(image.GetPixel(x, y));
        return n;
    };
    const int magentaBefore = count(*before);
    Utilities::DebugUtils::DrawShape({{-3, 4, 0}, {3, 4, 0}, {3, 1, 0}, {-3, 1, 0}}, {1, 0, 1, 1}, 5);
    Frames(2);
    const auto after = Shot("module_gallery_lines.png");
    ASSERT_TRUE(after);
    EXPECT_GT(count(*after), magentaBefore + 50) << "the debug outline is drawn";
}

}  // namespace desktop_test
