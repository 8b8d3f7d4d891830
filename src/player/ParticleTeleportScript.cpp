/*
 * Looks up the object's sprite and the silhouette shader once at creation, so that StartEffect has
 * them ready when it is called by its registered name; without a sprite the effect does nothing.
 */
#include "player/ParticleTeleportScript.h"

#include "engine/render/Shader.h"
#include "engine/render/Sprite.h"

namespace hivebreak {

HB_COMPONENT(ParticleTeleportScript);

void ParticleTeleportScript::describe(engine::ClassBuilder<ParticleTeleportScript>& c) {
    c.method("StartEffect", &ParticleTeleportScript::StartEffect);
}

void ParticleTeleportScript::onCreate() {
    spriteRenderer = getComponent<engine::render::Sprite>();
    shaderWhite = engine::render::Shader::find(engine::render::Shader::kSilhouetteName);
}

void ParticleTeleportScript::StartEffect() {
    if (!spriteRenderer) return;
    spriteRenderer->material.setShader(shaderWhite);
    spriteRenderer->color = engine::Rgba::white();
}

} // namespace hivebreak
