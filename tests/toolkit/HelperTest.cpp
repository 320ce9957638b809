/*
 * Checks the text, JSON list and texture helpers, mostly at the edges of their input. Numbers and
 * times are compared as finished strings, so the formats themselves are pinned down. JSON lists
 * and textures are written and read back, then read again from damaged text, where the helpers
 * must answer with an empty list or null instead of an error. Textures pass through the player
 * preferences under the caller's key, which lets a test overwrite the stored text.
 */
#include <gtest/gtest.h>

#include "engine/store/PlayerPrefs.h"
#include "support/WorldFixture.h"
#include "toolkit/Helper.h"
#include "toolkit/JsonHelper.h"
#include "toolkit/LocalizedExtension.h"

namespace helper_test {

class HelperTexts : public testing_support::WorldFixture {};

TEST_F(HelperTexts, ShortViewAtTheSuffixBoundaries) {
    // A suffix is used only above its limit: 100000 stays plain, 1000000 is still 1000.0k, and
    // 1000001 turns to M. Negative numbers stay plain. After T come doubled letters, one pair per
    // factor of 1000: aa stands for 1e15, zz for 1e90, AA for 1e93 and RR for 1e144.
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {99999.6, "100000"}, {100000, "100000"}, {-250000, "-250000"}, {150000, "150.0k"},
        {999999, "1000.0k"}, {1000000, "1000.0k"}, {1000001, "1.0M"}, {2500000, "2.5M"},
        {1.45e6, "1.5M"},    {1e12 + 1, "1.0T"},   {1.2e16, "12.0aa"}, {1e90 * 5, "5.0zz"},
        {1e93 * 2, "2.0AA"}, {1e145, "10.0RR"},
    };
    for (const auto& c : cases) EXPECT_EQ(Helper::ToShortView(c.value), c.text) << c.value;
    EXPECT_EQ(Helper::ToShortView(99999.6f), "100000");
}

TEST_F(HelperTexts, TimeFormatHasNoHoursField) {
    // 3725 = 62 * 60 + 5, so minutes run past 59. Fractions of a second are cut, not rounded: 59.9
    // stays at 59.
    EXPECT_EQ(Helper::ToTimeFormat(3725), "62:05");
    EXPECT_EQ(Helper::ToTimeFormat(59.9), "00:59");
}

TEST_F(HelperTexts, PlaceholdersAreFilledInOrderAndBounded) {
    EXPECT_EQ(LocalizedExtension::GetStringWithParameters("Level {0}: {1}", {"3", "10.0k"}), "Level 3: 10.0k");
    // Parameters go in by position in the text; the number between the braces doesn't choose one.
    // The first placeholder, {1}, therefore receives "a".
    EXPECT_EQ(LocalizedExtension::GetStringWithParameters("{1} of {0}", {"a", "b"}), "a of b");
    // Translation data with more placeholders than parameters, or a brace at the end, is kept as written.
    EXPECT_EQ(LocalizedExtension::GetStringWithParameters("{0} and {1}", {"x"}), "x and {1}");
    EXPECT_EQ(LocalizedExtension::GetStringWithParameters("end {", {"x"}), "end {");
}

struct HelperTestItem {
    int id = 0;
    std::string name;
};
// The names registered here become the JSON keys, in this order, as the expected text below shows.
ISLE_TYPE(HelperTestItem) { type.Field("id", &HelperTestItem::id).Field("name", &HelperTestItem::name); }

TEST_F(HelperTexts, JsonListWrapperRoundTripsAndToleratesBadText) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<HelperTestItem>{}), R"({"Items":[]})");
    const std::string two = JsonHelper::ToJson(std::vector<HelperTestItem>{{1, "a"}, {2, "b"}});
    EXPECT_EQ(two, R"({"Items":[{"id":1,"name":"a"},{"id":2,"name":"b"}]})");
    const auto back = JsonHelper::FromJson<HelperTestItem>(two);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].name, "b");
    // In turn: no text, no list, a cut-off text, an array without its wrapper, a list of the wrong
    // kind and a bare string.
    for (const char* bad : {"", "{}", "{\"Items\":", "[1,2]", "{\"Items\":7}", "\"text\""})
        EXPECT_TRUE(JsonHelper::FromJson<HelperTestItem>(bad).empty()) << bad;
}

TEST_F(HelperTexts, TextureRoundTripAndCorruptedText) {
    engine::Texture2D texture(3, 2);
    texture.SetPixel32(1, 1, engine::Color32(10, 20, 30, 255));
    Helper::SaveTexture("mapTexture", texture);
    const auto back = Helper::LoadTexture("mapTexture");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->width(), 3);
    EXPECT_EQ(back->GetPixel32(1, 1).g, 20);
    EXPECT_EQ(Helper::LoadTexture("never"), nullptr);
    engine::PlayerPrefs::SetString("mapTexture", "not base64 !!");
    EXPECT_EQ(Helper::LoadTexture("mapTexture"), nullptr);
    // Unlike the text before, this one is well-formed base64, so decoding succeeds and it is the
    // image step that has to refuse it.
    engine::PlayerPrefs::SetString("mapTexture", "AAAA");
    EXPECT_EQ(Helper::LoadTexture("mapTexture"), nullptr);
}

}  // namespace helper_test
