/*
 * Checks how records turn into JSON text and back, using two small registered types, one nested in
 * the other. Reading is lenient about single fields but strict about the text as a whole: a field
 * that does not fit keeps its value, while text that is no JSON object fails.
 */
#include <gtest/gtest.h>

#include "engine/reflect/JsonRecord.h"
#include "engine/reflect/TypeRegistry.h"

namespace json_record_test {

enum class Kind { A = 0, B = 1, C = 2 };

struct Inner {
    int level = 1;
    std::vector<double> oil;
};

// Index, name and flag start at values other than zero or empty, so a field left alone differs
// from one that was reset.
struct Outer {
    int index = 3;
    std::string name = "default";
    double money = 0;
    Kind kind = Kind::A;
    Inner inner;
    std::vector<Inner> list;
    bool flag = true;
};

ISLE_TYPE(Inner) { type.Field("level", &Inner::level).Field("oil", &Inner::oil); }
// The order of these calls is the order of the written keys, which the first test compares.
ISLE_TYPE(Outer) {
    type.Field("index", &Outer::index)
        .Field("name", &Outer::name)
        .Field("money", &Outer::money)
        .Field("kind", &Outer::kind)
        .Field("inner", &Outer::inner)
        .Field("list", &Outer::list)
        .Field("flag", &Outer::flag);
}

using engine::JsonRecord;

TEST(JsonRecord, WritesCompactInDeclarationOrderAndRoundTripsDoubles) {
    Outer o;
    o.money = 0.1 + 0.2;
    o.kind = Kind::C;
    // Extreme values: 5e-324 is the smallest double above zero, so writing too few digits would
    // show in the exact comparison.
    o.inner.oil = {1e300, 5e-324, -0.0};
    const std::string text = JsonRecord::ToJson(o);
    EXPECT_EQ(text.find("{\"index\":3,\"name\":\"default\",\"money\":"), 0u) << text;
    EXPECT_NE(text.find("\"kind\":2"), std::string::npos);
    auto back = JsonRecord::FromJson<Outer>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->money, o.money);
    EXPECT_EQ(back->inner.oil, o.inner.oil);
    EXPECT_EQ(back->kind, Kind::C);
}

TEST(JsonRecord, ToleratesMissingUnknownAndWrongTypedFields) {
    struct Case {
        const char* text;
        int index;
        std::string name;
        int innerLevel;
    };
    // 1.0 is accepted for an int as a whole number; 1e20 does not fit one, so level keeps its
    // default of 1.
    const Case cases[] = {
        {R"({})", 3, "default", 1},
        {R"({"index": 9, "extra": [1, 2], "inner": {"level": 4, "more": true}})", 9, "default", 4},
        {R"({"index": "nine", "name": 5, "inner": 7})", 3, "default", 1},
        {R"({"index": 1.0, "name": "x", "inner": {"level": 1e20}})", 1, "x", 1},
    };
    for (const auto& c : cases) {
        auto r = JsonRecord::FromJson<Outer>(c.text);
        ASSERT_TRUE(r) << c.text;
        EXPECT_EQ(r->index, c.index) << c.text;
        EXPECT_EQ(r->name, c.name) << c.text;
        EXPECT_EQ(r->inner.level, c.innerLevel) << c.text;
    }
}

TEST(JsonRecord, MalformedTextIsAnErrorAndChangesNothing) {
    Outer o;
    o.index = 42;
    // An array and null are valid JSON but not objects. The text cut after index 1 must still
    // leave 42, so nothing may be stored before the whole text has parsed.
    for (const char* bad : {"", "{", "[1,2]", "null", "{\"index\": 1", "\xff\xfe"}) {
        std::string error;
        EXPECT_FALSE(JsonRecord::FromJsonOverwrite(bad, o, &error)) << bad;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(o.index, 42);
    }
}

TEST(JsonRecord, OverwriteKeepsFieldsTheTextLacks) {
    Outer o;
    o.name = "kept";
    o.list.resize(3);
    ASSERT_TRUE(JsonRecord::FromJsonOverwrite(R"({"index": 5, "list": [{"level": 2}]})", o));
    EXPECT_EQ(o.index, 5);
    EXPECT_EQ(o.name, "kept");
    ASSERT_EQ(o.list.size(), 1u) << "arrays are replaced whole";
    EXPECT_EQ(o.list[0].level, 2);
}

}  // namespace json_record_test
