/*
 * Tests the preference store and the data folder helpers against real files, mostly inside a
 * scratch folder made for each test. Most store tests follow one path: a State map describes the
 * wanted contents, apply() puts it into a store, save() writes it, and holds() compares that store
 * or a freshly opened one with the map. Damage is made by rewriting files between a save and the
 * next open, with a log capture started beforehand so that messages from opening are seen. Saves
 * are also cut short by killing a forked child, by a file size limit and by blocking the folder.
 * The last tests cover nested installations and how the data folder is chosen and created.
 */
#include "platform/PreferenceStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "FileSizeLimit.h"
#include "engine/Log.h"
#include "platform/DataFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using platform::DataFolder;
using platform::PreferenceStore;

using Value = std::variant<int, float, std::string>;
using State = std::map<std::string, Value>;

// Binary mode keeps line ends and NUL bytes as they are on disk. A missing file reads as an empty
// string, not as an error.
std::string readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Replaces the whole content; the stream's destructor flushes it before returning. The parent
// folder must exist, because a failed open is not reported.
void writeFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A missing folder gives an empty list, since the error code overload yields an end iterator
// instead of throwing. The match is by plain prefix: "preferences.txt." finds the backup,
// temporary and corrupt copies but not the main file, which has no final dot.
std::vector<fs::path> filesStartingWith(const fs::path& folder, const std::string& prefix) {
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
        if (entry.path().filename().string().starts_with(prefix)) found.push_back(entry.path());
    // Directory order is unspecified, so the list is sorted to give callers a stable one.
    std::sort(found.begin(), found.end());
    return found;
}

// Level and fragment must match on the same line; a warning that contains the text does not
// satisfy a search for an error.
bool logged(const engine::Log::Capture& log, LogLevel level, const std::string& fragment) {
    return std::any_of(log.lines().begin(), log.lines().end(), [&](const engine::LogLine& line) {
        return line.level == level && line.text.find(fragment) != std::string::npos;
    });
}

bool loggedProblems(const engine::Log::Capture& log) {
    return std::any_of(log.lines().begin(), log.lines().end(),
                       [](const engine::LogLine& line) { return line.level != LogLevel::Message; });
}

// Clears the store first, so that keys of an earlier state do not survive. Going from kStateB to
// kStateA would otherwise leave "fullscreen" behind.
void apply(PreferenceStore& store, const State& state) {
    store.deleteAll();
    for (const auto& [key, value] : state) {
        if (const int* i = std::get_if<int>(&value)) store.setInt(key, *i);
        else if (const float* f = std::get_if<float>(&value)) store.setFloat(key, *f);
        else store.setString(key, std::get<std::string>(value));
    }
}

// The store holds exactly `expected`: same keys, same types, floats bit for bit.
testing::AssertionResult holds(const PreferenceStore& store, const State& expected) {
    // std::map iterates in byte order of the keys, so comparing the two vectors also requires
    // keys() to return that order. The failure text gives just the counts, which can be equal when
    // the names differ.
    std::vector<std::string> keys;
    for (const auto& entry : expected) keys.push_back(entry.first);
    if (store.keys() != keys)
        return testing::AssertionFailure() << "has " << store.keys().size() << " keys, expected " << keys.size();
    for (const auto& [key, value] : expected) {
        // Each read uses a default that differs from the expected value, so a missing key or
        // one of another type shows up.
        if (const int* i = std::get_if<int>(&value)) {
            // Flipping the lowest bit gives a different int without overflow: 2 becomes 3, and
            // INT_MAX becomes INT_MAX - 1, where adding one would overflow.
            if (store.getInt(key, *i ^ 1) != *i) return testing::AssertionFailure() << "int " << key;
        } else if (const float* f = std::get_if<float>(&value)) {
            // NaN compares unequal to itself, so it is checked by kind and its payload bits are
            // not compared.
            if (std::isnan(*f)) {
                if (!std::isnan(store.getFloat(key, 0.0f))) return testing::AssertionFailure() << "NaN " << key;
                continue;
            }
            // Comparing bits tells -0.0f from 0.0f, which == calls equal. The default differs in
            // the lowest bit, so even a neighbouring float is noticed.
            const auto bits = std::bit_cast<std::uint32_t>(*f);
            const float got = store.getFloat(key, std::bit_cast<float>(bits ^ 1u));
            if (std::bit_cast<std::uint32_t>(got) != bits)
                return testing::AssertionFailure() << "float " << key << ": " << got << " != " << *f;
        } else {
            const std::string& s = std::get<std::string>(value);
            // The appended "?" makes the default differ for an empty string too.
            if (store.getString(key, s + "?") != s) return testing::AssertionFailure() << "string " << key;
        }
    }
    return testing::AssertionSuccess();
}

