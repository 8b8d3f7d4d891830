#include "engine/Tags.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, 21> kTags{
    "Untagged", "MainCamera", "Map", "Player", "Buddy", "Enemy", "EnemyAmmo", "PlayerAmmo",
    "Orb", "Wall", "LevelChooser", "HUD", "MessageCanvas", "PlayerDust", "ExplosionPool",
    "EnemyExplosionPool", "EnemyBlood", "FadeElement", "Share", "AudioManager", "LoadingScreen"};

} // namespace

std::span<const std::string_view> Tags::names() { return kTags; }

std::optional<Tag> Tags::find(std::string_view name) {
    for (std::size_t i = 0; i < kTags.size(); ++i)
        if (kTags[i] == name) return static_cast<Tag>(i);
    return std::nullopt;
}

std::string_view Tags::name(Tag tag) {
    if (tag < 0 || static_cast<std::size_t>(tag) >= kTags.size()) return kTags[0];
    return kTags[static_cast<std::size_t>(tag)];
}

} // namespace engine
