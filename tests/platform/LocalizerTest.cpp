/*
 * Checks how language tables are found, loaded and switched, how a language is suggested from the
 * device's locales, and how bad codes and missing texts are handled. Most tests build a Localizer
 * from a folder and a list of preferred locales, then look at its state and at the captured log,
 * because a bad entry is left out with a message instead of failing the whole load. The later
 * tests go through the engine's own instance and check the game's shipped tables against English.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <unistd.h>

#include "EngineFixture.h"
#include "engine/Log.h"
#include "platform/LanguageList.h"
#include "platform/LocalizationLocale.h"
#include "platform/LocalizationTable.h"
#include "platform/Localizer.h"

namespace {

using platform::Localizer;

const char* kTestTables = HB_TEST_DATA_DIR "/assets/i18n";

// Captures what is logged during a test, so that warnings can be checked. The echo to stderr is
// off meanwhile, as many tests provoke warnings on purpose, and the destructor turns it on again
// for the tests that follow.
struct LocalizerTest : ::testing::Test {
    LocalizerTest() { engine::Log::setEchoToStderr(false); }
    ~LocalizerTest() override { engine::Log::setEchoToStderr(true); }
    engine::Log::Capture log;
};

TEST_F(LocalizerTest, LoadsTheListedTablesInOrderAndLeavesABrokenOneOut) {
    // The second argument is the device's list of preferred locales, empty where it does not
    // matter.
    Localizer l(kTestTables, {});
    ASSERT_EQ(l.languages().size(), 4u);
    EXPECT_EQ(l.languages()[0].code, "en-US");
    EXPECT_EQ(l.languages()[3].code, "zh-CHT");
    EXPECT_EQ(l.languages()[3].nativeName, "繁體中文");
    // The broken table is reported by file and by place inside it, and the other four still load.
    EXPECT_TRUE(log.containsFragment("xx.json: /texts/Greeting: expected a string"));
    EXPECT_EQ(l.defaultLanguage(), "en-US");
    EXPECT_EQ(l.loadedLanguage(), "en-US");
    EXPECT_EQ(l.text("Greeting"), "Hello");
}

TEST_F(LocalizerTest, SwitchingTheLanguageRaisesTheEventWithTheNewTexts) {
    Localizer l(kTestTables, {});
    std::vector<std::string> seen;
    // The handler reads the language and a text from the Localizer itself, so the event must come
    // after the new table is in use.
    auto sub = l.languageChanged.subscribe([&](Localizer& s) { seen.push_back(s.loadedLanguage() + ":" + s.text("Greeting")); });
    EXPECT_TRUE(l.setLanguage("de"));
    EXPECT_TRUE(l.setLanguage("zh-CHT"));
    // A refused language raises no event, which is why the list below has two entries for three
    // calls.
    EXPECT_FALSE(l.setLanguage("sv"));
    EXPECT_TRUE(log.contains("language \"sv\" is not supported", engine::LogLevel::Warning));
    EXPECT_EQ(seen, (std::vector<std::string>{"de:Hallo", "zh-CHT:你好"}));
    EXPECT_EQ(l.loadedLanguage(), "zh-CHT");

    l.setDefaultLanguage("pt");
    EXPECT_EQ(l.defaultLanguage(), "pt");
    // An unsupported default is ignored and the earlier one stays.
    l.setDefaultLanguage("sv");
    EXPECT_EQ(l.defaultLanguage(), "pt");
}

TEST_F(LocalizerTest, AMissingKeyGivesTheKeyAndOneWarning) {
    Localizer l(kTestTables, {});
    ASSERT_TRUE(l.setLanguage("de"));
    // The key itself stands in for the missing text. Asking twice must still leave one warning in
    // the log.
    EXPECT_EQ(l.text("OnlyHere"), "OnlyHere");
    EXPECT_EQ(l.text("OnlyHere"), "OnlyHere");
    EXPECT_FALSE(l.hasText("OnlyHere"));
    EXPECT_EQ(log.count("no text for the key 'OnlyHere' in de", engine::LogLevel::Warning), 1);
}

TEST_F(LocalizerTest, TheDeviceLanguageIsTheFirstPreferredLocaleTheGameSpeaks) {
    // A region the game lacks falls back to the language, as de-AT to de. Chinese is split by
    // script: zh-TW and zh-Hant-HK get zh-CHT, while zh-CN gets nothing. In the list of three,
    // Swedish is passed over and de-AT wins because it comes before pt.
    struct Case { std::vector<std::string> locales; const char* expected; } cases[] = {
        {{"de"}, "de"},
        {{"pt-BR"}, "pt"},
        {{"en-GB"}, "en-US"},
        {{"zh-TW"}, "zh-CHT"},
        {{"zh-Hant-HK"}, "zh-CHT"},
        {{"zh-CN"}, nullptr},
        {{"sv-SE"}, nullptr},
        {{"sv-SE", "de-AT", "pt"}, "de"},
        {{}, nullptr},
    };
    for (const auto& c : cases) {
        Localizer l(kTestTables, c.locales);
        const platform::Language* found = l.deviceLanguage();
        std::string label = c.locales.empty() ? "(none)" : c.locales.front();
        if (!c.expected) {
            EXPECT_EQ(found, nullptr) << label;
        } else {
            ASSERT_NE(found, nullptr) << label;
            EXPECT_EQ(found->code, c.expected) << label;
        }
        // This is the first preferred locale as given, even when the game does not speak it:
        // "sv-SE" for the list whose match is de.
        EXPECT_EQ(l.deviceLanguageCode(), c.locales.empty() ? "" : c.locales.front());
        EXPECT_EQ(l.loadedLanguage(), "en-US") << "the device language is only a suggestion";
    }
}

// A language code becomes a file name: one that could leave the folder or hide in a terminal
// line is left out with a warning that shows it harmlessly.
TEST_F(LocalizerTest, CodesThatCouldNotBeAFileNameAreLeftOutWithAWarning) {
    struct Case { const char* json; const char* warning; } cases[] = {
        {R"("..")", R"(language code ".." left out: the asset path may not contain '.' or '..' parts)"},
        {R"("../../../etc/x")", R"(language code "../../../etc/x" left out: a name may not contain '/')"},
        {R"("/etc/x")", R"(language code "/etc/x" left out: a name may not contain '/')"},
        {R"("de\\..\\x")", R"(language code "de\x5c..\x5cx" left out: asset paths use '/', not backslashes)"},
        {R"("C:x")", R"(language code "C:x" left out: asset paths may not contain ':')"},
        {R"("\u001b[2Jde")", R"(language code "\x1b[2Jde" left out: asset paths may not contain control characters)"},
        {R"("")", R"(language code "" left out: the asset path is empty)"},
        {R"(7)", "expected a language code, got a number"},
    };
    for (const auto& c : cases) {
        // The capture lasts for the whole test, so it is emptied to keep one case's warning from
        // satisfying the next.
        log.clear();
        // The bad code is put second, which gives the place /languages/1. That "de" survives shows
        // that one bad entry does not spoil the list.
        auto list = platform::LanguageList::parse(std::string(R"({"languages": ["de", )") + c.json + "]}", "Languages.json");
        ASSERT_TRUE(list.ok()) << c.json;
        EXPECT_EQ(list->codes, std::vector<std::string>{"de"}) << c.json;
        EXPECT_TRUE(log.contains(std::string("Languages.json: /languages/1: ") + c.warning, engine::LogLevel::Warning))
            << c.json << (log.lines().empty() ? "" : " logged: " + log.lines().front().text);
    }
}

TEST_F(LocalizerTest, TablesOutsideTheFolderAreNeverOpened) {
    namespace fs = std::filesystem;
    fs::path root = fs::temp_directory_path() / ("hb-i18n-" + std::to_string(::getpid()));
    fs::create_directories(root / "i18n");
    fs::copy_file(std::string(kTestTables) + "/de.json", root / "i18n" / "de.json");
    // Tables that would load if their codes were opened as paths: beside the folder and absolute.
    std::string absolute = (root / "abs").string();
    std::ofstream(root / "outside.json") << R"({"code": "../outside", "name": "Outside", "texts": {}})";
    std::ofstream(root / "abs.json") << R"({"code": ")" << absolute << R"(", "name": "Absolute", "texts": {}})";
    std::ofstream(root / "i18n" / "Languages.json")
        << R"({"default": 3, "languages": ["../outside", ")" << absolute << R"(", "de"]})";
    Localizer l(root / "i18n", {});
    // Both planted tables are well formed, so their absence shows that the codes were refused, not
    // that the files failed to load.
    ASSERT_EQ(l.languages().size(), 1u);
    EXPECT_EQ(l.languages()[0].code, "de");
    EXPECT_EQ(l.defaultLanguage(), "de") << "a default that is no code falls back to the first language";
    EXPECT_TRUE(log.containsFragment("/default: expected a language code, got a number"));
    EXPECT_FALSE(l.setLanguage("../outside"));
    EXPECT_FALSE(l.setLanguage("\x1b]0;owned\x07"));
    // The argument above holds real control bytes. This raw string holds the printable form in
    // which they must reach the log.
    EXPECT_TRUE(log.contains(R"(language "\x1b]0;owned\x07" is not supported)", engine::LogLevel::Warning));
    EXPECT_EQ(l.loadedLanguage(), "de");
    fs::remove_all(root);
}

TEST_F(LocalizerTest, AListBeyondTheLimitIsReadUpToIt) {
    std::string codes = R"("de")";
    // One code is already in the text and the loop adds as many as the limit, so the list is one
    // too long: 65 for a limit of 64. Repeated codes are not merged at this stage, so the same one
    // can be used throughout.
    for (std::size_t i = 1; i <= platform::LanguageList::kMaxLanguages; ++i) codes += R"(, "de")";
    auto list = platform::LanguageList::parse(R"({"languages": [)" + codes + "]}", "Languages.json");
    ASSERT_TRUE(list.ok());
    EXPECT_EQ(list->codes.size(), platform::LanguageList::kMaxLanguages);
    // Going over the limit is logged as an error, where a single bad code is a warning, yet
    // parsing still succeeds with the first 64.
    EXPECT_TRUE(log.contains("Languages.json: /languages: 65 languages; the first 64 are read, the rest left out",
                             engine::LogLevel::Error));
}

TEST(LocalizationLocale, ReadsPosixAndSdlLocaleNames) {
    // The encoding after the dot and the modifier after the @ are dropped, and the underscore
    // becomes a hyphen. C and POSIX name no language, so they give an empty code, with or without
    // an encoding.
    struct Case { const char* raw; const char* code; } cases[] = {
        {"pt_BR.UTF-8", "pt-BR"}, {"de_DE@euro", "de-DE"}, {"ja", "ja"}, {"zh_TW", "zh-TW"}, {"C", ""}, {"POSIX", ""},
        {"C.UTF-8", ""}, {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(platform::LocalizationLocale::normalise(c.raw), c.code) << c.raw;
}

TEST_F(LocalizerTest, TheEngineServiceReadsTheAssetFolder) {
    engine::EngineConfig config;
    config.assetRoot = HB_TEST_DATA_DIR "/assets";
    engine::Engine e(config);
    // Asked for only once the engine exists, since the service reads its tables from the i18n
    // folder under that engine's asset root.
    Localizer& l = Localizer::instance();
    EXPECT_EQ(&l, &Localizer::instance());
    EXPECT_EQ(l.text("Greeting"), "Hello");
}

// The game's own tables: every language the game offers is there, and each has every text of
// the default language with the same placeholders.
TEST_F(LocalizerTest, EveryShippedLanguageHasEveryText) {
    Localizer l(HB_SOURCE_ASSET_DIR "/i18n", {});
    std::set<std::string> codes;
    for (const auto& lang : l.languages()) {
        codes.insert(lang.code);
        EXPECT_FALSE(lang.nativeName.empty()) << lang.code;
    }
    EXPECT_EQ(codes, (std::set<std::string>{"en-US", "es", "pt", "fr", "de", "ru", "ja", "ko", "zh-CHT"}));
    // The message is built only when the check fails, and then there is at least one line for
    // front() to return.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
    auto english = platform::LocalizationTable::read(HB_SOURCE_ASSET_DIR "/i18n/en-US.json");
    ASSERT_TRUE(english.ok());
    // Collects placeholders of one lowercase letter in braces. A multiset ignores their order,
    // which may differ between languages, but counts repeats: "{a} of {b}" matches "{b}: {a}",
    // while "{a} {a}" does not match "{a}".
    auto placeholders = [](const std::string& s) {
        std::multiset<std::string> out;
        std::regex re(R"(\{[a-z]\})");
        for (auto it = std::sregex_iterator(s.begin(), s.end(), re); it != std::sregex_iterator(); ++it) out.insert(it->str());
        return out;
    };
    for (const auto& lang : l.languages()) {
        // The table is read directly because Localizer::text() returns the key for a missing text,
        // which would hide a gap.
        auto table = platform::LocalizationTable::read(std::string(HB_SOURCE_ASSET_DIR "/i18n/") + lang.code + ".json");
        ASSERT_TRUE(table.ok());
        for (const auto& [key, text] : english->texts) {
            auto it = table->texts.find(key);
            ASSERT_NE(it, table->texts.end()) << lang.code << " lacks " << key;
            EXPECT_FALSE(it->second.empty()) << lang.code << " " << key;
            EXPECT_EQ(placeholders(it->second), placeholders(text)) << lang.code << " " << key;
        }
        // Every English key has been found by now, so equal sizes also rule out extra keys.
        EXPECT_EQ(table->texts.size(), english->texts.size()) << lang.code << " has keys English lacks";
    }
}

} // namespace
