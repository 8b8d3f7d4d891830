#pragma once
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/FieldTraits.h"
#include "engine/ObjectRef.h"
#include "engine/Rgba.h"
#include "engine/Template.h"
#include "engine/Vec2.h"
#include "engine/Vec3.h"
#include "engine/render/SpriteSheet.h"

namespace hivebreak {

// The arena's rows of characters, top row first. Read from data like a list of strings, and
// a character the map does not know fails the load at its row and column.
struct ArenaRows : std::vector<std::string> {
    using std::vector<std::string>::vector;
    // The characters a row may hold.
    static constexpr std::string_view kKnown = ".#=~SPW123456789CQTD ";
    // An arena is at most this many rows and columns (one screen is 27 x 50): a tile is a
    // sprite and maybe a collider, so a bigger grid only asks for memory and time.
    static constexpr std::size_t kMaxRows = 256;
    static constexpr std::size_t kMaxColumns = 512;
};

// The level map on the level's child "Tilemap": the arena's grid and its points of interest.
// Points are in tiles: (x, y) is the lower-left corner of tile (x, y), at world
// (x * TileWidth, y * TileHeight), wherever the map object lies.
//
// The arena itself is drawn in `arena` as rows of characters, top row first:
//   '#' ground and '=' platform (solid: tile sprites and merged colliders tagged "Wall"),
//   '~' decoration (a sprite, no collider), 'S' the character's spawn point, 'P' a portal
//   point, 'W' a weapon point, '1'..'9' the waypoints in that order, '.' or ' ' air.
// The furniture, each tile a copy of the map's template for it: 'C' a crumbling stone
// (`crumblingPlatform`), 'Q' quicksand (`quicksand`), 'T' a teleporter (`teleporter`), and
// 'D' a place the teleporters send enemies to (every teleporter uses every 'D').
// Drawn points are added after the configured ones.
class TileMap : public engine::Component {
public:
    int Rows = 10;
    int Columns = 20;
    // Just under 12 so that neighbouring tiles overlap and never show a seam.
    float TileWidth = 11.99f;
    float TileHeight = 11.99f;
    bool isBGTileMap = false;
    std::vector<engine::ObjectRef> backgrounds;
    std::string nameForBgObject;
    std::vector<engine::ObjectRef> bg;
    std::vector<engine::Vec2> backgroundOffset;
    engine::ObjectRef player;
    engine::AssetRef<engine::Template> tile;
    engine::AssetRef<engine::Template> portalToSpawn;
    // The world's colour on the portals it opens: multiplies the gate's art (white keeps it).
    engine::Rgba portalTint = engine::Rgba::white();
    std::vector<engine::Vec2> waypoints;
    std::vector<engine::Vec2> portalPoints;
    std::vector<engine::Vec2> weaponSpawnPoints;
    engine::Vec2 Offsets;
    engine::Vec3 MarkerPosition;
    engine::Vec3 startSelection;
    engine::Vec3 endSelection;
    bool selectionStarted = false;

    // The arena as rows of characters (see above).
    ArenaRows arena;
    // The tile art: frame 0 an inner tile, frame 1 a tile with open air above, frame 2 a
    // platform, frame 3 decoration (frames past the sheet's end fall back to 0).
    engine::AssetRef<engine::render::SpriteSheet> tileSet;
    // The furniture's templates; each is needed only by an arena that draws its character.
    engine::AssetRef<engine::Template> crumblingPlatform;
    engine::AssetRef<engine::Template> quicksand;
    engine::AssetRef<engine::Template> teleporter;
    // Where teleporters send enemies, in tiles (from the 'D's of the arena).
    std::vector<engine::Vec2> destinationPoints;
    // Where the character appears, in tiles (from the 'S' of the arena).
    engine::Vec2 spawnPoint;
    // True when the arena marks a spawn point.
    bool hasSpawnPoint = false;

    static void describe(engine::ClassBuilder<TileMap>& c);

    // Where a character of half height `halfHeight` stands on the spawn point: the middle of
    // the tile, just above its floor.
    engine::Vec3 spawnPosition(float halfHeight) const;
    // World position of a point given in tiles.
    engine::Vec3 toWorld(engine::Vec2 tiles) const;
    // The arena's centre in world units (where the camera looks).
    engine::Vec2 center() const;
    // Finds the character: `player` = the object tagged "Player"; `bg` = empty.
    void SearchForPlayer();

    void onCreate() override;

private:
    void readArena();
    void buildArena();
    void buildFurniture();
};

} // namespace hivebreak

template <> struct engine::FieldTraits<hivebreak::ArenaRows> {
    static constexpr const char* kind = "arena";
    // A list of strings of the known characters; an unknown one is an error at its row.
    static bool read(const Json& j, hivebreak::ArenaRows& out, LoadContext& ctx);
};