// The two states differ in each key they share, and kStateB has one key more, so a mix of them
// cannot pass for either. kDamages searches the saved text of kStateB for "Grace", "0.25" and
// "pilot"; change these values and that table together.
const State kStateA = {{"music volume", 0.8f}, {"difficulty", 2}, {"pilot", "Ada"}};
const State kStateB = {{"music volume", 0.25f}, {"difficulty", 3}, {"pilot", "Grace"}, {"fullscreen", 1}};

// Each test gets its own folder: the tests run as parallel processes.
class PreferenceStoreTest : public testing::Test {
protected:
    // mkdtemp overwrites the X characters in place, which is why the pattern is a mutable string.
    // folder_ is named but not created, so the store has to make it on its first save.
    void SetUp() override {
        std::error_code ec;
        fs::path base = fs::temp_directory_path(ec);
        if (ec) base = "/tmp";
        std::string pattern = (base / "hb-prefs-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        root_ = pattern;
        folder_ = root_ / "data";
    }
    // Permissions come back first, because remove_all cannot empty a read-only folder that a
    // failed test left behind. The error codes keep cleanup from throwing when the folder was
    // never made.
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder_, fs::perms::owner_all, ec);
        fs::remove_all(root_, ec);
    }

    // Built from folder_ at each call, so tests that point folder_ elsewhere get the paths of the
    // new place.
    fs::path main() const { return folder_ / "preferences.txt"; }
    fs::path backup() const { return folder_ / "preferences.txt.bak"; }

    // Saves `older` then `newer`, so the main file holds `newer` and the backup `older`.
    void saveTwice(const State& older, const State& newer) {
        // A failed ASSERT here leaves this helper but not the calling test, which carries on with
        // whatever files exist.
        PreferenceStore store(folder_);
        apply(store, older);
        ASSERT_TRUE(store.save());
        apply(store, newer);
        ASSERT_TRUE(store.save());
    }

    // root_ is the scratch folder that TearDown deletes. folder_ lies beneath it and is what the
    // stores open; some tests repoint it for each case.
    fs::path root_;
    fs::path folder_;
};

// ---- Values ----------------------------------------------------------------------------------

TEST_F(PreferenceStoreTest, RoundTripsAwkwardKeysAndValuesExactly) {
    // The three spellings of "music" must stay separate keys. The raw bytes need their explicit
    // length of 9, because a string built from the bare literal would end at the leading NUL and
    // be empty. "fake lines" imitates the file's own syntax, so a value written without escaping
    // would read back as entries or a checksum.
    const State awkward = {
        {"Music", 0.75f},
        {"music", 3},
        {"MUSIC", "loud"},
        {"", "empty key"},
        {"empty value", ""},
        {"line\nbreak", "two\nlines\r\n"},
        {"tab\tkey", "a\tb"},
        {"key = value", "x = \"quoted\" and 'single'"},
        {"back\\slash", "C:\\Games\\"},
        {"pilot ✈", "Zoë Ørsted — 東京 🐝"},
        {"raw bytes", std::string("\0\x01\x7f\xff\xc3(\xed\xa0\x80", 9)}, // NUL, controls, bad UTF-8
        {"fake lines", "\"\ni \"injected\" 1\ncrc32 00000000\n"},
        {"int min", INT_MIN},
        {"int max", INT_MAX},
        {"minus one", -1},
        {"tenth", 0.1f},
        {"third", 1.0f / 3.0f},
        {"negative zero", -0.0f},
        {"subnormal", std::numeric_limits<float>::denorm_min()},
        {"smallest normal", std::numeric_limits<float>::min()},
        {"largest", std::numeric_limits<float>::max()},
        {"lowest", std::numeric_limits<float>::lowest()},
        {"infinity", std::numeric_limits<float>::infinity()},
        {"minus infinity", -std::numeric_limits<float>::infinity()},
        {"not a number", std::numeric_limits<float>::quiet_NaN()},
    };
    {
        // The store goes out of scope before the reload, so the comparison goes through the file
        // and not through memory.
        PreferenceStore store(folder_);
        apply(store, awkward);
        ASSERT_TRUE(store.save());
    }
    PreferenceStore reloaded(folder_);
    EXPECT_TRUE(holds(reloaded, awkward));

    // Still a text file an editor copes with: one entry per line, UTF-8 left readable.
    const std::string text = readFile(main());
    // The cast matters where char is signed: UTF-8 bytes from 0x80 up would be negative there and
    // count as control characters. Tabs, carriage returns and NULs in the values must therefore be
    // escaped in the file.
    EXPECT_TRUE(std::none_of(text.begin(), text.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 && c != '\n';
    }));
    EXPECT_NE(text.find("Zoë Ørsted — 東京 🐝"), std::string::npos);
}

