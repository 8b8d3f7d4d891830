#pragma once
#include "engine/Engine.h"
#include "mission/Tags.h"

namespace hivebreak {

// The character's facing as every shot reads it at launch: its horizontal scale (+1 facing
// left, -1 facing right). Shots fly along -facing.
inline float shotFacing() {
    engine::SceneObject* player = engine::Engine::instance().findWithTag(tags::Player);
    return player ? player->transform().localScale().x : 1.0f;
}

// Turns an object to face `facing` while keeping its height and depth scale.
inline void faceShot(engine::Transform& t, float facing) {
    engine::Vec3 s = t.localScale();
    t.setLocalScale({facing, s.y, s.z});
}

} // namespace hivebreak
