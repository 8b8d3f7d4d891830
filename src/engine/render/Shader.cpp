/*
 * Finds shaders by exact name in a constant table; returned pointers stay valid for the whole run.
 */
#include "engine/render/Shader.h"

namespace engine::render {
namespace {
// The default stays first: standard() returns entry 0.
constexpr Shader kShaders[] = {
    {Shader::kDefaultName, Shader::Kind::Default},
    {Shader::kSilhouetteName, Shader::Kind::Silhouette},
};
} // namespace

const Shader* Shader::find(std::string_view name) {
    for (const Shader& s : kShaders)
        if (s.name() == name) return &s;
    return nullptr;
}

const Shader& Shader::standard() { return kShaders[0]; }

} // namespace engine::render
