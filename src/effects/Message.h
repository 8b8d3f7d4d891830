#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// One floating text: rises from where it appeared and goes back to its pool after 0.6 s.
class Message : public engine::Component {
public:
    static void describe(engine::ClassBuilder<Message>& c);
    // Returns the text to its pool.
    void Reset();

    void onEnable() override;
    void onFrame() override;
    void onLateFrame() override;
};

} // namespace hivebreak
