/*
 * Turns rows of characters into a playable arena. FieldTraits::read checks the rows as the data
 * loads; onCreate then runs readArena, which sets the grid size and collects the points,
 * buildArena, which makes one wall collider and a sprite per visible tile, and buildFurniture,
 * which copies templates into their cells. The later steps depend on Rows and destinationPoints
 * from the first. Text rows count down from the top while tile y counts up, so each step converts
 * with Rows - 1 - row.
 */
#include "mission/TileMap.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Layers.h"
#include "engine/physics/TileMapCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/Log.h"
#include "engine/Quoting.h"
#include "mission/Tags.h"
#include "mission/TeleportScript.h"

namespace hivebreak {

HB_COMPONENT(TileMap);

}

// Row problems are gathered rather than stopping at the first, so one load reports each bad row.
// Too many rows, or a value that does not read as a list of strings, ends the check at once and
// leaves `out` untouched.
bool engine::FieldTraits<hivebreak::ArenaRows>::read(const Json& j, hivebreak::ArenaRows& out, LoadContext& ctx) {
    std::vector<std::string> rows;
    if (!FieldTraits<std::vector<std::string>>::read(j, rows, ctx)) return false;
    using hivebreak::ArenaRows;
    if (rows.size() > ArenaRows::kMaxRows) {
        ctx.fail(std::to_string(rows.size()) + " rows; an arena has at most " + std::to_string(ArenaRows::kMaxRows));
        return false;
    }
    bool ok = true;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        if (rows[r].size() > ArenaRows::kMaxColumns) {
            LoadContext::Scope row(ctx, r);
            ctx.fail(std::to_string(rows[r].size()) + " columns; an arena row has at most " +
                     std::to_string(ArenaRows::kMaxColumns));
            ok = false;
            continue;
        }
        // Only the first unknown character of a row is reported, with columns counted from 1:
        // "##x#" gives column 3.
        const std::size_t bad = rows[r].find_first_not_of(hivebreak::ArenaRows::kKnown);
        if (bad == std::string::npos) continue;
        LoadContext::Scope row(ctx, r);
        ctx.fail("unknown arena character " + engine::quote(std::string_view(&rows[r][bad], 1)) + " at column " +
                 std::to_string(bad + 1));
        ok = false;
    }
    // Filled even when a row was bad, so the return value, not `out`, tells whether the arena is
    // usable.
    out.assign(rows.begin(), rows.end());
    return ok;
}

