#pragma once
#include <string>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/Template.h"
#include "engine/Vec3.h"

namespace hivebreak {

// Floating texts over the action, on the object tagged "MessageCanvas".
class MessageSystem : public engine::Component {
public:
    engine::AssetRef<engine::Template> textObject; // the floating text

    static void describe(engine::ClassBuilder<MessageSystem>& c);
    // A text at a world position that rises 36 units over 0.6 s and vanishes.
    void SetNewMessage(const std::string& message, engine::Vec3 position, engine::Quaternion rotation, float scale);

    void onCreate() override;
};

} // namespace hivebreak