// Reading with another type gives the caller's default and never a conversion: the int 8 read as a
// float with default 0.5f gives 0.5f, not 8.0f. Keys are case sensitive.
TEST(PreferenceStoreValues, MissingKeyOrOtherTypeReadsTheDefault) {
    PreferenceStore store; // in memory
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getInt("missing", 7), 7);
    EXPECT_EQ(store.getFloat("missing"), 0.0f);
    EXPECT_EQ(store.getFloat("missing", 0.5f), 0.5f);
    EXPECT_EQ(store.getString("missing"), "");
    EXPECT_EQ(store.getString("missing", "none"), "none");
    EXPECT_FALSE(store.hasKey("missing"));

    store.setInt("volume", 8);
    EXPECT_TRUE(store.hasKey("volume"));
    EXPECT_FALSE(store.hasKey("Volume"));
    EXPECT_EQ(store.getInt("volume"), 8);
    EXPECT_EQ(store.getFloat("volume", 0.5f), 0.5f);
    EXPECT_EQ(store.getString("volume", "none"), "none");

    // Setting replaces the type as well as the value.
    store.setString("volume", "max");
    EXPECT_TRUE(store.hasKey("volume"));
    EXPECT_EQ(store.getInt("volume", -1), -1);
    EXPECT_EQ(store.getString("volume"), "max");
    store.setFloat("volume", 0.25f);
    EXPECT_EQ(store.getString("volume", "none"), "none");
    EXPECT_EQ(store.getFloat("volume"), 0.25f);

    store.deleteKey("volume");
    EXPECT_FALSE(store.hasKey("volume"));
    EXPECT_EQ(store.getFloat("volume", 1.5f), 1.5f);
}

// Each block opens the store anew, so a deletion counts just when it went through the file. After
// deleteAll the save still leaves a main file, one without entries.
TEST_F(PreferenceStoreTest, DeletionsPersist) {
    {
        PreferenceStore store(folder_);
        apply(store, kStateB);
        ASSERT_TRUE(store.save());
    }
    {
        PreferenceStore store(folder_);
        store.deleteKey("pilot");
        ASSERT_TRUE(store.save());
    }
    {
        PreferenceStore store(folder_);
        State expected = kStateB;
        expected.erase("pilot");
        EXPECT_TRUE(holds(store, expected));
        store.deleteAll();
        ASSERT_TRUE(store.save());
    }
    PreferenceStore store(folder_);
    EXPECT_TRUE(store.keys().empty());
    EXPECT_TRUE(fs::exists(main()));
}

// ---- Files -----------------------------------------------------------------------------------

TEST_F(PreferenceStoreTest, WritesOnlyOnSaveAndKeepsThePreviousFileAsBackup) {
    // Started before the store is built, so that messages from opening it are captured as well.
    engine::Log::Capture log;
    PreferenceStore store(folder_);
    store.setInt("difficulty", 2);
    EXPECT_FALSE(fs::exists(folder_)); // nothing made until the first save
    EXPECT_FALSE(loggedProblems(log)); // and no fuss about a first start
    ASSERT_TRUE(store.save());
    // Kept to show later that the backup is this file byte for byte.
    const std::string first = readFile(main());
    EXPECT_FALSE(fs::exists(backup()));

    // Setting the same value again changes nothing, so nothing is written.
    store.setInt("difficulty", 2);
    // A save with nothing to write still reports success. The absent backup is the proof that no
    // write took place, since a write would have kept the earlier file as one.
    ASSERT_TRUE(store.save());
    EXPECT_FALSE(fs::exists(backup()));

    store.setInt("difficulty", 3);
    ASSERT_TRUE(store.save());
    EXPECT_EQ(readFile(backup()), first);
    EXPECT_EQ(PreferenceStore(folder_).getInt("difficulty"), 3);
    EXPECT_EQ(filesStartingWith(folder_, "preferences.txt.").size(), 1u); // just the backup
}

