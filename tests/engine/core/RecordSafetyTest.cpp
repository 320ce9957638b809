// Stored records and log lines against values the game never writes itself.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/reflect/JsonRecord.h"
#include "engine/reflect/TypeRegistry.h"
#include "support/LogCapture.h"

namespace record_safety_test {

// Level and Speed default to 1 rather than 0, so a kept default can be told from a field that a
// failed read set to zero.
struct Wallet {
    double Money = 0;
    int Level = 1;
    float Speed = 1;
    std::vector<float> Rates;
};
ISLE_TYPE(Wallet) {
    type.Field("Money", &Wallet::Money).Field("Level", &Wallet::Level).Field("Speed", &Wallet::Speed).Field("Rates", &Wallet::Rates);
}

using engine::JsonRecord;

TEST(RecordSafety, AFieldOfTheWrongTypeOrRangeKeepsItsDefaultWithOneLine) {
    struct Case {
        const char* text;
        const char* field;  // named in the log line
        const char* value;  // shown in the log line
    };
    // 2147483648 is one more than a 32-bit int can hold, and 1e39 fits a double but not a float,
    // whose limit is about 3.4e38. In the last case the fault is inside a list, so the line has to
    // name the element's index.
    const Case cases[] = {
        {R"({"Money":"100"})", "'Money'", "\"100\""},
        {R"({"Level":2147483648})", "'Level'", "2147483648"},
        {R"({"Level":1.5})", "'Level'", "1.5"},
        {R"({"Speed":1e39})", "'Speed'", "1e+39"},
        {R"({"Speed":[1]})", "'Speed'", "[1]"},
        {R"({"Rates":[1,"x"]})", "[1]", "expected a number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // A fresh capture for each case, so that exactly one line can be demanded.
        testing_support::LogCapture log;
        auto wallet = JsonRecord::FromJson<Wallet>(c.text);
        // A bad field does not fail the record: parsing succeeds and the fault appears only in the
        // log.
        ASSERT_TRUE(wallet);
        EXPECT_EQ(wallet->Money, 0);
        EXPECT_EQ(wallet->Level, 1);
        EXPECT_EQ(wallet->Speed, 1);
        EXPECT_TRUE(std::isfinite(wallet->Speed));
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_NE(log.lines[0].find(c.field), std::string::npos) << log.lines[0];
        EXPECT_NE(log.lines[0].find(c.value), std::string::npos) << log.lines[0];
    }
}

TEST(RecordSafety, NonFiniteFloatsAreWrittenAsNumbersThatReadBack) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        float value;
        float readBack;
    };
    // JSON has no infinity or NaN. An infinity becomes the largest finite float of its sign, NaN
    // becomes 0, and an ordinary value such as 2.5 comes back exactly.
    const Case cases[] = {
        {inf, std::numeric_limits<float>::max()},
        {-inf, std::numeric_limits<float>::lowest()},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {2.5f, 2.5f},
    };
    for (const auto& c : cases) {
        Wallet w;
        w.Speed = c.value;
        // The same value also goes through a list, since elements must be handled like plain
        // fields.
        w.Rates = {c.value};
        const std::string text = JsonRecord::ToJson(w);
        EXPECT_EQ(text.find("null"), std::string::npos) << text;
        // Starts after the write, so an empty log means that reading back raised no complaint.
        testing_support::LogCapture log;
        auto back = JsonRecord::FromJson<Wallet>(text);
        ASSERT_TRUE(back) << text;
        EXPECT_EQ(back->Speed, c.readBack) << text;
        ASSERT_EQ(back->Rates.size(), 1u);
        EXPECT_EQ(back->Rates[0], c.readBack) << text;
        EXPECT_TRUE(log.lines.empty()) << text;
    }
}

TEST(RecordSafety, ControlCharactersReachTheLogEscaped) {
    struct Case {
        std::string message;
        std::string line;
    };
    // Newline and tab pass unchanged; other control characters become \x and two hex digits. The
    // two-byte form of a C1 control (c2 9b) becomes \x9b, while é, also two bytes, stays. A
    // cut-off c2 at the end is kept as it is. The explicit length 8 keeps the text after the nul,
    // and the split literal stops "31" from being read as part of the hex escape.
    const Case cases[] = {
        {"plain text, \xc3\xa9t\xc3\xa9", "plain text, \xc3\xa9t\xc3\xa9"},
        {"clear \x1b[2J screen", "clear \\x1b[2J screen"},
        {"two\nlines\r\tok", "two\nlines\\x0d\tok"},
        {std::string("nul\0byte", 8), "nul\\x00byte"},
        {"bell\x07 del\x7f", "bell\\x07 del\\x7f"},
        {"c1 \xc2\x9b" "31m", "c1 \\x9b31m"},
        {"cut \xc2", "cut \xc2"},
    };
    for (const auto& c : cases) {
        testing_support::LogCapture log;
        engine::Log::Warning(c.message);
        // A newline inside the message does not split it into two entries.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0], c.line);
    }
}

}  // namespace record_safety_test
