/*
 * Checks how texts are looked up by key and language, how numbered placeholders are filled in and
 * how a label on screen follows a language change. Lookup tests write small JSON tables under the
 * test's own content root and then read them back through Localization. Whatever cannot be
 * resolved, be it a key, a value or a placeholder, stays visible as written.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/scene/AssetDatabase.h"
#include "engine/services/Localization.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "support/WorldFixture.h"

namespace {

using engine::Localization;

TEST(LocalizationFormat, PlaceholdersAreBoundsChecked) {
    const std::vector<std::string> two{"a", "b"};
    std::vector<std::string> eleven;
    // Eleven values make index 10 valid, so the same "{10}" is filled in here and left alone with
    // two arguments.
    for (int i = 0; i < 11; ++i) eleven.push_back("v" + std::to_string(i));
    // Only braces around plain digits with an existing index are replaced. In "{1}0}" the first
    // brace pair ends the placeholder, giving "v1" followed by "0}". 4294967296 is 2 to the 32nd
    // and would become index 0 if it were cut to 32 bits.
    struct Case {
        const char* text;
        const std::vector<std::string>* args;
        const char* expected;
    } cases[] = {
        {"{1} of {0}", &two, "b of a"},
        {"{0}{0}{1}", &two, "aab"},
        {"{0} and {2}", &two, "a and {2}"},
        {"{10}", &two, "{10}"},
        {"{10}!", &eleven, "v10!"},
        {"{1}0}", &eleven, "v10}"},
        {"ends with {", &two, "ends with {"},
        {"ends with {1", &two, "ends with {1"},
        {"{", &two, "{"},
        {"{}", &two, "{}"},
        {"{x}", &two, "{x}"},
        {"{-1}", &two, "{-1}"},
        {"{ 0}", &two, "{ 0}"},
        {"{{0}}", &two, "{a}"},
        {"{99999999999999999999}", &eleven, "{99999999999999999999}"},
        {"{4294967296}", &two, "{4294967296}"},
        {"no placeholders", &two, "no placeholders"},
        {"", &two, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Localization::Format(c.text, *c.args), c.expected) << c.text;
    EXPECT_EQ(Localization::Format("{0} {1}", {"x"}), "x {1}");
}

class LocalizationTest : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        root = data.path() / "content";
        std::filesystem::create_directories(root / "strings");
        engine::AssetDatabase::SetContentRoot(root);
    }
    // The temporary stream closes at the end of the statement, so the table is on disk before the
    // next line runs.
    void Table(const std::string& lang, const std::string& json) { std::ofstream(root / "strings" / (lang + ".json")) << json; }
    std::filesystem::path root;
};

TEST_F(LocalizationTest, TablesFallBackToTheKey) {
    Table("en", R"({"hello": "Hello", "level": "Level {0}: {1}", "bad": 5})");
    Table("de", R"({"hello": "Hallo"})");
    EXPECT_EQ(Localization::language(), "en");
    EXPECT_EQ(Localization::Get("hello"), "Hello");
    EXPECT_EQ(Localization::Get("missing.key"), "missing.key");
    // A value that is not a string is treated like a missing key, with a warning.
    EXPECT_EQ(Localization::Get("bad"), "bad");
    EXPECT_TRUE(log.Contains("non-text"));
    const std::vector<std::string> args{"3", "10.0k"};
    EXPECT_EQ(Localization::GetFormatted("level", args), "Level 3: 10.0k");

    EXPECT_TRUE(Localization::SetLanguage("de"));
    EXPECT_EQ(Localization::Get("hello"), "Hallo");
    // "level" exists only in the English table. Lookup goes straight to the key and does not try
    // another language.
    EXPECT_EQ(Localization::Get("level"), "level");

    EXPECT_TRUE(Localization::SetLanguage("fr"));  // no table: keys show, one warning
    EXPECT_EQ(Localization::Get("hello"), "hello");
    EXPECT_TRUE(log.Contains("strings/fr.json"));

    // The language becomes part of a file name, so names with path parts, spaces or too many
    // characters are refused. A refusal keeps the previous language.
    for (const char* bad : {"../en", "", "en/../../x", "a b", "xxxxxxxxxxxxxxxxx"}) {
        EXPECT_FALSE(Localization::SetLanguage(bad)) << bad;
        EXPECT_EQ(Localization::language(), "fr");
    }
}

TEST_F(LocalizationTest, MalformedTableLeavesKeys) {
    Table("en", R"({"hello": )");
    EXPECT_EQ(Localization::Get("hello"), "hello");
    EXPECT_TRUE(log.Contains("Localization"));
}

TEST_F(LocalizationTest, LocalizedTextFollowsTheLanguage) {
    Table("en", R"({"title": "Shop"})");
    Table("de", R"({"title": "Laden"})");
    auto* go = Make("label");
    auto* text = go->AddComponent<engine::Text>();
    auto* localized = go->AddComponent<engine::LocalizedText>();
    localized->key = "title";
    // The key was set after the component was added, so the text is brought up to date by hand.
    localized->Refresh();
    EXPECT_EQ(text->text, "Shop");
    Localization::SetLanguage("de");
    EXPECT_EQ(text->text, "Laden");
    go->SetActive(false);
    Localization::SetLanguage("en");
    // An inactive label misses the change and catches up when it is activated again.
    EXPECT_EQ(text->text, "Laden");
    go->SetActive(true);
    EXPECT_EQ(text->text, "Shop");
}

}  // namespace