TEST_F(PreferenceStoreTest, LeftoversOfACutOffSaveAreIgnoredAndRemoved) {
    // The main file holds kStateA, with difficulty 2. The planted temporary file says 9, so
    // picking it up would show in holds().
    saveTwice(kStateB, kStateA);
    writeFile(folder_ / "preferences.txt.tmp", "hivebreak-preferences 1\ni \"difficulty\" 9");
    writeFile(folder_ / "preferences.txt.bak.tmp", "half a");

    engine::Log::Capture log;
    PreferenceStore store(folder_);
    EXPECT_TRUE(holds(store, kStateA));
    EXPECT_FALSE(loggedProblems(log));
    EXPECT_FALSE(fs::exists(folder_ / "preferences.txt.tmp"));
    EXPECT_FALSE(fs::exists(folder_ / "preferences.txt.bak.tmp"));
}

// ---- Damaged files ---------------------------------------------------------------------------

// Recomputes the checksum line, to make files that are intact but say something unexpected.
std::string reseal(const std::string& text) {
    // Cuts at the last "crc32 ", so the same text inside a value stays in the body. Without one,
    // rfind gives npos and the whole text is the body. "junk\ncrc32 " leaves "junk\n" to be
    // sealed.
    std::string body = text.substr(0, text.rfind("crc32 "));
    std::uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char b : body) {
        crc ^= b;
        // CRC-32 as zlib computes it, one bit at a time. 0u - (crc & 1u) is all ones when the bit
        // about to be shifted out is set and zero otherwise, so the polynomial is mixed in just
        // for set bits. With the final inversion, "123456789" gives cbf43926.
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    char line[32];
    // Zero padding fixes the line at 15 bytes: six for "crc32 ", eight digits and the line end.
    // With the NUL that fits easily in the buffer.
    std::snprintf(line, sizeof line, "crc32 %08x\n", static_cast<unsigned>(~crc));
    return body + line;
}

// Works on its own copy; `at` must lie inside the text. Flipping the lowest bit turns '5' into
// '4', so 0.25 becomes 0.24, still a valid number that the checksum has to catch.
std::string flipByteAt(std::string text, std::size_t at) {
    text[at] = static_cast<char>(text[at] ^ 0x01);
    return text;
}

// One way to spoil a file: `apply` gets the text of a good main file and returns the bytes to put
// in its place, and `name` labels the case in failures.
struct Damage {
    const char* name;
    std::function<std::string(const std::string&)> apply;
};

// The input is a saved kStateB. "cut mid checksum" keeps nine characters, the six of "crc32 " and
// three digits; size() - 2 is the last digit before the line end. The last two entries are
// resealed, so their checksum is right and the store has to reject the content itself.
const std::vector<Damage> kDamages = {
    {"cut to nothing", [](const std::string&) { return std::string(); }},
    {"cut after one byte", [](const std::string& t) { return t.substr(0, 1); }},
    {"cut after the header", [](const std::string& t) { return t.substr(0, t.find('\n') + 1); }},
    {"cut mid entry", [](const std::string& t) { return t.substr(0, t.find("Grace") + 2); }},
    {"cut before the checksum", [](const std::string& t) { return t.substr(0, t.rfind("crc32")); }},
    {"cut mid checksum", [](const std::string& t) { return t.substr(0, t.rfind("crc32") + 9); }},
    {"cut before the last line end", [](const std::string& t) { return t.substr(0, t.size() - 1); }},
    {"flipped byte in the header", [](const std::string& t) { return flipByteAt(t, 3); }},
    {"flipped byte in a value", [](const std::string& t) { return flipByteAt(t, t.find("0.25") + 3); }},
    {"flipped byte in a key", [](const std::string& t) { return flipByteAt(t, t.find("pilot")); }},
    {"flipped byte in the checksum", [](const std::string& t) { return flipByteAt(t, t.size() - 2); }},
    {"garbage with a valid checksum", [](const std::string&) { return reseal("junk\ncrc32 "); }},
    {"newer format version", [](const std::string& t) {
         // Just the header line changes. Entries and checksum stay valid, which leaves the version
         // number as the one reason to refuse the file.
         std::string newer = t;
         newer.replace(0, newer.find('\n'), "hivebreak-preferences 2");
         return reseal(newer);
     }},
};

