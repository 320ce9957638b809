// The field registry as the loaders meet it: integer tuples read exactly, and a name declared twice
// is refused at declaration instead of loading into one field and saving the other.
#include <gtest/gtest.h>

#include "engine/math/Color32.h"
#include "engine/math/Vector2Int.h"
#include "engine/math/Vector3Int.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/LogCapture.h"

namespace field_registry_test {

struct StrictLoad : engine::LoadContext {
    bool strict() const override { return true; }
};

TEST(FieldRegistry, IntegerTuplesReadWholeNumbersExactly) {
    struct Case {
        const char* json;
        bool ok;
        engine::Vector3Int value;  // wanted when ok; the value kept otherwise
    };
    const Case cases[] = {
        {"[16777217, -16777217, 2147483647]", true, {16777217, -16777217, 2147483647}},  // beyond a float's integers
        {"[3.0, 4, 5]", true, {3, 4, 5}},                                               // a float holding a whole number
        {R"({"y": 9})", true, {1, 9, 1}},                                                // missing names keep theirs
        {"[2.5, 1, 1]", false, {1, 1, 1}},                                               // never truncated
        {"[1, 1, 2147483648]", false, {1, 1, 1}},                                        // out of range
        {"[1, 2]", false, {1, 1, 1}},
        {R"({"x": "3"})", false, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        engine::Vector3Int v{1, 1, 1};
        StrictLoad load;
        std::string error;
        EXPECT_EQ(engine::FieldCodec<engine::Vector3Int>::Read(engine::Json::parse(c.json), v, load, error), c.ok) << c.json;
        EXPECT_EQ(v, c.value) << c.json;
        EXPECT_EQ(error.empty(), c.ok) << c.json << ": " << error;
    }
    engine::Color32 colour{};
    StrictLoad load;
    std::string error;
    EXPECT_FALSE(engine::FieldCodec<engine::Color32>::Read(engine::Json::parse("[10, 20, 30.5, 255]"), colour, load, error));
    EXPECT_TRUE(engine::FieldCodec<engine::Color32>::Read(engine::Json::parse("[10, 20, 300, 255]"), colour, load, error));
    EXPECT_EQ(colour.b, 255) << "channels are clamped to a byte";
}

struct Pair {
    int first = 0;
    int second = 0;
};

// A type naming one field twice is refused; a derived type may hide its base's field of a name.
TEST(FieldRegistry, ANameDeclaredTwiceIsRefused) {
    testing_support::LogCapture log;
    engine::TypeInfo base;
    base.name = "Base";
    engine::TypeBuilder<Pair>(base).Field("shared", &Pair::first);
    engine::TypeInfo info;
    info.name = "Pair";
    info.base = &base;
    engine::TypeBuilder<Pair>(info).Field("first", &Pair::first).Field("first", &Pair::second).Field("shared", &Pair::second);
    ASSERT_EQ(info.fields.size(), 2u);
    EXPECT_EQ(log.errors.size(), 1u);
    EXPECT_TRUE(log.Contains("field 'first' of Pair declared twice"));
    Pair p;
    StrictLoad load;
    std::string error;
    ASSERT_TRUE(info.FindField("first")->read(&p, 7, load, error));
    EXPECT_EQ(p.first, 7) << "the first declaration stands";
    ASSERT_TRUE(info.FindField("shared")->read(&p, 9, load, error));
    EXPECT_EQ(p.second, 9) << "the type's own field hides the base's";
}

}  // namespace field_registry_test
