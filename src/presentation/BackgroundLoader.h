#pragma once
#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Template.h"

namespace hivebreak {

// Makes a scene's backdrop from its template each time it is switched on.
class BackgroundLoader : public engine::Component {
public:
    engine::AssetRef<engine::Template> backgroundComponent;

    static void describe(engine::ClassBuilder<BackgroundLoader>& c);
    void onEnable() override;
};

} // namespace hivebreak
