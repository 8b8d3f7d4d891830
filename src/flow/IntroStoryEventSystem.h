#pragma once
#include <string>
#include <vector>

#include "engine/AssetRef.h"
#include "engine/ClassInfo.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/render/SpriteSheet.h"
#include "flow/Scenes.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

namespace hivebreak {

// The story slideshow: pictures shown and texts typed in turn, on a timer (a tap skips the
// story) or one step per tap; then `nextScene`, at once.
class IntroStoryEventSystem : public engine::Component {
public:
    // What one automatic step shows: the next text, the next picture, or the picture then the text.
    enum class typeOfChange { TEXT = 0, IMAGE = 1, BOTH = 2 };

    bool useSimpleTouch = false;       // manual: a tap shows the next picture and text
    bool setAutomaticChanges = false;  // automatic: steps on a timer, a tap skips the story
    float timeBetweenChanges = 3.0f;   // seconds between automatic steps (at least 0.1)
    engine::ComponentRef<engine::ui::Text> introText;   // where the texts are typed
    engine::ComponentRef<engine::ui::Image> introImage; // where the pictures are shown
    std::vector<engine::AssetRef<engine::render::SpriteSheet>> images; // one picture per sheet (its frame 0)
    std::vector<std::string> texts;    // typed as written, in order
    Scenes::scenes nextScene = Scenes::scenes::MainMenu;
    std::vector<typeOfChange> introOrder; // one entry per automatic step
    typeOfChange nextChange = typeOfChange::TEXT;
    int textIndex = 0;
    int imageIndex = 0;
    int changeIndex = 0;

    static void describe(engine::ClassBuilder<IntroStoryEventSystem>& c);
    // One automatic step; past the last entry of introOrder, leaves for nextScene.
    void setNextChange();
    // Types texts[textIndex] over 2 seconds, silently, and moves on; nothing once they are used up.
    void setNextText();
    // Shows images[imageIndex] and moves on; nothing once they are used up.
    void setNextImage();
    // Loads nextScene at once (no overlay).
    void moveToNextScene();

    void onCreate() override;
    void onFrame() override;

private:
    bool tapped() const;
    bool leaving_ = false;
};

} // namespace hivebreak

template <> struct engine::EnumTraits<hivebreak::IntroStoryEventSystem::typeOfChange> {
    using C = hivebreak::IntroStoryEventSystem::typeOfChange;
    static constexpr std::array<std::pair<std::string_view, C>, 3> values{
        {{"TEXT", C::TEXT}, {"IMAGE", C::IMAGE}, {"BOTH", C::BOTH}}};
};