namespace hivebreak {

namespace {

// Shared by solidAt and the wall collider, so the choice of ground art and the collision agree on
// which characters are solid.
constexpr const char* kSolid = "#=";
constexpr const char* kCrumbling = "Prefabs/Hazards/CrumblingStone";
constexpr const char* kQuicksand = "Prefabs/Hazards/Quicksand";
constexpr const char* kTeleporter = "Prefabs/Hazards/Teleporter";

// A cell outside the grid, or past the end of a short row, counts as open air, so callers may ask
// for neighbours without checking bounds.
bool solidAt(const std::vector<std::string>& rows, int col, int row) {
    if (row < 0 || row >= static_cast<int>(rows.size())) return false;
    const std::string& r = rows[static_cast<std::size_t>(row)];
    return col >= 0 && col < static_cast<int>(r.size()) && std::string_view(kSolid).find(r[static_cast<std::size_t>(col)]) != std::string_view::npos;
}

} // namespace

void TileMap::describe(engine::ClassBuilder<TileMap>& c) {
    c.field("Rows", &TileMap::Rows).field("Columns", &TileMap::Columns);
    c.field("TileWidth", &TileMap::TileWidth).field("TileHeight", &TileMap::TileHeight);
    c.field("isBGTileMap", &TileMap::isBGTileMap).field("backgrounds", &TileMap::backgrounds);
    c.field("nameForBgObject", &TileMap::nameForBgObject).field("backgroundOffset", &TileMap::backgroundOffset);
    c.field("tile", &TileMap::tile).field("portalToSpawn", &TileMap::portalToSpawn).field("portalTint", &TileMap::portalTint);
    c.field("waypoints", &TileMap::waypoints).field("portalPoints", &TileMap::portalPoints);
    c.field("weaponSpawnPoints", &TileMap::weaponSpawnPoints).field("Offsets", &TileMap::Offsets);
    c.field("MarkerPosition", &TileMap::MarkerPosition).field("startSelection", &TileMap::startSelection);
    c.field("endSelection", &TileMap::endSelection).field("selectionStarted", &TileMap::selectionStarted);
    c.field("crumblingPlatform", &TileMap::crumblingPlatform).field("quicksand", &TileMap::quicksand);
    c.field("teleporter", &TileMap::teleporter).field("destinationPoints", &TileMap::destinationPoints);
    c.field("arena", &TileMap::arena).field("tileSet", &TileMap::tileSet).field("spawnPoint", &TileMap::spawnPoint);
    c.method("SearchForPlayer", &TileMap::SearchForPlayer);
}

// Ignores the map object's own transform. With tiles 11.99 wide and high, (2, 3) gives (23.98,
// 35.97).
engine::Vec3 TileMap::toWorld(engine::Vec2 tiles) const { return {tiles.x * TileWidth, tiles.y * TileHeight, 0.0f}; }

engine::Vec2 TileMap::center() const {
    return {TileWidth * static_cast<float>(Columns) / 2.0f, TileHeight * static_cast<float>(Rows) / 2.0f};
}

void TileMap::SearchForPlayer() {
    player = engine::ObjectRef(engine::Engine::instance().findWithTag(tags::Player));
    bg.clear();
}

void TileMap::onCreate() {
    // Without a drawn arena the configured Rows, Columns and points stand as loaded and nothing is
    // built.
    if (!arena.empty()) {
        readArena();
        buildArena();
        buildFurniture();
    }
    invoke("SearchForPlayer", 0.5f);
}

// For spawnPoint (3, 1), 11.99 tiles and halfHeight 6 this gives x = 35.97 + 5.995 = 41.965 and y
// = 11.99 + 6 + 0.5 = 18.49; the 0.5 keeps the feet clear of the floor.
engine::Vec3 TileMap::spawnPosition(float halfHeight) const {
    const engine::Vec3 corner = toWorld(spawnPoint);
    return {corner.x + TileWidth * 0.5f, corner.y + halfHeight + 0.5f, 0.0f};
}

void TileMap::readArena() {
    Rows = static_cast<int>(arena.size());
    Columns = 0;
    // Rows may differ in length; the longest sets Columns, and shorter ones end in air on the
    // right.
    for (const auto& r : arena) Columns = std::max(Columns, static_cast<int>(r.size()));
    std::vector<std::pair<char, engine::Vec2>> numbered;
    for (int row = 0; row < Rows; ++row) {
        const std::string& line = arena[static_cast<std::size_t>(row)];
        // Rows are written top first; tile y counts up from the bottom.
        float y = static_cast<float>(Rows - 1 - row);
        for (int col = 0; col < static_cast<int>(line.size()); ++col) {
            char ch = line[static_cast<std::size_t>(col)];
            engine::Vec2 p{static_cast<float>(col), y};
            // With several 'S' cells the last one read wins: the lowest row, and the rightmost
            // within it.
            if (ch == 'S') {
                spawnPoint = p;
                hasSpawnPoint = true;
            }
            else if (ch == 'P') portalPoints.push_back(p);
            else if (ch == 'W') weaponSpawnPoints.push_back(p);
            else if (ch >= '1' && ch <= '9') numbered.push_back({ch, p});
            else if (ch == 'D') destinationPoints.push_back(p);
        }
    }
    // Waypoints follow their digits, not their place on the map; a repeated digit keeps reading
    // order, top row first, then left to right.
    std::stable_sort(numbered.begin(), numbered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [ch, p] : numbered) waypoints.push_back(p);
}

void TileMap::buildArena() {
    engine::Engine& e = engine::Engine::instance();
    // The colliders: one object for the whole arena, its position the arena's top-left corner.
    engine::SceneObject& walls = e.createObject("Walls", &object());
    walls.setTag(tags::Wall);
    if (auto ground = engine::Layers::table().find("Ground")) walls.setLayer(*ground);
    // Ten rows of 11.99 put it at y 119.9; the collider gets its rows top first, so they run
    // downwards from here.
    walls.transform().setPosition({0.0f, static_cast<float>(Rows) * TileHeight, 0.0f});
    // Filled in before it joins the object: its shapes are built when it is enabled.
    auto collider = std::make_shared<engine::physics::TileMapCollider2D>();
    collider->rows = arena;
    collider->solid = kSolid;
    // One size serves both directions, so walls match the sprites only while TileWidth and
    // TileHeight are equal.
    collider->tileSize = TileWidth;
    walls.addComponent(std::move(collider));

    // Without art the arena still collides; only the sprites are left out.
    if (!tileSet || tileSet->frames().empty()) return;
    const int frames = static_cast<int>(tileSet->frames().size());
    auto frameOr0 = [frames](int f) { return f < frames ? f : 0; };
    engine::SceneObject& tiles = e.createObject("Tiles", &object());
    for (int row = 0; row < Rows; ++row) {
        const std::string& line = arena[static_cast<std::size_t>(row)];
        for (int col = 0; col < static_cast<int>(line.size()); ++col) {
            char ch = line[static_cast<std::size_t>(col)];
            int frame = -1;
            // row - 1 is the line above on the map. A '#' under '#' or '=' gets the inner frame 0;
            // under anything else, or in the top row, it gets the open-topped frame 1.
            if (ch == '#') frame = solidAt(arena, col, row - 1) ? 0 : 1;
            else if (ch == '=') frame = frameOr0(2);
            else if (ch == '~') frame = frameOr0(3);
            if (frame < 0) continue;
            engine::SceneObject& t = e.createObject("Tile", &tiles);
            // Tiles sit behind the characters (z 1) with their centre on the cell's centre.
            engine::Vec3 corner = toWorld({static_cast<float>(col), static_cast<float>(Rows - 1 - row)});
            t.transform().setPosition({corner.x + TileWidth / 2.0f, corner.y + TileHeight / 2.0f, 1.0f});
            auto sprite = std::make_shared<engine::render::Sprite>();
            sprite->image = tileSet;
            sprite->frame = frame;
            t.addComponent(std::move(sprite));
        }
    }
}

void TileMap::buildFurniture() {
    engine::Engine& e = engine::Engine::instance();
    // Destinations first: the teleporters take them all when they are made.
    std::vector<engine::ObjectRef> places;
    for (engine::Vec2 d : destinationPoints) {
        engine::SceneObject& place = e.createObject("Destination", &object());
        const engine::Vec3 corner = toWorld(d);
        place.transform().setPosition({corner.x + TileWidth / 2.0f, corner.y + TileHeight / 2.0f, 0.0f});
        places.emplace_back(&place);
    }
    for (int row = 0; row < Rows; ++row) {
        const std::string& line = arena[static_cast<std::size_t>(row)];
        for (int col = 0; col < static_cast<int>(line.size()); ++col) {
            const char ch = line[static_cast<std::size_t>(col)];
            // Points at the map's own member, so a template loaded for the first such cell is kept
            // and reused by later ones.
            engine::AssetRef<engine::Template>* ref = ch == 'C'   ? &crumblingPlatform
                                                      : ch == 'Q' ? &quicksand
                                                      : ch == 'T' ? &teleporter
                                                                  : nullptr;
            if (!ref) continue;
            // A map that names no template of its own uses the game's.
            if (!*ref) {
                const char* path = ch == 'C' ? kCrumbling : ch == 'Q' ? kQuicksand : kTeleporter;
                auto loaded = e.resources().load<engine::Template>(path);
                // A failed load skips this cell only; the member stays empty, so the next cell of
                // that kind tries, and may warn, again.
                if (!loaded) {
                    engine::Log::warning("No furniture for the arena: " + loaded.error().describe());
                    continue;
                }
                *ref = engine::AssetRef<engine::Template>(loaded.value(), path);
            }
            const engine::Template* original = ref->get();
            // Centred on the cell, in front of the tiles, like the characters.
            const engine::Vec3 corner = toWorld({static_cast<float>(col), static_cast<float>(Rows - 1 - row)});
            engine::SceneObject& piece = e.instantiate(
                *original, {corner.x + TileWidth / 2.0f, corner.y + TileHeight / 2.0f, 0.0f}, {}, &object());
            // Replaces whatever list the template brought. Each gate gets the full list, which is
            // empty without a 'D'; pickDestination then fails and the gate moves nobody.
            if (ch == 'T')
                if (auto* gate = piece.getComponent<TeleportScript>()) gate->destination = places;
        }
    }
}

} // namespace hivebreak
