/*
 * Feeds markup to RichText::Parse and checks the runs that come back. Most cases flatten the runs
 * into one line of text and compare it with a table row; the rest check visible text, collected
 * links, random input and the plain mode of Text. Malformed or unknown tags are expected to come
 * out as ordinary text.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

#include "engine/ui/RichText.h"
#include "engine/ui/Text.h"

namespace {

using engine::RichText;
using engine::TextRun;

// Adding 0.5 before the cut to int rounds to the nearest step, so a channel of 128/255 that lands
// just under 128 still prints as 80 and not 7F. Channels must lie in 0..1 to give two digits each.
std::string Hex(const engine::Color& c) {
    char buf[16];
    auto b = [](float v) { return int(v * 255.0f + 0.5f); };
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", b(c.r), b(c.g), b(c.b), b(c.a));
    return buf;
}

// "[flags]text" per run joined by '|'; flags b, i, c=RRGGBBAA, s=N, l=id; sprites as {sprite N|name}.
std::string Describe(const std::vector<TextRun>& runs) {
    std::string out;
    for (const auto& r : runs) {
        // The bar depends on the output so far, not on the run's position, so an empty, unstyled
        // run at the start leaves no trace here.
        if (!out.empty()) out += "|";
        std::string flags;
        if (r.bold) flags += "b";
        if (r.italic) flags += "i";
        // The space belongs to the flag, which is why expected strings read "[ c=FF0000FF]"
        // without bold or italic before it, and "[b l=help]" with it.
        if (r.color) flags += " c=" + Hex(*r.color);
        if (r.size) flags += " s=" + std::to_string(*r.size);
        if (!r.linkId.empty()) flags += " l=" + r.linkId;
        if (!flags.empty()) out += "[" + flags + "]";
        // An index of 0 or more wins; the name is printed only when the index is negative.
        if (r.isSprite)
            out += "{sprite " + (r.spriteIndex >= 0 ? std::to_string(r.spriteIndex) : r.spriteName) + "}";
        else
            out += r.text;
    }
    return out;
}

struct Case {
    const char* markup;
    const char* expected;
};

TEST(RichTextParse, Table) {
    const Case cases[] = {
        {"plain", "plain"},
        {"<b>bold</b> normal", "[b]bold| normal"},
        {"<B>caps</B>", "[b]caps"},
        {"<b><i>x</i></b>", "[bi]x"},
        // Each closing tag ends its own kind, whatever the nesting.
        {"<b>a<i>b</b>c</i>", "[b]a|[bi]b|[i]c"},
        {"<color=#FF0000>r</color>", "[ c=FF0000FF]r"},
        {"<color=#00FF0080>g</color>", "[ c=00FF0080]g"},
        {"<color=red>r</color>", "[ c=FF0000FF]r"},
        {"<color=\"blue\">q</color>", "[ c=0000FFFF]q"},
        {"<color=red>a<color=#0000FF>b</color>c</color>", "[ c=FF0000FF]a|[ c=0000FFFF]b|[ c=FF0000FF]c"},
        {"<size=20>big</size>", "[ s=20]big"},
        {"<b>never closed", "[b]never closed"},
        {"<sprite index=3> gems", "{sprite 3}| gems"},
        {"<sprite=2>", "{sprite 2}"},
        {"<sprite name=\"gem\">", "{sprite gem}"},
        {"<b><sprite index=1></b>", "[b]{sprite 1}"},
        {"<link=\"shop\">Shop</link> now", "[ l=shop]Shop| now"},
        {"<link=help><b>Help</b></link>", "[b l=help]Help"},
        // Malformed: shown as written.
        {"<color=#GG0000>x", "<color=#GG0000>x"},
        {"<color=#FFF>x", "<color=#FFF>x"},
        {"<color=nosuch>x", "<color=nosuch>x"},
        {"<size=abc>x", "<size=abc>x"},
        {"<size=0>x", "<size=0>x"},
        {"<size=-5>x", "<size=-5>x"},
        {"<sprite index=x>", "<sprite index=x>"},
        {"<sprite>", "<sprite>"},
        {"<link=>x", "<link=>x"},
        {"<link=\"a>x", "<link=\"a>x"},
        {"</b>stray", "</b>stray"},
        {"a < b > c", "a < b > c"},
        {"unclosed <b", "unclosed <b"},
        {"<<b>>", "<|[b]>"},
        {"<>", "<>"},
        {"<u>under</u>", "<u>under</u>"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(RichText::Parse(c.markup)), c.expected) << "markup: " << c.markup;
}

TEST(RichTextParse, OverlongTagStaysLiteral) {
    // The same tag with a short id would be a link, so only its length makes it literal. The
    // closing tag then has nothing to end and stays visible too.
    const std::string tag = "<link=\"" + std::string(200, 'a') + "\">x</link>";
    EXPECT_EQ(RichText::VisibleText(RichText::Parse(tag)), tag);
}

TEST(RichTextParse, LinksCollectTheirVisibleText) {
    // Bold splits the first link into two runs, "x" and "xy"'s second letter, which must be joined
    // under one id. The " - " belongs to neither link.
    const auto links = RichText::Links(RichText::Parse("<link=\"a\">x<b>y</b></link> - <link=\"b\">z</link>"));
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0].id, "a");
    EXPECT_EQ(links[0].text, "xy");
    EXPECT_EQ(links[1].id, "b");
    EXPECT_EQ(links[1].text, "z");
}

TEST(RichTextParse, RandomMarkupNeverCrashesAndKeepsOrder) {
    const char alphabet[] = "<>/=#\"' bicolrsizeklnp0123456789Ff";
    // The fixed seed gives the same strings on each run, so a failure can be repeated.
    std::mt19937 rng(7);
    for (int n = 0; n < 3000; ++n) {
        std::string s;
        const int len = int(rng() % 40);
        // The subtraction keeps the terminating null of the array out of the draw.
        for (int k = 0; k < len; ++k) s += alphabet[rng() % (sizeof alphabet - 1)];
        const auto runs = RichText::Parse(s);
        const std::string visible = RichText::VisibleText(runs);
        EXPECT_LE(visible.size(), s.size()) << s;
        // Visible text is a subsequence of the markup.
        size_t at = 0;
        // Takes the earliest match for each character and steps past it. In "<b>b" the visible b
        // matches the one inside the tag, so this proves order, not the exact text.
        for (char ch : visible) {
            at = s.find(ch, at);
            ASSERT_NE(at, std::string::npos) << s;
            ++at;
        }
    }
}

TEST(RichTextParse, PlainModeShowsOutsideTextAsWritten) {
    engine::Text text;
    text.text = "<b>Player</b><sprite=1>";
    EXPECT_EQ(text.visibleText(), "Player");
    text.SetPlainText("<b>Player</b><sprite=1>");
    EXPECT_EQ(text.visibleText(), "<b>Player</b><sprite=1>");
    // A single run without bold shows that the tags were kept as text and not parsed.
    ASSERT_EQ(text.runs().size(), 1u);
    EXPECT_FALSE(text.runs()[0].bold);
}

}  // namespace
