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
    EXPECT_EQ(StringUtils::FormatWith("{1}-{0} {{x}} {0,4}", {"a", "b"}), "b-a {x} a");

    testing_support::LogCapture log;
    EXPECT_EQ(StringUtils::FormatWith("{0} {2} {", {"a"}), "a {2} {");
    EXPECT_EQ(log.Count("FormatWith"), 2);
}

}  // namespace modules_test
