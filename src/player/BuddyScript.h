#pragma once
#include "engine/ClassInfo.h"
#include "player/PlayerScript.h"

namespace hivebreak {

// The guarded ally of the guard missions: the character without controls or shield bubble,
// always shown running. Its death fails the mission like the character's.
class BuddyScript : public PlayerScript {
public:
    static void describe(engine::ClassBuilder<BuddyScript>& c);
    void onCreate() override;
    void onFrame() override;
};

} // namespace hivebreak
