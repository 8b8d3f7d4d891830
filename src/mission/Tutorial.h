#pragma once
#include <string>

#include "engine/ClassInfo.h"
#include "engine/Component.h"

namespace hivebreak {

// The tutorial mission's instructions, shown step by step.
class Tutorial : public engine::Component {
public:
    enum class TutorialState { NONE = 0, MOVE = 1, JUMP = 2, CAPSULE = 3, SHOOT = 4, SHIELD = 5 };

    TutorialState currentState = TutorialState::NONE;
    std::string moveMessage;    // localization keys of the instructions
    std::string jumpMessage;
    std::string capsuleMessage;
    std::string shootMessage;
    std::string shieldMessage;
    std::string finishedMessage;

    static void describe(engine::ClassBuilder<Tutorial>& c);
    // Shows the instruction `message` (a key) after `delay` seconds and enters `tutState`.
    void setMessage(const std::string& message, TutorialState tutState, float delay);
};

} // namespace hivebreak

template <> struct engine::EnumTraits<hivebreak::Tutorial::TutorialState> {
    using S = hivebreak::Tutorial::TutorialState;
    static constexpr std::array<std::pair<std::string_view, S>, 6> values{
        {{"NONE", S::NONE}, {"MOVE", S::MOVE}, {"JUMP", S::JUMP}, {"CAPSULE", S::CAPSULE}, {"SHOOT", S::SHOOT}, {"SHIELD", S::SHIELD}}};
};
