#pragma once
#include <set>
#include <string>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/anim/AnimationController.h"

namespace engine::anim {

// Plays the states of an animation controller on its object: sheet frames on the object's
// Sprite, property tracks on its transform, sprite or picture, and events that call methods
// by name on the object's components. It advances by scaled time after the frame hooks
// (in the late-frame step); switched off, it holds where it is. When its object is switched
// off (a pooled copy going back), it forgets its state and starts again when switched on.
class Animator : public Component {
public:
    static void describe(ClassBuilder<Animator>& c);

    AssetRef<AnimationController> controller;
    // Playback speed factor for every state.
    float speed = 1.0f;
    // The state played when the animator starts ("": the controller's default state).
    std::string startState;

    // Plays state `name` from its beginning, unless it is the state already playing (then
    // nothing changes, so it can be called every frame). An unknown name logs a warning the
    // first time and changes nothing.
    void play(const std::string& name);
    // Plays state `name` from its beginning even if it is playing.
    void restart(const std::string& name);
    // The playing state's name ("" before any).
    std::string currentState() const { return state_ ? state_->name : std::string(); }
    // True if `name` is the playing state.
    bool isPlaying(std::string_view name) const { return state_ && state_->name == name; }
    // Seconds into the playing state (within one loop).
    float stateTime() const { return time_; }
    // True once a state that does not loop has reached its end.
    bool finished() const { return state_ && !state_->loop && time_ >= state_->length; }
    // Advances the playing state by `dt` scaled seconds (what each late frame does).
    void advance(float dt);

    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;

private:
    void start(const AnimationState* state);
    void fire(const AnimationState* state, float from, float to, bool includeFrom);
    void apply();

    const AnimationState* state_ = nullptr;
    float time_ = 0.0f;
    bool fresh_ = false;
    std::set<std::string> warned_;
};

} // namespace engine::anim
