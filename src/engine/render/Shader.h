#pragma once
#include <string_view>

namespace engine::render {

// How a sprite turns its pixels into the picture. Shaders are a fixed table found by name.
class Shader {
public:
    enum class Kind {
        Default,    // the art tinted by the colour
        Silhouette, // every visible pixel in the flat colour (white by default): hit flashes
    };
    // The name the default sprite shader is found by.
    static constexpr std::string_view kDefaultName = "Sprites/Default";
    // The name the flat-silhouette shader is found by.
    static constexpr std::string_view kSilhouetteName = "GUI/Text Shader";

    // The shader of that name, or nullptr for an unknown name.
    static const Shader* find(std::string_view name);
    // The default sprite shader.
    static const Shader& standard();

    constexpr Shader(std::string_view name, Kind kind) : name_(name), kind_(kind) {}
    std::string_view name() const { return name_; }
    Kind kind() const { return kind_; }

private:
    std::string_view name_;
    Kind kind_;
};

} // namespace engine::render
