#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A set of physics layers as bits (bit i = layer i).
struct LayerMask {
    std::uint32_t bits = 0;
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (bits >> layer) & 1u; }
    constexpr bool operator==(const LayerMask&) const = default;
    static constexpr LayerMask all() { return {0xffffffffu}; }
    static constexpr LayerMask none() { return {0u}; }
};

// The named physics layers (up to 32) of the game. Names come from data; the defaults below
// hold until then. An engine singleton reached through Layers::table().
class Layers {
public:
    static constexpr int count = 32;
    // The table in use.
    static Layers& table();
    // The layer with this exact name, if any.
    std::optional<int> find(std::string_view name) const;
    // The name of layer i ("" if unnamed or out of range).
    std::string_view name(int layer) const;
    // Names layer i; precondition 0 <= i < 32.
    void setName(int layer, std::string name);
    // A mask of the named layers; unknown names are reported through `unknown` and skipped.
    LayerMask mask(const std::vector<std::string>& names, std::vector<std::string>* unknown = nullptr) const;
    // Back to the built-in names.
    void reset();

    Layers();

private:
    std::array<std::string, count> names_;
};

} // namespace engine
