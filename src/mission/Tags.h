#pragma once
#include <array>
#include <string_view>

// The game's object tags by name, as assets/Tags.json declares them. Code asks for a tag
// through these, so a misspelt tag fails to compile instead of never matching.
namespace hivebreak::tags {

inline constexpr std::string_view Map = "Map";                  // the level's root, with the mission manager
inline constexpr std::string_view Player = "Player";            // the character
inline constexpr std::string_view Buddy = "Buddy";              // the character's companion
inline constexpr std::string_view Enemy = "Enemy";
inline constexpr std::string_view EnemyAmmo = "EnemyAmmo";      // enemy shots
inline constexpr std::string_view PlayerAmmo = "PlayerAmmo";    // the player's shots and thrown weapons
inline constexpr std::string_view Orb = "Orb";                  // dropped score orbs
inline constexpr std::string_view Wall = "Wall";                // the level's solid tiles
inline constexpr std::string_view LevelChooser = "LevelChooser";
inline constexpr std::string_view HUD = "HUD";
inline constexpr std::string_view MessageCanvas = "MessageCanvas";
inline constexpr std::string_view PlayerDust = "PlayerDust";
inline constexpr std::string_view ExplosionPool = "ExplosionPool";
inline constexpr std::string_view EnemyExplosionPool = "EnemyExplosionPool";
inline constexpr std::string_view EnemyBlood = "EnemyBlood";
inline constexpr std::string_view FadeElement = "FadeElement";  // the full-screen fade sheet
inline constexpr std::string_view Share = "Share";              // the share sheet
inline constexpr std::string_view AudioManager = "AudioManager";
inline constexpr std::string_view LoadingScreen = "LoadingScreen";

// Every tag above, in the data's order.
inline constexpr std::array all{Map, Player, Buddy, Enemy, EnemyAmmo, PlayerAmmo, Orb, Wall, LevelChooser,
                                HUD, MessageCanvas, PlayerDust, ExplosionPool, EnemyExplosionPool, EnemyBlood,
                                FadeElement, Share, AudioManager, LoadingScreen};

} // namespace hivebreak::tags
