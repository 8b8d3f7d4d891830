#pragma once
#include <string>
#include <vector>

#include "audio/AudioManager.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Rgba.h"

namespace hivebreak {

class AutoText;
class CinematicCharacter;
class ScreenShake;

// The ending, played without the player: a fade in from black, the heroes walking in, eight
// story lines typed in turn, the ground shaking as the sky goes black, the scientist joining,
// the colonel turning, everyone walking off to the right, the camera rising to the credits.
// Each step is a sequence that stops the ones before it; the waits between some steps are
// delayed calls, which stopping sequences does not cancel.
class EndingManagerScript : public engine::Component {
public:
    engine::ComponentRef<AutoText> text;     // where the story lines are typed
    std::vector<std::string> texts;          // localization keys of the lines, in order (8 used)
    int textIndex = 0;                       // the next line
    engine::ComponentRef<CinematicCharacter> colonel, lillith, alien, commando, android, scientist;
    ScreenShake* shake = nullptr;            // the own shake, found at creation
    AudioManager::Clip shakeSound;           // played as the shaking starts, unless a sound plays
    AudioManager::Clip music;                // the credits song, played at the walk-off
    engine::ObjectRef creditsHolder;         // activated once the camera has risen

    // The camera's height at which the credits come, units.
    static constexpr float kCreditsHeight = 490.0f;
    // How fast the camera rises after the walk-off, units per second.
    static constexpr float kRiseSpeed = 25.0f;
    // The walk-off's target x, units: past the arena's right edge.
    static constexpr int kWalkOffX = 640;

    static void describe(engine::ClassBuilder<EndingManagerScript>& c);
    // Types the line under texts[textIndex] and moves on; a missing key types nothing.
    void showLine();
    // True once `c` is as good as black: the blend towards black never quite lands on it.
    static bool isBlack(engine::Rgba c);

    void onCreate() override;
    void onStart() override;

    // The steps after the fade-in, callable by name (the delayed calls start them).
    void WalkIn();
    engine::Sequence MessagesToLine2();
    engine::Sequence Shaking();
    engine::Sequence MessagesToLine4();
    engine::Sequence Scientist();
    engine::Sequence Turn();
    engine::Sequence WalkOff();

private:
    engine::Sequence FadeIn();
    engine::Sequence Messages(int upTo);
};

} // namespace hivebreak
