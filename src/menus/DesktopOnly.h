#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Keeps its object only on desktop: on a phone (Android, iOS) the object is switched off at
// creation, as the Quit button is, which a phone's own home button replaces.
class DesktopOnly : public engine::Component {
public:
    static void describe(engine::ClassBuilder<DesktopOnly>& c);
    void onCreate() override;
};

} // namespace hivebreak
