#include "flow/IntroStoryEventSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/AutoText.h"

namespace hivebreak {

HB_COMPONENT(IntroStoryEventSystem);

void IntroStoryEventSystem::describe(engine::ClassBuilder<IntroStoryEventSystem>& c) {
    c.field("useSimpleTouch", &IntroStoryEventSystem::useSimpleTouch)
        .field("setAutomaticChanges", &IntroStoryEventSystem::setAutomaticChanges)
        .field("timeBetweenChanges", &IntroStoryEventSystem::timeBetweenChanges)
        .field("introText", &IntroStoryEventSystem::introText)
        .field("introImage", &IntroStoryEventSystem::introImage)
        .field("images", &IntroStoryEventSystem::images)
        .field("texts", &IntroStoryEventSystem::texts)
        .field("nextScene", &IntroStoryEventSystem::nextScene)
        .field("introOrder", &IntroStoryEventSystem::introOrder);
    c.method("setNextChange", &IntroStoryEventSystem::setNextChange)
        .method("setNextText", &IntroStoryEventSystem::setNextText)
        .method("setNextImage", &IntroStoryEventSystem::setNextImage)
        .method("moveToNextScene", &IntroStoryEventSystem::moveToNextScene);
}

void IntroStoryEventSystem::onCreate() {
    if (!setAutomaticChanges || introOrder.empty()) return;
    nextChange = introOrder[0];
    // A time of 0 or less would step once and never again: the story would stall.
    const float every = timeBetweenChanges > 0.1f ? timeBetweenChanges : 0.1f;
    invokeRepeating("setNextChange", 0.0f, every);
}

void IntroStoryEventSystem::setNextChange() {
    if (changeIndex >= static_cast<int>(introOrder.size())) {
        cancelInvoke("setNextChange");
        moveToNextScene();
        return;
    }
    if (nextChange != typeOfChange::TEXT) setNextImage();
    if (nextChange != typeOfChange::IMAGE) setNextText();
    ++changeIndex;
    if (changeIndex < static_cast<int>(introOrder.size())) nextChange = introOrder[changeIndex];
}

void IntroStoryEventSystem::setNextText() {
    // A step with no text left shows nothing new: the story goes on to its end.
    if (textIndex >= static_cast<int>(texts.size())) return;
    if (engine::ui::Text* text = introText.get()) AutoText::TypeText(*text, texts[textIndex], 2.0f, {});
    ++textIndex;
}

void IntroStoryEventSystem::setNextImage() {
    if (imageIndex >= static_cast<int>(images.size())) return;
    if (engine::ui::Image* image = introImage.get()) {
        image->image = images[imageIndex];
        image->frame = 0;
    }
    ++imageIndex;
}

void IntroStoryEventSystem::moveToNextScene() {
    // One change per story: a tap during the last step must not ask twice.
    if (leaving_) return;
    leaving_ = true;
    AutoText::stopTyping();
    Scenes::load(static_cast<int>(nextScene));
}

bool IntroStoryEventSystem::tapped() const {
    const auto& input = engine::input::Input::instance();
    const auto& touches = input.touches();
    if (!touches.empty() && touches[0].phase == engine::input::TouchPhase::Ended) return true;
    return input.mouse().released(engine::input::MouseButton::Left);
}

void IntroStoryEventSystem::onFrame() {
    if (!tapped()) return;
    if (setAutomaticChanges) {
        moveToNextScene();
    } else if (useSimpleTouch) {
        // Past the last picture a tap does nothing; the manual story never leaves by itself.
        if (imageIndex >= static_cast<int>(images.size())) return;
        setNextImage();
        setNextText();
    }
}

} // namespace hivebreak
