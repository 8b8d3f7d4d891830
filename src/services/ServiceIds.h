#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Installation.h"
#include "engine/JsonFwd.h"
#include "engine/Result.h"

namespace hivebreak {

// The identifiers the game is registered with on the phones' game services, and the list of
// what the desktop keeps in their place, read from `Services.json` in the assets.
struct ServiceIds {
    // Google Play Games ids of the 100/500/1000/5000-kills achievements.
    std::string android100, android500, android1000, android5000;
    // The rest of the Google Play Games achievements, by the game's name for them ("mantisDefeated").
    std::map<std::string, std::string> androidAchievements;
    // The endless leaderboard of each world, by world folder ("Mayan" -> "JungleEndless").
    std::map<std::string, std::string> androidLeaderboards;

    // An id and the localization key of its name.
    struct Named {
        std::string id;
        std::string name;
    };
    // What the desktop keeps as achievements, in the order the menus list them.
    std::vector<Named> localAchievements;
    // The desktop's boards, in the order the menus list them.
    std::vector<Named> localBoards;

    // Reads the parsed file; the error names `file` and the place.
    static engine::Result<ServiceIds> parse(const engine::Json& json, const std::string& file);
    // Reads the file at `path`.
    static engine::Result<ServiceIds> loadFile(const std::filesystem::path& path);

    // The installed ids; else, once, those of the live engine's `Services.json` (a warning and
    // no ids when there is none or it is broken).
    static const ServiceIds& instance();

    // Makes ids instance() for as long as it lives (nesting, reverse order).
    using Installation = engine::Installation<ServiceIds>;
};

} // namespace hivebreak
