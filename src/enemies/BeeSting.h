#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// Marks the queen bee's sting, so the arena and tests can tell it from other enemy shots.
class BeeSting : public engine::Component {
public:
    static void describe(engine::ClassBuilder<BeeSting>& c);
};

} // namespace hivebreak