TEST_F(PreferenceStoreTest, DamagedFileIsMovedAsideAndTheBackupUsed) {
    // Each case gets a numbered subfolder, so corrupt copies from one case are not counted in the
    // next.
    const fs::path base = folder_;
    for (std::size_t i = 0; i < kDamages.size(); ++i) {
        SCOPED_TRACE(kDamages[i].name);
        folder_ = base / std::to_string(i);
        saveTwice(kStateA, kStateB);
        // The main file held kStateB and the backup kStateA, so finding kStateA below shows that
        // the backup was read.
        const std::string damaged = kDamages[i].apply(readFile(main()));
        writeFile(main(), damaged);

        engine::Log::Capture log;
        PreferenceStore store(folder_);
        EXPECT_TRUE(holds(store, kStateA));
        EXPECT_TRUE(logged(log, LogLevel::Warning, main().string()));
        // The part of the name after "corrupt-" is left open here, so the copy is found by prefix.
        // It must hold the damaged bytes unchanged.
        const auto aside = filesStartingWith(folder_, "preferences.txt.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), damaged);

        // Not saved yet: the next start must still find the backup, not defaults.
        EXPECT_TRUE(holds(PreferenceStore(folder_), kStateA));
        // The first save puts a good main file back, even with nothing changed.
        ASSERT_TRUE(store.save());
        // A capture of its own, because `log` already holds the warning from the first open.
        engine::Log::Capture quiet;
        EXPECT_TRUE(holds(PreferenceStore(folder_), kStateA));
        EXPECT_FALSE(loggedProblems(quiet));
        EXPECT_EQ(readFile(aside[0]), damaged);
    }
}

TEST_F(PreferenceStoreTest, DamagedFileWithoutAGoodBackupStartsEmpty) {
    // Covers both ways to end up with no usable file: a backup that was never made and one that is
    // damaged as well.
    const fs::path base = folder_;
    struct Case {
        const char* name;
        bool withBackup;
    };
    for (const Case& c : {Case{"no backup", false}, Case{"backup damaged too", true}}) {
        SCOPED_TRACE(c.name);
        folder_ = base / c.name;
        if (c.withBackup) {
            saveTwice(kStateA, kStateB);
            // Offset 30 lies past the header line, which takes 24 bytes with its line end for
            // "hivebreak-preferences 1", so the flipped byte is in the entries.
            writeFile(backup(), flipByteAt(readFile(backup()), 30));
        } else {
            // One save makes no backup, since there is no earlier file to keep.
            PreferenceStore store(folder_);
            apply(store, kStateB);
            ASSERT_TRUE(store.save());
        }
        const std::string damaged = flipByteAt(readFile(main()), 30);
        writeFile(main(), damaged);

        engine::Log::Capture log;
        PreferenceStore store(folder_);
        EXPECT_TRUE(store.keys().empty());
        EXPECT_TRUE(logged(log, LogLevel::Warning, main().string()));
        EXPECT_TRUE(logged(log, LogLevel::Error, "starting with defaults"));
        const auto aside = filesStartingWith(folder_, "preferences.txt.corrupt-");
        ASSERT_EQ(aside.size(), 1u);
        EXPECT_EQ(readFile(aside[0]), damaged);
        // A damaged backup is set aside under its own name. The prefix used for the main file does
        // not match it, so the two counts stay separate.
        EXPECT_EQ(filesStartingWith(folder_, "preferences.txt.bak.corrupt-").size(), c.withBackup ? 1u : 0u);
    }
}

TEST_F(PreferenceStoreTest, RepeatedDamageKeepsEveryDamagedCopy) {
    saveTwice(kStateA, kStateB);
    std::vector<std::string> damaged;
    for (int round = 0; round < 3; ++round) {
        // Cuts the file to 20, 21 and 22 bytes. All three end inside the header line, so each
        // round damages the file and no two copies are alike.
        damaged.push_back(readFile(main()).substr(0, 20 + round));
        writeFile(main(), damaged.back());
        PreferenceStore store(folder_);
        store.setInt("round", round); // so the save has something new to write
        ASSERT_TRUE(store.save());
    }
    // The copies are prefixes of the same header text, and a shorter prefix sorts first. Sorting
    // `kept` therefore gives the order in which `damaged` was filled, whatever the file names are.
    std::vector<std::string> kept;
    for (const fs::path& file : filesStartingWith(folder_, "preferences.txt.corrupt-")) kept.push_back(readFile(file));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, damaged); // all distinct and all still there, though made within a second
}

// ---- Failing and interrupted saves ------------------------------------------------------------

// A state big enough that one save takes a little while, and such that any mix of two
// different states shows (different values, key counts and keys).
State bulkyState(char which) {
    // 'A' has 901 keys (three for each of 300 numbers, plus "state") and 'B' has 721. For number
    // 7, 'A' holds "name 7" = "alpha 7", "level 7" = 7 and "A only 7" = 1.0f; 'B' holds "bravo 7",
    // -7 and "B only 7".
    State state = {{"state", std::string(1, which)}};
    const int count = which == 'A' ? 300 : 240;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        state["name " + n] = std::string(which == 'A' ? "alpha " : "bravo ") + n;
        state["level " + n] = which == 'A' ? i : -i;
        state[std::string(1, which) + " only " + n] = static_cast<float>(i) / 7.0f;
    }
    return state;
}

