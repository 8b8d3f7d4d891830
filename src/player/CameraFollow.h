#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Vec3.h"

namespace hivebreak {

class TileMap;

// Keeps the main camera over the middle of the arena and glides it back there after shakes.
class CameraFollow : public engine::Component {
public:
    engine::ComponentRef<TileMap> map; // the "Tilemap" child of the object tagged "Map"
    engine::Vec3 defaultPosition{};    // the camera's position at the end of the last frame
    engine::Vec3 offsets{};            // added to the arena's centre
    float x = 0.0f, y = 0.0f, z = -10.0f; // the arena's centre, at depth -10

    static void describe(engine::ClassBuilder<CameraFollow>& c);
    void onCreate() override;
    void onStart() override;
    void onFrame() override;

private:
    // Finds the map and centres on it; false while there is none.
    bool centre();
};

} // namespace hivebreak
