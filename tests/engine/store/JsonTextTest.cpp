/*
 * Pins down how JSON text maps to typed fields and back. Record stands for a saved object: its
 * member initialisers are the defaults, Read overwrites those fields whose JSON value fits, and
 * Write emits them in a fixed order. The tests go from tolerant reading, through exact round
 * trips, to malformed input, which has to come back as an error string and not as an exception.
 */
#include "engine/core/JsonText.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>

#include "StoreTestSupport.h"

using engine::DumpCompact;
using engine::Json;
using engine::ParseJson;
using engine::ReadField;
using engine::WriteField;

namespace {

// Stored as its number: the text "Laser" and the float 1.0 are both turned down below, while 2
// gives Laser.
enum class Tool { Pick = 0, Drill = 1, Laser = 2 };

// Fields differ in type so that each conversion and its range check is covered, including the
// narrow slots and the unsigned gems.
struct Record {
    int level = 3;
    float speed = 1.5f;
    double money = 10.25;
    bool unlocked = true;
    std::string name = "miner";
    Tool tool = Tool::Drill;
    std::uint8_t slots = 4;
    unsigned gems = 9;
    std::vector<int> floors = {1, 2};

    void Read(const Json& j) {
        ReadField(j, "level", level);
        ReadField(j, "speed", speed);
        ReadField(j, "money", money);
        ReadField(j, "unlocked", unlocked);
        ReadField(j, "name", name);
        ReadField(j, "tool", tool);
        ReadField(j, "slots", slots);
        ReadField(j, "gems", gems);
        ReadField(j, "floors", floors);
    }
    void Write(Json& j) const {
        WriteField(j, "level", level);
        WriteField(j, "speed", speed);
        WriteField(j, "money", money);
        WriteField(j, "unlocked", unlocked);
        WriteField(j, "name", name);
        WriteField(j, "tool", tool);
        WriteField(j, "slots", slots);
        WriteField(j, "gems", gems);
        WriteField(j, "floors", floors);
    }
    // Compares all members, which lets a test spot a change in a field it doesn't name.
    bool operator==(const Record&) const = default;
};

// A parse failure marks the test as failed but returns a null value, so the caller goes on with
// nothing to read.
Json Parse(std::string_view text) {
    std::string error;
    auto parsed = ParseJson(text, error);
    EXPECT_TRUE(parsed.has_value()) << error;
    return parsed.value_or(Json());
}

TEST(JsonTextTest, MissingOrMistypedFieldsKeepDefaults) {
    const Record defaults;
    // Out-of-range numbers sit just past the limit: 256 for slots, 2147483648 for level,
    // 4294967296 for gems. They must be dropped, not wrapped or clamped. One bad element, as in
    // [1,"two"], rejects the whole list.
    const std::vector<std::string> texts = {
        "{}",
        "[]",
        "null",
        "5",
        R"({"level":"7","speed":"fast","money":null,"unlocked":1,"name":5,"tool":"Laser",)"
        R"("slots":true,"gems":1.5,"floors":{"a":1}})",
        R"({"level":2.5,"speed":1e300,"money":"1","unlocked":"true","name":["x"],"tool":1.0,)"
        R"("slots":256,"gems":-1,"floors":[1,"two"]})",
        R"({"level":2147483648,"speed":[],"money":{},"slots":-1,"gems":4294967296,"tool":9223372036854775808})",
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        store_test::LogCapture log;
        Record record;
        record.Read(Parse(text));
        EXPECT_EQ(record, defaults);
        EXPECT_EQ(log.Errors(), 0);
    }
}

TEST(JsonTextTest, FieldsOfTheRightTypeAreRead) {
    Record record;
    // Integers are accepted for float and double fields, though the reverse is refused above. The
    // integer values are the exact ends of their ranges, and the unknown key is ignored.
    record.Read(Parse(R"({"level":-2147483648,"speed":2,"money":5,"unlocked":false,"name":"Ada",)"
                      R"("tool":2,"slots":255,"gems":4294967295,"floors":[],"unknown":1})"));
    EXPECT_EQ(record.level, -2147483648);
    EXPECT_EQ(record.speed, 2.0f);
    EXPECT_EQ(record.money, 5.0);
    EXPECT_FALSE(record.unlocked);
    EXPECT_EQ(record.name, "Ada");
    EXPECT_EQ(record.tool, Tool::Laser);
    EXPECT_EQ(record.slots, 255);
    EXPECT_EQ(record.gems, 4294967295u);
    EXPECT_TRUE(record.floors.empty());

    // The shortest text of the largest float is a hair above it and still means it.
    float big = 0;
    // FLT_MAX is about 3.40282347e38 and values below roughly 3.40282357e38 still round to it, so
    // 3.4028235e38 is taken and 3.4028236e38 is not.
    ReadField(Parse(R"({"v":3.4028235e38})"), "v", big);
    EXPECT_EQ(big, FLT_MAX);
    ReadField(Parse(R"({"v":-3.4028236e38})"), "v", big);
    EXPECT_EQ(big, FLT_MAX);  // past rounding range: kept
}

TEST(JsonTextTest, RecordRoundTripsThroughCompactText) {
    Record record;
    record.level = 42;
    record.speed = 0.1f;
    record.money = 0.1;
    record.name = "quote \" and \\ and ⛏";
    record.tool = Tool::Pick;
    record.floors = {7, 8, 9};
    Json j;
    record.Write(j);
    // A float is widened to double before printing, so 0.1f shows as 0.10000000149011612 while the
    // double 0.1 stays 0.1.
    const std::string text = DumpCompact(j);
    // Fields in the order they were written.
    EXPECT_EQ(text, R"({"level":42,"speed":0.10000000149011612,"money":0.1,"unlocked":true,)"
                    R"("name":"quote \" and \\ and ⛏","tool":0,"slots":4,"gems":9,"floors":[7,8,9]})");

