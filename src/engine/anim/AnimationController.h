#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Value.h"
#include "engine/render/SpriteSheet.h"

namespace engine::anim {

// What a property track changes on the animated object.
enum class Property {
    Position,         // the object's local position (x, y; z if given)
    AnchoredPosition, // the corner of its user-interface picture (x, y, screen pixels)
    Scale,            // the object's local scale (x, y; z if given)
    Opacity,          // the alpha of its sprite or picture colour
    Color,            // the colour of its sprite or picture (r, g, b, a)
};

// A key of a property track: a time in seconds from the state's start and up to four values.
struct Key {
    float time = 0.0f;
    float values[4] = {0, 0, 0, 1};
};

// Values of one property over time, linear between keys, held before the first and after
// the last. `width` is how many values a key carries.
struct Track {
    Property property = Property::Position;
    int width = 1;
    std::vector<Key> keys;
    // The values at time `t`.
    Key sample(float t) const;
};

// A call of a component method by name at a time of the state.
struct AnimationEvent {
    float time = 0.0f;
    std::string method;
    Value argument;
};

// One named state: sheet frames and/or property tracks over `length` seconds, and events.
struct AnimationState {
    std::string name;
    // Sheet frames shown one after another (empty: the state leaves the frame alone).
    std::vector<render::SpriteFrame> frames;
    std::vector<int> frameIndices;
    std::vector<Track> tracks;
    std::vector<AnimationEvent> events; // by time
    float length = 0.0f;
    bool loop = true;
    // Playback speed factor.
    float speed = 1.0f;

    // Index into `frameIndices` shown at time `t` of the state (0 without frames).
    std::size_t frameAt(float t) const;
};

// A set of states loaded from assets/Animations/<path>.json, played by an Animator.
class AnimationController {
public:
    AnimationController(std::shared_ptr<render::SpriteSheet> sheet, std::vector<AnimationState> states,
                        std::string defaultState)
        : sheet_(std::move(sheet)), states_(std::move(states)), defaultState_(std::move(defaultState)) {}

    // The sheet the frame states show (may be null for track-only controllers).
    const std::shared_ptr<render::SpriteSheet>& sheet() const { return sheet_; }
    const std::vector<AnimationState>& states() const { return states_; }
    // The state of that name, or nullptr.
    const AnimationState* state(std::string_view name) const;
    // The state played when the animator starts ("" for none).
    const std::string& defaultState() const { return defaultState_; }

private:
    std::shared_ptr<render::SpriteSheet> sheet_;
    std::vector<AnimationState> states_;
    std::string defaultState_;
};

} // namespace engine::anim
