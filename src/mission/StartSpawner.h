#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace hivebreak {

// A field of stars scattered over the screen behind the menus.
class StartSpawner : public engine::Component {
public:
    engine::AssetRef<engine::Template> star;
    int maxStars = 0;
    float VerticalImit = 0.0f; // with mustOverride: stars between this and twice this height
    bool mustOverride = false;

    static void describe(engine::ClassBuilder<StartSpawner>& c);
    void onStart() override;
};

} // namespace hivebreak