TEST_F(PreferenceStoreTest, KilledWhileSavingLeavesOneWholeState) {
    const State stateA = bulkyState('A');
    const State stateB = bulkyState('B');
    // The fixed seed repeats the same delays in each run, though where the kill lands in a save
    // still depends on scheduling.
    std::mt19937 random(1234);
    std::uniform_int_distribution<int> delayMicroseconds(0, 3000);

    // The rounds share one folder, so each child starts from whatever the previous kill left
    // there.
    for (int round = 0; round < 25; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // The child sends one byte through this pipe after its first save, so the parent does not
        // kill it before a whole state exists.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // The child never leaves this block: it saves until killed or ends through _exit,
            // which skips the exit handlers inherited from the test process.
            PreferenceStore store(folder_);
            for (long n = 0;; ++n) {
                // Alternating the states makes each save replace a file of the other state, so a
                // mixture would be visible.
                apply(store, n % 2 == 0 ? stateA : stateB);
                // Codes 3 and 4 tell a failed save from a failed pipe write in the status that the
                // parent prints.
                if (!store.save()) ::_exit(3);
                if (n == 0) {
                    const char done = 1;
                    if (::write(ready[1], &done, 1) != 1) ::_exit(4);
                    ::close(ready[1]);
                }
            }
        }
        ::close(ready[1]);
        // The parent has closed its own write end by now. If the child exits without writing, read
        // returns 0 at end of file; with that end still open it would block forever.
        char done = 0;
        const bool firstSaveDone = ::read(ready[0], &done, 1) == 1;
        ::close(ready[0]);
        if (firstSaveDone) std::this_thread::sleep_for(std::chrono::microseconds(delayMicroseconds(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The checks wait until the child is killed and reaped, so a failing round leaves no
        // process saving into the folder.
        ASSERT_TRUE(firstSaveDone) << "saving child exited early with status " << status;
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child status " << status;

        engine::Log::Capture log;
        PreferenceStore store(folder_);
        // The "state" entry names the state that survived; the whole store is then compared with
        // it. An empty store gives "" and fails the next line.
        const std::string which = store.getString("state");
        ASSERT_TRUE(which == "A" || which == "B") << "state after kill: '" << which << "'";
        EXPECT_TRUE(holds(store, which == "A" ? stateA : stateB));
        EXPECT_FALSE(loggedProblems(log)); // never a damaged file either
    }
}

TEST_F(PreferenceStoreTest, SaveThatRunsOutOfRoomKeepsTheOldFile) {
    {
        PreferenceStore store(folder_);
        apply(store, kStateA);
        ASSERT_TRUE(store.save());
    }
    // Taken before the limited save, to show afterwards that the main file was not touched.
    const std::string old = readFile(main());
    const State big = bulkyState('B');

    // The file size limit stands in for a full disk, with the game's own signal set-up; 4 KB is
    // more than the old file and much less than the new one.
    enum : int { SaveSucceeded = 1, NoErrorLogged = 2, ValuesLost = 4 };
    // The findings come back as end.code, built from the bits above. A result of 3, for example,
    // means that the save succeeded and the expected error was not logged.
    const hbtest::ChildEnd end = hbtest::runUnderFileSizeLimit(4096, [&] {
        int result = 0;
        engine::Log::Capture log;
        PreferenceStore store(folder_);
        apply(store, big);
        if (store.save()) result |= SaveSucceeded;
        // EFBIG is the error a write gets at the file size limit. Its text and the file's path
        // must both appear in error lines, though not necessarily in the same one.
        if (!logged(log, LogLevel::Error, main().string()) || !logged(log, LogLevel::Error, std::strerror(EFBIG)))
            result |= NoErrorLogged;
        // A failed save must not lose the new values held in memory.
        if (!holds(store, big)) result |= ValuesLost;
        return result;
    });
    // The lambda returns at most 7, so a code of 100 or more is not one of its results and is
    // refused before the bits are read.
    ASSERT_TRUE(end.exited && end.code < 100) << end.describe();
    const int result = end.code;
    EXPECT_FALSE(result & SaveSucceeded);
    EXPECT_FALSE(result & NoErrorLogged);
    EXPECT_FALSE(result & ValuesLost);

    EXPECT_EQ(readFile(main()), old);
    EXPECT_FALSE(fs::exists(folder_ / "preferences.txt.tmp"));
    EXPECT_TRUE(holds(PreferenceStore(folder_), kStateA));
}

class PreferenceStoreBlockedSaveTest : public PreferenceStoreTest {
protected:
    // With `block` in force a save fails cleanly; once `unblock` runs, the same store saves
    // what it was asked to without being told again.
    void expectSaveFailsSafely(const std::function<void()>& block, const std::function<void()>& unblock) {
        // The order matters: a good save first gives an old file to protect, and its bytes are
        // read before block() may make the folder unreachable.
        PreferenceStore store(folder_);
        apply(store, kStateA);
        ASSERT_TRUE(store.save());
        const std::string old = readFile(main());

        block();
        apply(store, kStateB);
        {
            engine::Log::Capture log;
            EXPECT_FALSE(store.save());
            EXPECT_TRUE(logged(log, LogLevel::Error, main().string()));
        }
        // The new values must still be in memory after the failure. The file checks wait for
        // unblock(), since the folder may be moved away or replaced until then.
        EXPECT_TRUE(holds(store, kStateB));
        unblock();

        EXPECT_EQ(readFile(main()), old);
        EXPECT_FALSE(fs::exists(folder_ / "preferences.txt.tmp"));
        EXPECT_TRUE(holds(PreferenceStore(folder_), kStateA));

        // Nothing is set between the failed save and this one, so the store must still know that
        // it has unsaved changes.
        EXPECT_TRUE(store.save());
        EXPECT_TRUE(holds(PreferenceStore(folder_), kStateB));
    }
};

TEST_F(PreferenceStoreBlockedSaveTest, ReadOnlyFolder) {
    // Permission bits do not stop root, so the save would succeed and the test would fail for the
    // wrong reason.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes to read-only folders anyway";
    // Read and execute without write: files inside can still be opened, but none can be created,
    // renamed or removed.
    expectSaveFailsSafely([&] { fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec); },
                          [&] { fs::permissions(folder_, fs::perms::owner_all); });
}

TEST_F(PreferenceStoreBlockedSaveTest, TempNameTakenByAFolder) {
    // A folder at this path cannot be opened as a file for writing. Undoing it with fs::remove
    // works while the folder is empty.
    const fs::path temp = folder_ / "preferences.txt.tmp";
    expectSaveFailsSafely([&] { fs::create_directory(temp); }, [&] { fs::remove(temp); });
}

TEST_F(PreferenceStoreBlockedSaveTest, DataFolderReplacedByAFile) {
    // The real folder waits here with its files while a plain file takes its name. The undo
    // deletes that file first, because a folder cannot be renamed over a file.
    const fs::path moved = root_ / "moved";
    expectSaveFailsSafely(
        [&] {
            fs::rename(folder_, moved);
            writeFile(folder_, "not a folder");
        },
        [&] {
            fs::remove(folder_);
            fs::rename(moved, folder_);
        });
}

// ---- The installed instance ------------------------------------------------------------------

TEST(PreferenceStoreInstance, InstallationsNestAndFallBackToMemory) {
    engine::Log::Capture log;
    // Held for the whole test, to show that the same fallback object, not a new one, is back after
    // the installations end.
    PreferenceStore& fallback = PreferenceStore::instance();
    EXPECT_TRUE(fallback.folder().empty());
    EXPECT_TRUE(&PreferenceStore::instance() == &fallback);
    const auto warnings = std::count_if(log.lines().begin(), log.lines().end(), [](const engine::LogLine& l) {
        return l.level == LogLevel::Warning && l.text.find("no preference store installed") != std::string::npos;
    });
    EXPECT_LE(warnings, 1); // once per run, and an earlier test may have had it

    {
        // The raw pointer is taken before the move, which leaves `outer` null. Each installation
        // lasts for its scope, and leaving the inner one brings the outer store back.
        auto outer = std::make_unique<PreferenceStore>();
        PreferenceStore* outerStore = outer.get();
        PreferenceStore::Installation first(std::move(outer));
        EXPECT_EQ(&PreferenceStore::instance(), outerStore);
        {
            PreferenceStore::Installation second(std::make_unique<PreferenceStore>());
            EXPECT_EQ(&PreferenceStore::instance(), &second.store());
        }
        EXPECT_EQ(&PreferenceStore::instance(), outerStore);
    }
    EXPECT_EQ(&PreferenceStore::instance(), &fallback);
}

// ---- The data folder -------------------------------------------------------------------------

// Same scratch folder as the store tests.
class DataFolderTest : public PreferenceStoreTest {};

// Sets or unsets an environment variable for one scope.
class ScopedEnvironment {
public:
    // A null value unsets the variable, while "" sets it to empty; the rows below need both. The
    // old value is copied before setenv, which may invalidate getenv's pointer. The name is kept
    // as a pointer and must outlive the object, as the literals used here do.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) ::setenv(name, value, 1);
        else ::unsetenv(name);
    }
    // An empty old_ means the variable was not set before, so it is removed and not left as an
    // empty string.
    ~ScopedEnvironment() {
        if (old_) ::setenv(name_, old_->c_str(), 1);
        else ::unsetenv(name_);
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(DataFolderTest, ResolvesInOrderOfPrecedence) {
    // The last resort lies under the current directory and is worked out at run time.
    const fs::path here = fs::current_path() / "hivebreak-data";
    // nullptr and "" are different inputs: unset and set but empty. The same goes for the flag,
    // with nullopt and an empty path.
    struct Row {
        const char* name;
        std::optional<fs::path> flag;
        const char* dataDir; // HIVEBREAK_DATA_DIR; nullptr is unset
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // The flag and HIVEBREAK_DATA_DIR are used as given, while XDG_DATA_HOME gets "hivebreak"
    // appended and HOME gets ".local/share/hivebreak".
    const std::vector<Row> rows = {
        {"flag beats everything", "/flag", "/env", "/xdg", "/home/ada", "/flag"},
        {"empty flag counts as none", "", "/env", "/xdg", "/home/ada", "/env"},
        {"variable beats XDG", std::nullopt, "/env", "/xdg", "/home/ada", "/env"},
        {"relative variable kept as given", std::nullopt, "saves", "/xdg", "/home/ada", "saves"},
        {"empty variable counts as unset", std::nullopt, "", "/xdg", "/home/ada", "/xdg/hivebreak"},
        {"XDG beats HOME", std::nullopt, nullptr, "/xdg", "/home/ada", "/xdg/hivebreak"},
        {"relative XDG is ignored", std::nullopt, nullptr, "xdg", "/home/ada", "/home/ada/.local/share/hivebreak"},
        {"HOME", std::nullopt, nullptr, nullptr, "/home/ada", "/home/ada/.local/share/hivebreak"},
        {"nothing set", std::nullopt, nullptr, nullptr, nullptr, here},
        {"everything empty", std::nullopt, "", "", "", here},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // All three variables are set or cleared for each row, so the environment the tests run in
        // cannot affect the result. They are restored at the end of each pass.
        ScopedEnvironment dataDir("HIVEBREAK_DATA_DIR", row.dataDir);
        ScopedEnvironment xdg("XDG_DATA_HOME", row.xdg);
        ScopedEnvironment home("HOME", row.home);
        EXPECT_EQ(DataFolder::resolve(row.flag), row.expected);
    }
}

TEST_F(DataFolderTest, MakesPrivateFoldersWithTheirParents) {
    const fs::path nested = root_ / "a" / "b" / "c";
    ASSERT_TRUE(DataFolder::ensureExists(nested));
    for (const fs::path& made : {root_ / "a", root_ / "a" / "b", nested}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0) << made;
        EXPECT_TRUE(S_ISDIR(info.st_mode)) << made;
        // The mask 077 covers all group and other bits: 0700 leaves 0 and passes, 0755 leaves 055
        // and fails. The parents are checked as well as the last folder.
        EXPECT_EQ(info.st_mode & 077, 0u) << made << " is open to others";
    }
    EXPECT_TRUE(DataFolder::ensureExists(nested)); // already there is fine
    // A trailing slash leaves an empty last path component, which must not count as a failure.
    EXPECT_TRUE(DataFolder::ensureExists(root_ / "trailing" / ""));
}

TEST_F(DataFolderTest, ReportsWhatItCannotMake) {
    writeFile(root_ / "file", "x");
    // Three causes: the path itself is a file, its parent is a file, and the path is empty.
    for (const fs::path& bad : {root_ / "file", root_ / "file" / "sub", fs::path()}) {
        SCOPED_TRACE(bad.string());
        const engine::Status<> made = DataFolder::ensureExists(bad);
        ASSERT_FALSE(made);
        // The error names the path that was asked for, even where the parent is what stands in the
        // way.
        EXPECT_EQ(made.error().file, bad.string());
        EXPECT_FALSE(made.error().reason.empty());
    }
}

} // namespace
