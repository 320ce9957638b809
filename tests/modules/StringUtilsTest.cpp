/*
 * Runs tables of inputs through the functions that split names, strip whitespace and fill numbered
 * placeholders. Some cases use letters outside ASCII, so the functions have to work on characters
 * and not on bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "modules/StringUtils.h"
#include "support/LogCapture.h"

namespace modules_test {

using Utilities::StringUtils;

TEST(StringUtilsTest, AddSpacesAndUnderscores) {
    struct Case {
        std::string in, spaced, lower;
    };
    // A break goes before a capital that follows a small letter, and before the last capital of a
    // run when a small letter comes next: "HTMLParser" splits before the P, not between H and T.
    const Case cases[] = {
        {"ObjectPool", "Object Pool", "object_pool"},
        {"HTMLParser", "HTML Parser", "html_parser"},
        {"ABCDef", "ABC Def", "abc_def"},
        {"abc", "abc", "abc"},
        {"", "", ""},
        {"aB", "a B", "a_b"},
        {"ÜberÄrger", "Über Ärger", "über_ärger"},
        {"ПулОбъектов", "Пул Объектов", "пул_объектов"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::AddSpaces(c.in), c.spaced) << c.in;
        EXPECT_EQ(StringUtils::ToLowerWithUnderScore(c.in), c.lower) << c.in;
    }
}

TEST(StringUtilsTest, RemoveSpacesAndFormat) {
    EXPECT_EQ(StringUtils::RemoveSpaces(" a \t b\n c "), "abc");
    EXPECT_EQ(StringUtils::FormatWith("{1}-{0} {{x}} {0,4}", {"a", "b"}), "b-a {x}    a");

    testing_support::LogCapture log;
    // Index 2 has no argument and the last brace is never closed. Both stay as written and each is
    // reported once.
    EXPECT_EQ(StringUtils::FormatWith("{0} {2} {", {"a"}), "a {2} {");
    EXPECT_EQ(log.Count("FormatWith"), 2);
}

// Alignment pads to the width (right for a positive one, left for a negative one), counting
// characters, never cutting; a format string does not change a text argument.
TEST(StringUtilsTest, FormatItemsWithAlignmentAndFormatStrings) {
    // "ün" takes three bytes in UTF-8 but counts as two characters, so a width of 4 adds two
    // spaces.
    const struct {
        const char* format;
        const char* arg;
        const char* out;
    } cases[] = {
        {"[{0,5}]", "x", "[    x]"},
        {"[{0,-5}]", "x", "[x    ]"},
        {"[{0,2}]", "abc", "[abc]"},
        {"[{0,0}]", "abc", "[abc]"},
        {"[{0:N2}]", "abc", "[abc]"},
        {"[{0,6:X}]", "abc", "[   abc]"},
        {"[{0 , -4 }]", "abc", "[abc ]"},
        {"[{0,4}]", "ün", "[  ün]"},
        {"{{{0,3}}}", "abc", "{abc}"},
    };
    for (const auto& c : cases) EXPECT_EQ(StringUtils::FormatWith(c.format, {c.arg}), c.out) << c.format;
    // A broken item stays as written and is reported.
    testing_support::LogCapture log;
    for (const char* bad : {"{0,}", "{0,x}", "{,3}", "{0;3}"}) EXPECT_EQ(StringUtils::FormatWith(bad, {"a"}), bad) << bad;
    EXPECT_EQ(log.Count("FormatWith"), 4);
}

}  // namespace modules_test
