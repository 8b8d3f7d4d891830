#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Rgba.h"
#include "engine/render/Shader.h"

namespace engine::render {

// A sprite's material: a shader (by name) and a colour that tints on top of the sprite's own.
struct Material {
    // Name of the shader; an unknown name draws with the default one.
    std::string shader = std::string(Shader::kDefaultName);
    Rgba color = Rgba::white();

    // The shader in use.
    const Shader& shaderInUse() const {
        const Shader* s = Shader::find(shader);
        return s ? *s : Shader::standard();
    }
    // Switches the shader (nullptr: the default one).
    void setShader(const Shader* s) { shader = std::string(s ? s->name() : Shader::kDefaultName); }
};

} // namespace engine::render

namespace engine {
template <> struct RecordTraits<render::Material> {
    static void describe(RecordBuilder<render::Material>& r) {
        r.field("shader", &render::Material::shader).field("color", &render::Material::color);
    }
};
} // namespace engine
