#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace app {

// Runs the engine demo: opens a "portal" that releases pooled bugs one by one, lets them
// pace for a while, recycles them, reports and ends the program.
class DemoDirector : public engine::Component {
public:
    engine::AssetRef<engine::Template> bug;
    int bugCount = 5;
    float releaseInterval = 0.25f; // seconds between two bugs
    float showTime = 2.0f;         // seconds the bugs pace before the demo ends

    static void describe(engine::ClassBuilder<DemoDirector>& c);
    void onStart() override;
    engine::Sequence Run();
};

} // namespace app
