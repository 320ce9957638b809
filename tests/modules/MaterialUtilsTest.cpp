/*
 * Checks that setting one component of a texture offset, a texture scale or an image colour leaves
 * its other components as they were.
 */
#include <gtest/gtest.h>

#include "engine/render/Material.h"
#include "engine/ui/Image.h"
#include "modules/ImageUtils.h"
#include "modules/MaterialUtils.h"

namespace modules_test {

TEST(MaterialUtilsTest, OneComponentReplacedTheOtherKept) {
    engine::Material material;
    material.SetMainTextureOffset({1, 2});
    material.SetMainTextureScale({3, 4});
    // The offset goes from (1, 2) to (5, 2) to (5, 6); the scale keeps its x of 3 until
    // SetTextureScaleX is called.
    Utilities::MaterialUtils::SetTextureOffsetX(material, 5);
    Utilities::MaterialUtils::SetTextureOffsetY(material, 6);
    Utilities::MaterialUtils::SetTextureScaleY(material, 7);
    EXPECT_EQ(material.mainTextureOffset(), engine::Vector2(5, 6));
    EXPECT_EQ(material.mainTextureScale(), engine::Vector2(3, 7));
    Utilities::MaterialUtils::SetTextureScaleX(material, 8);
    EXPECT_EQ(material.mainTextureScale(), engine::Vector2(8, 7));

    engine::Image image;
    image.color = {0.1f, 0.2f, 0.3f, 1};
    Utilities::ImageUtils::SetAlpha(image, 1.5f);  // not clamped
    EXPECT_EQ(image.color, engine::Color(0.1f, 0.2f, 0.3f, 1.5f));
}

}  // namespace modules_test
