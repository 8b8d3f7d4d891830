/*
 * Keeps achievements and endless-run boards in two maps and mirrors them to a JSON file. Loading
 * checks the document as it reads and ends with either all of its records or none. A new
 * achievement, or a run that makes a board, changes the maps and then has save() rewrite the whole
 * file; an empty path marks in-memory records, for which saving succeeds without writing. Loading
 * and posting share one ordering, better(), so boards stay sorted and within their size between
 * calls.
 */
#include "progress/LocalRecords.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "engine/AtomicFile.h"
#include "engine/Json.h"
#include "engine/Log.h"
#include "services/ServiceIds.h"

namespace hivebreak {

namespace {

using engine::Json;

// readInto() refuses any other version and load() then sets the file aside, so raising this number
// drops existing records unless the older format is read too.
constexpr int kFormatVersion = 1;

// True when a ranks strictly above b: 50 kills in 90 seconds beat 50 in 120, and both beat 49 in
// 10. Equal runs give false both ways, as the sort and the search below require.
bool better(const LocalRecords::BoardEntry& a, const LocalRecords::BoardEntry& b) {
    if (a.kills != b.kills) return a.kills > b.kills;
    return a.time < b.time;
}

// The reason the parsed file is not a records file, or empty.
std::string readInto(const Json& j, std::map<std::string, std::string>& earned,
                     std::map<std::string, std::vector<LocalRecords::BoardEntry>>& boards) {
    if (!j.is_object()) return "expected an object";
    if (!j.contains("version") || !j["version"].is_number_integer() || j["version"].get<int>() != kFormatVersion)
        return "expected \"version\": " + std::to_string(kFormatVersion);
    if (j.contains("achievements")) {
        if (!j["achievements"].is_object()) return "/achievements: expected an object of dates";
        for (const auto& [id, date] : j["achievements"].items()) {
            if (!date.is_string()) return "/achievements/" + id + ": expected a date";
            earned[id] = date.get<std::string>();
        }
    }
    if (j.contains("boards")) {
        if (!j["boards"].is_object()) return "/boards: expected an object of lists";
        for (const auto& [id, list] : j["boards"].items()) {
            if (!list.is_array()) return "/boards/" + id + ": expected a list";
            std::vector<LocalRecords::BoardEntry>& entries = boards[id];
            for (std::size_t i = 0; i < list.size(); ++i) {
                const Json& e = list[i];
                const std::string at = "/boards/" + id + "/" + std::to_string(i);
                // The order of the tests matters: presence comes before the lookup, since a const
                // object cannot gain a missing key, and type comes before the value is fetched
                // below.
                if (!e.is_object() || !e.contains("kills") || !e["kills"].is_number_integer() || !e.contains("time") ||
                    !e["time"].is_number() || !e.contains("character") || !e["character"].is_string() ||
                    !e.contains("date") || !e["date"].is_string())
                    return at + ": expected {\"kills\", \"time\", \"character\", \"date\"}";
                const float time = e["time"].get<float>();
                // A NaN time would break the ordering that the sort relies on.
                if (!std::isfinite(time) || time < 0.0f) return at + "/time: expected seconds";
                entries.push_back({e["kills"].get<int>(), time, e["character"].get<std::string>(),
                                   e["date"].get<std::string>()});
            }
            // A hand-edited board is put back in order and to length.
            std::stable_sort(entries.begin(), entries.end(), better);
            // Trimmed only after sorting, so the entries that stay are the best ones.
            if (entries.size() > LocalRecords::kBoardSize) entries.resize(LocalRecords::kBoardSize);
        }
    }
    return {};
}

} // namespace

LocalRecords::LocalRecords() = default;

LocalRecords::LocalRecords(std::filesystem::path folder) : file_(std::move(folder) / fileName) { load(); }

void LocalRecords::load() {
    std::error_code ec;
    // No file yet is not an error: the records start empty without a warning.
    if (!std::filesystem::exists(file_, ec)) return;
    std::string why;
    if (auto json = engine::readJsonFile(file_, fileName); !json) {
        why = json.error().describe();
    } else if (std::string bad = readInto(json.value(), earned_, boards_); !bad.empty()) {
        why = std::string(fileName) + ": " + bad;
    }
    if (why.empty()) return;
    // readInto() stores entries while it checks, so part of a bad file may already be in the maps.
    earned_.clear();
    boards_.clear();
    // Kept for whoever wants to mend it; the next save starts a good file.
    std::filesystem::path aside = file_;
    aside += ".corrupt";
    // ec is cleared when the rename succeeds, so the warning names the set-aside file only if it
    // was really moved.
    std::filesystem::rename(file_, aside, ec);
    engine::Log::warning(why + "; achievements and boards start empty" +
                         (ec ? std::string() : " (the old file is " + aside.filename().string() + ")"));
}

bool LocalRecords::earn(const std::string& id, const std::string& date) {
    // A repeated identifier returns before the save, so offering the same achievement after every
    // mission costs no disk write.
    if (id.empty() || earned_.contains(id)) return false;
    earned_[id] = date;
    engine::Log::message("Achievement earned: " + id);
    // The result is not passed on: if writing fails, the achievement is still held in memory and
    // goes out with the next successful save.
    save();
    return true;
}

std::optional<std::string> LocalRecords::earnedOn(const std::string& id) const {
    auto it = earned_.find(id);
    if (it == earned_.end()) return std::nullopt;
    return it->second;
}

std::vector<LocalRecords::AchievementRow> LocalRecords::achievements() const {
    std::vector<AchievementRow> rows;
    for (const ServiceIds::Named& a : ServiceIds::instance().localAchievements)
        rows.push_back({a.id, a.name, earnedOn(a.id)});
    // Earned identifiers that the service list lacks would otherwise not be shown. "Robot", if
    // unlisted, gets the name key "Achievement.Robot".
    for (const auto& entry : earned_) {
        const std::string& id = entry.first;
        const bool listed = std::any_of(rows.begin(), rows.end(), [&](const AchievementRow& r) { return r.id == id; });
        if (!listed) rows.push_back({id, "Achievement." + id, entry.second});
    }
    return rows;
}

int LocalRecords::post(const std::string& board, BoardEntry entry) {
    if (board.empty()) return 0;
    // Creates the board on first use, where the first run takes place 1.
    std::vector<BoardEntry>& entries = boards_[board];
    // After every entry at least as good: a tie keeps the earlier run above.
    auto at = std::upper_bound(entries.begin(), entries.end(), entry,
                               [](const BoardEntry& a, const BoardEntry& b) { return better(a, b); });
    const auto place = static_cast<std::size_t>(at - entries.begin());
    // With ten entries at least as good, place is 10, and the run is turned away before the
    // entries change or anything is saved.
    if (place >= kBoardSize) return 0;
    entries.insert(at, std::move(entry));
    // Inserting into a full board makes eleven entries, and the lowest one falls off.
    if (entries.size() > kBoardSize) entries.resize(kBoardSize);
    save();
    return static_cast<int>(place) + 1;
}

const std::vector<LocalRecords::BoardEntry>& LocalRecords::board(const std::string& board) const {
    // One shared empty list lets an unknown board be returned by reference without adding it to
    // the map.
    static const std::vector<BoardEntry> none;
    auto it = boards_.find(board);
    return it == boards_.end() ? none : it->second;
}

bool LocalRecords::save() {
    if (file_.empty()) return true;
    Json achievements = Json::object();
    for (const auto& [id, date] : earned_) achievements[id] = date;
    Json boards = Json::object();
    for (const auto& [id, entries] : boards_) {
        Json list = Json::array();
        for (const BoardEntry& e : entries)
            list.push_back({{"kills", e.kills}, {"time", e.time}, {"character", e.character}, {"date", e.date}});
        boards[id] = std::move(list);
    }
    const Json j = {{"version", kFormatVersion}, {"achievements", std::move(achievements)}, {"boards", std::move(boards)}};
    if (auto written = engine::AtomicFile::write(file_, j.dump(2) + "\n"); !written) {
        engine::Log::error("cannot save the achievements and boards: " + written.error().describe());
        return false;
    }
    return true;
}

std::string LocalRecords::today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Ten characters and the terminator fit easily for a four-digit year.
    char out[16];
    std::strftime(out, sizeof out, "%Y-%m-%d", &local);
    return out;
}

LocalRecords& LocalRecords::instance() {
    // The fallback has no file and lives until the program ends: what it earns is kept between
    // calls but lost at exit.
    static LocalRecords inMemory;
    LocalRecords* r = Installation::current();
    return r ? *r : inMemory;
}

} // namespace hivebreak