    Record back;
    back.name.clear();
    back.Read(Parse(text));
    EXPECT_EQ(back, record);

    // Writing into something that is not an object leaves it as it was.
    store_test::LogCapture log;
    Json list = Json::array({1});
    WriteField(list, "level", 5);
    EXPECT_EQ(list, Json::array({1}));
    EXPECT_EQ(log.Errors(), 1);
}

TEST(JsonTextTest, NumbersRoundTripBitForBit) {
    const double doubles[] = {0.1, 1e300, -0.0, 5e-324, DBL_MAX, 1.0 / 3.0, -2.5e-8, 123456789012345.67};
    for (const double d : doubles) {
        SCOPED_TRACE(d);
        Json j;
        WriteField(j, "v", d);
        // Starts at a value absent from the list, so a read that was skipped can't pass as a
        // match.
        double back = 42;
        ReadField(Parse(DumpCompact(j)), "v", back);
        // Bits are compared because -0.0 == 0.0 would hide a lost sign.
        EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(d));
    }
    // Includes subnormals and the largest float. 16777217 is 2^24 + 1, which a float can't hold,
    // so the value tested is already 16777216.
    const float floats[] = {3.4028235e38f, 0.1f, -0.0f, 1e-45f, FLT_MIN, 16777217.0f, -1.17549421e-38f};
    for (const float f : floats) {
        SCOPED_TRACE(f);
        Json j;
        WriteField(j, "v", f);
        float back = 42;
        ReadField(Parse(DumpCompact(j)), "v", back);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(back), std::bit_cast<std::uint32_t>(f));
    }
    EXPECT_EQ(DumpCompact(Json{{"v", 0.1}}), R"({"v":0.1})");
}

TEST(JsonTextTest, MalformedTextIsAnErrorNotAThrow) {
    // The last text is balanced and valid JSON, but its 100000 levels exceed kMaxJsonDepth. The
    // one before it holds a lone 0xff, which is not valid UTF-8.
    const std::vector<std::string> texts = {
        "",
        "{",
        R"({"a":})",
        "[1,2",
        "nul",
        R"({"a":1} x)",
        R"({'a':1})",
        "\"\\u12\"",
        std::string("{\"a\":\"\xff\"}"),
        std::string(100000, '[') + std::string(100000, ']'),
    };
    for (const auto& text : texts) {
        SCOPED_TRACE(text.substr(0, 40));
        std::string error;
        EXPECT_EQ(ParseJson(text, error), std::nullopt);
        EXPECT_FALSE(error.empty());
    }
    // Nesting within the limit parses, and brackets inside strings do not count.
    std::string error;
    // The limit is inclusive: exactly kMaxJsonDepth levels still parse.
    const int depth = engine::kMaxJsonDepth;
    EXPECT_TRUE(ParseJson(std::string(depth, '[') + std::string(depth, ']'), error).has_value()) << error;
    // The escaped quote must not end the string, or the braces after it would be taken for
    // nesting.
    EXPECT_TRUE(ParseJson("\"" + std::string(1000, '[') + "\\\"{{{\"", error).has_value()) << error;
    EXPECT_TRUE(error.empty());
}

TEST(JsonTextTest, DumpReplacesInvalidUtf8InsteadOfThrowing) {
    const Json j = {{"name", std::string("bad \xff byte")}};
    std::string text;
    EXPECT_NO_THROW(text = DumpCompact(j));
    // EF BF BD is the UTF-8 form of U+FFFD, the replacement character; the bytes around it stay.
    EXPECT_EQ(text, "{\"name\":\"bad \xEF\xBF\xBD byte\"}");
}

}  // namespace
