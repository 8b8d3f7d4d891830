#pragma once
#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace engine::render {
class Shader;
class Sprite;
} // namespace engine::render

namespace hivebreak {

// The teleport flash; its animation can turn it into a white silhouette.
class ParticleTeleportScript : public engine::Component {
public:
    engine::render::Sprite* spriteRenderer = nullptr;
    const engine::render::Shader* shaderWhite = nullptr;

    static void describe(engine::ClassBuilder<ParticleTeleportScript>& c);
    void onCreate() override;
    void StartEffect();
};

} // namespace hivebreak
