/*
 * Checks the text form of a replay: it must come back unchanged, and damage must give an error
 * that names the file and line. All but the file-loading test start from sample(), turn it to
 * text, change that text where needed and parse it again. The format has a fixed order of lines,
 * which is why the tests can expect exact line numbers. A new field or another event in sample()
 * moves those numbers and has to be followed in the tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "replay/ReplayFile.h"

namespace hbtest {
namespace {

using replay::ReplayFile;

// Several values sit at the edge of their range: the seed is the largest 64-bit number, and the
// random state holds both a word of all ones and a zero word. The damage cases search the text for
// these same values, so change them together.
ReplayFile sample() {
    ReplayFile r;
    r.version = "1.2.3";
    r.level = "Mayan/01";
    r.levelHash = 0x0123456789abcdefull;
    r.seed = 18446744073709551615ull;
    r.randomState = {1, 0xffffffffffffffffull, 0, 42};
    r.character = "Commando";
    r.practice = ReplayFile::Practice::Slow;
    r.weapons = {"Machinegun", "Shotgun"};
    r.moonwalk = true;
    r.frameTime = 1.0f / 60.0f;
    r.endless = false;
    r.cleared = true;
    r.kills = 17;
    r.seconds = 61.4333333;
    r.startFrame = 1;
    r.endFrame = 1900;
    r.events = "0 tap fire\n4 press left\n44 release left\n";
    r.finalHash = 0xfedcba9876543210ull;
    return r;
}

TEST(ReplayFile, ReadsBackWhatItWrites) {
    const ReplayFile r = sample();
    auto back = ReplayFile::parse(r.text(), "r.hbreplay");
    ASSERT_TRUE(back.ok()) << back.error().describe();
    const ReplayFile& b = back.value();
    EXPECT_EQ(b.version, r.version);
    EXPECT_EQ(b.level, r.level);
    EXPECT_EQ(b.levelHash, r.levelHash);
    EXPECT_EQ(b.seed, r.seed);
    EXPECT_EQ(b.randomState, r.randomState);
    EXPECT_EQ(b.character, r.character);
    EXPECT_EQ(b.practice, r.practice);
    EXPECT_EQ(b.weapons, r.weapons);
    EXPECT_EQ(b.moonwalk, r.moonwalk);
    // 1/60 has no exact float value, so this equality holds only if the text carries enough
    // digits. It is written as 0.0166666675, nine significant digits, which is enough to restore
    // any float.
    EXPECT_EQ(b.frameTime, r.frameTime) << "the frame time comes back to the bit";
    EXPECT_EQ(b.cleared, r.cleared);
    EXPECT_EQ(b.endless, r.endless);
    EXPECT_EQ(b.kills, r.kills);
    EXPECT_EQ(b.seconds, r.seconds);
    EXPECT_EQ(b.startFrame, r.startFrame);
    EXPECT_EQ(b.endFrame, r.endFrame);
    EXPECT_EQ(b.events, r.events);
    EXPECT_EQ(b.finalHash, r.finalHash);
    ASSERT_EQ(b.script().steps().size(), 3u);
    EXPECT_EQ(b.script().steps()[1].frame, 4);
    // Written on Windows and read here.
    std::string crlf;
    // Turns each line end into CR LF. The events must still compare equal to the original, so no
    // CR may be left in them.
    for (char c : r.text()) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    auto fromCrlf = ReplayFile::parse(crlf, "r.hbreplay");
    ASSERT_TRUE(fromCrlf.ok()) << fromCrlf.error().describe();
    EXPECT_EQ(fromCrlf.value().events, r.events);
    EXPECT_TRUE(b.daily.empty()) << "only a daily run has a date";
    // No weapon unlocked and no practice read back as such.
    ReplayFile bare = r;
    // An empty list must survive as an empty list, not as a missing line or one nameless weapon.
    bare.weapons.clear();
    bare.practice = ReplayFile::Practice::None;
    auto plain = ReplayFile::parse(bare.text(), "r.hbreplay");
    ASSERT_TRUE(plain.ok()) << plain.error().describe();
    EXPECT_TRUE(plain.value().weapons.empty());
    EXPECT_EQ(plain.value().practice, ReplayFile::Practice::None);
}

// A daily run's date comes back, and the date must be a real one.
TEST(ReplayFile, ADailyRunKeepsItsDate) {
    ReplayFile r = sample();
    r.daily = "2026-12-25";
    auto back = ReplayFile::parse(r.text(), "daily.hbreplay");
    ASSERT_TRUE(back.ok()) << back.error().describe();
    EXPECT_EQ(back.value().daily, "2026-12-25");
    EXPECT_EQ(back.value().events, r.events);
    // A day that is not in the calendar, a word, and a real date with something after it.
    for (const char* bad : {"2026-02-30", "tomorrow", "2026-12-25x"}) {
        std::string text = r.text();
        // Swaps out the 10 characters of the good date, so the fault stays on the date's line, the
        // 18th.
        text.replace(text.find("2026-12-25"), 10, bad);
        auto read = ReplayFile::parse(text, "daily.hbreplay");
        ASSERT_FALSE(read.ok()) << bad;
        EXPECT_NE(read.error().describe().find("line 18"), std::string::npos) << read.error().describe();
        EXPECT_NE(read.error().describe().find("YYYY-MM-DD"), std::string::npos) << read.error().describe();
    }
}

// A damaged file is an error naming the file, the line and what is wrong.
TEST(ReplayFile, ADamagedFileIsAnErrorAtItsLine) {
    const std::string good = sample().text();
    // Changes the first place where `from` occurs. It must occur: otherwise find() gives npos and
    // replace() throws.
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    struct Case {
        std::string text;
        const char* where;
        const char* reason;
    };
    const Case cases[] = {
        {"", "line 1", "not a replay"},
        {"#!/bin/sh\n", "line 1", "not a replay"},
        {replaced("hivebreak-replay 2", "hivebreak-replay 1"), "line 1", "another format"},
        {replaced("level Mayan/01\n", ""), "line 3", "expected 'level <value>'"},
        {replaced("level-hash 0123456789abcdef", "level-hash 0123"), "line 4", "16 hex digits"},
        {replaced("seed 18446744073709551615", "seed 18446744073709551616"), "line 5", "a whole number"},
        {replaced("random-state 0000000000000001 ffffffffffffffff 0000000000000000 000000000000002a",
                  "random-state 0000000000000000 0000000000000000 0000000000000000 0000000000000000"),
         "line 6", "not all zero"},
        {replaced("practice slow", "practice fast"), "line 8", "0, 1 or slow"},
        {replaced("weapons Machinegun Shotgun", "weapons Machinegun  Shotgun"), "line 9", "weapon names"},
        {replaced("weapons Machinegun Shotgun", "weapons ../prefs"), "line 9", "weapon names"},
        {replaced("moonwalk 1", "moonwalk on"), "line 10", "0 or 1"},
        {replaced("frame-time 0.0166666675", "frame-time nan"), "line 11", "seconds above 0"},
        {replaced("cleared 1", "cleared yes"), "line 13", "0 or 1"},
        {replaced("kills 17", "kills -1"), "line 14", "a whole number >= 0"},
        {replaced("4 press left", "4 press sideways"), "line 20, column 9", "unknown control or key 'sideways'"},
        {replaced("end\n", ""), "line 22", "no 'end' line"},
        {replaced("final-hash fedcba9876543210", "final-hash"), "line 23", "expected 'final-hash"},
        {good + "more\n", "line 24", "nothing may follow"},
    };
    for (const Case& c : cases) {
        auto r = ReplayFile::parse(c.text, "bad.hbreplay");
        ASSERT_FALSE(r.ok()) << c.reason;
        EXPECT_EQ(r.error().file, "bad.hbreplay");
        EXPECT_NE(r.error().describe().find(c.where), std::string::npos) << r.error().describe();
        EXPECT_NE(r.error().describe().find(c.reason), std::string::npos) << r.error().describe();
    }
}

// Every cut of a good file, and every byte of it spoiled, reads as a value or a clear error.
TEST(ReplayFile, NoCutOrSpoiledByteBreaksTheReader) {
    const std::string good = sample().text();
    // The longest cut drops only the last newline. The one before it also loses a digit of the
    // final hash, which is noticed because the hash must have 16 digits.
    for (std::size_t n = 0; n < good.size(); ++n) {
        auto r = ReplayFile::parse(good.substr(0, n), "cut.hbreplay");
        // Only a cut in the final line's trailing newline leaves a whole file.
        if (n + 1 < good.size()) {
            EXPECT_FALSE(r.ok()) << "cut at " << n;
        } else {
            EXPECT_TRUE(r.ok());
        }
    }
    for (std::size_t n = 0; n < good.size(); ++n) {
        std::string spoiled = good;
        // A spoiled byte may still leave a readable file, so success is not ruled out here; a
        // refusal just has to say something.
        spoiled[n] = '\xff';
        auto r = ReplayFile::parse(spoiled, "spoiled.hbreplay");
        if (!r.ok()) {
            EXPECT_FALSE(r.error().describe().empty());
        }
    }
}

TEST(ReplayFile, AMissingOrFolderFileIsAnErrorNamingIt) {
    auto missing = ReplayFile::load(::testing::TempDir() + "/no-such.hbreplay");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().describe().find("no-such.hbreplay"), std::string::npos);
    // On some systems a folder can be opened like a file and fails only when read, so a successful
    // open is not enough for load().
    EXPECT_FALSE(ReplayFile::load(::testing::TempDir()).ok());
}

} // namespace
} // namespace hbtest
