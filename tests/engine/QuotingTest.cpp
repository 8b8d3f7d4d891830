#include <gtest/gtest.h>

#include <string>

#include "engine/Quoting.h"

namespace {

using engine::printable;
using engine::quote;

TEST(QuotingTest, PrintableTextPassesAndEverythingElseIsEscaped) {
    using namespace std::string_literals;
    const std::pair<std::string, const char*> cases[] = {
        {"Mayan/00", "'Mayan/00'"},
        {"", "''"},
        {"Ünïcødé ミッション 任務", "'Ünïcødé ミッション 任務'"},
        {"\x01\x7f\n", R"('\x01\x7f\n')"},
        {"a\tb\rc", R"('a\tb\rc')"},
        {"\x1b[2J", R"('\x1b[2J')"},                 // a terminal escape stays text
        {"nul\0byte"s, R"('nul\x00byte')"},
        {"it's a\\b", R"('it\'s a\\b')"},
        {"\xc2\x9b" "31m", R"('\u009b31m')"},         // C1 control sequence introducer
        {"left\xe2\x80\xaeright", R"('left\u202eright')"}, // direction override
        {"one\xe2\x80\xa8two", R"('one\u2028two')"},  // line separator
        {"\xff\xfe", R"('\xff\xfe')"},                // not UTF-8
        {"\xc0\xaf", R"('\xc0\xaf')"},                // overlong '/'
        {"\xed\xa0\x80", R"('\xed\xa0\x80')"},        // a surrogate
        {"\xf4\x90\x80\x80", R"('\xf4\x90\x80\x80')"}, // beyond U+10FFFF
        {"cut \xe3\x83", R"('cut \xe3\x83')"},        // a sequence cut short
        {"\xf0\x9f\x90\x9d bee", "'\xf0\x9f\x90\x9d bee'"},
    };
    for (const auto& [text, expected] : cases) {
        const std::string q = quote(text);
        EXPECT_EQ(q, expected);
        EXPECT_EQ(q.find('\n'), std::string::npos);
        EXPECT_EQ(q.find('\x1b'), std::string::npos);
    }
}

TEST(QuotingTest, LongTextIsCutAtACharacterBoundary) {
    EXPECT_EQ(quote(std::string(300, 'a')), "'" + std::string(engine::kQuotedMaxBytes, 'a') + "'...");
    EXPECT_EQ(quote("abcdef", 6), "'abcdef'");
    EXPECT_EQ(quote("abcdefg", 6), "'abcdef'...");
    EXPECT_EQ(quote("ab\xe3\x83\x9f", 4), "'ab'..."); // a three-byte character does not fit
    // Escaped bytes count as one byte of input each: a binary blob stays bounded.
    EXPECT_EQ(quote(std::string(1000, '\x01'), 3), R"('\x01\x01\x01'...)");
}

TEST(QuotingTest, PrintableKeepsQuotesAndBackslashesAndLeavesSafeTextAlone) {
    const std::string safe = "run.txt: line 3, column 4: unknown verb 'd\\x01ance'";
    EXPECT_EQ(printable(safe), safe);
    EXPECT_EQ(printable(quote("x\ny")), quote("x\ny"));
    EXPECT_EQ(printable("two\nlines\x1b[0m"), R"(two\nlines\x1b[0m)");
    EXPECT_EQ(printable(std::string(1000, 'z')).size(), 1000u); // no limit
}

} // namespace
