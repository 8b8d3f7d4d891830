// The language index: any bytes as i18n/Languages.json, beside copies of the real tables.
// The localizer must report errors, never crash, and must open tables only inside its own
// folder: a table planted beside that folder must never become a language, and no file
// outside it may even be tried.
#include "FuzzSupport.h"

#include <vector>

#include "engine/AssetPath.h"
#include "engine/Json.h"
#include "platform/Localizer.h"

namespace {

// The folder the localizer reads: the real tables, and a planted one next door.
std::filesystem::path prepare() {
    const std::filesystem::path root = hbfuzz::scratch();
    std::error_code ec;
    std::filesystem::create_directories(root / "i18n", ec);
    for (const auto& entry : std::filesystem::directory_iterator(hbfuzz::kAssets / "i18n", ec))
        if (entry.path().filename() != "Languages.json")
            std::filesystem::copy_file(entry.path(), root / "i18n" / entry.path().filename(),
                                       std::filesystem::copy_options::overwrite_existing, ec);
    hbfuzz::writeFile(root / "Planted/Sneak.json",
                      R"({"code": "../Planted/Sneak", "name": "Sneak", "texts": {"InGame.MissionFailed": "!"}})");
    return root / "i18n";
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text = hbfuzz::input(data, size);
    static const std::filesystem::path folder = prepare();
    hbfuzz::writeFile(folder / "Languages.json", text);

    engine::Log::Capture log;
    platform::Localizer localizer(folder, {"pt-BR", "zh-TW", "en"});
    // A table that is not there is logged as "cannot open <path>": that line proves the
    // localizer tried the path, and the path must lie inside its folder.
    if (auto index = engine::parseJson(text, "Languages.json");
        index && index->is_object() && index->contains("languages") && (*index)["languages"].is_array())
        for (const auto& code : (*index)["languages"]) {
            if (!code.is_string()) continue;
            const std::filesystem::path file = folder / (code.get<std::string>() + ".json");
            const std::string tried = "cannot open " + file.string();
            bool opened = false;
            for (const auto& line : log.lines()) opened = opened || line.text.ends_with(tried);
            if (!opened) continue;
            const std::filesystem::path inside = file.lexically_normal().lexically_relative(folder);
            hbfuzz::expect(!inside.empty() && *inside.begin() != "..", "tables are opened only inside the i18n folder");
        }
    for (const auto& language : localizer.languages())
        hbfuzz::expect(engine::AssetPath::isSafe(language.code), "a language's code is a safe file name");

    // What the options screen and the first start do with the index.
    (void)localizer.deviceLanguage();
    (void)localizer.match("zh-Hant-HK");
    for (const auto& language : std::vector<platform::Language>(localizer.languages())) {
        hbfuzz::expect(localizer.setLanguage(language.code), "every listed language can be chosen");
        (void)localizer.text("InGame.MissionFailed");
    }
    return 0;
}
