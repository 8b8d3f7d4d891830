/*
 * Checks text that is typed letter by letter, and the picture and caption slideshow. The typing
 * tests call AutoText on a bare Text element or let a component from an inline template type by
 * itself. The slideshow tests build a small story, then move it on with time or with taps and read
 * back the picture, the caption and the active scene. Whether typing is going on is asked of the
 * AutoText class, not of an element.
 */
#include <string>

#include "GameFixture.h"
#include "audio/AudioManager.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/AutoText.h"
#include "flow/IntroStoryEventSystem.h"
#include "flow/Scenes.h"

namespace {

using hivebreak::AutoText;
using hivebreak::IntroStoryEventSystem;

class AutoTextTest : public hbtest::GameFixture {
protected:
    engine::ui::Text& element() {
        // Created on first use and then reused, so repeated TypeText calls in a test meet in the
        // same element.
        if (!text_) text_ = engine().createObject("Caption").addComponent<engine::ui::Text>();
        return *text_;
    }
    engine::ui::Text* text_ = nullptr;
};

// 40 letters over 2 s give each 0.05 s, which is five ticks of 0.01 s. The first comes at once, so
// after t seconds 1 + t / 0.05 letters stand: 21 at 1.0 s and all 40 at 1.95 s.
TEST_F(AutoTextTest, TypesOneLetterPerShareOfTheTime) {
    const std::string forty(40, 'x');
    AutoText::TypeText(element(), forty, 2.0f, {});
    EXPECT_TRUE(AutoText::isTyping());
    EXPECT_EQ(element().text.size(), 1u) << "the first letter at once";
    const float dt = 0.01f;
    ticks(4, dt);
    EXPECT_EQ(element().text.size(), 1u);
    ticks(1, dt);
    EXPECT_EQ(element().text.size(), 2u) << "the next 0.05 s later";
    ticks(95, dt); // 1.0 s
    EXPECT_EQ(element().text.size(), 21u);
    ticks(95, dt); // 1.95 s
    EXPECT_EQ(element().text, forty);
    EXPECT_TRUE(AutoText::isTyping()) << "still waiting out the last letter";
    // The last letter's share ends at 2.0 s; the sixth tick leaves room for rounding in the summed
    // time.
    ticks(6, dt);
    EXPECT_FALSE(AutoText::isTyping());
}

TEST_F(AutoTextTest, EmptyTextsLettersAndRestarts) {
    element().text = "old";
    AutoText::TypeText(element(), "", 2.0f, {});
    EXPECT_EQ(element().text, "");
    EXPECT_FALSE(AutoText::isTyping()) << "nothing to type ends at once";
    // A letter is a whole character, never a byte of one.
    AutoText::TypeText(element(), "héé", 0.3f, {});
    // Three characters share 0.3 s, so one tick of 0.1 s adds one. In UTF-8 "é" takes two bytes,
    // and a count by bytes would show half of it here.
    EXPECT_EQ(element().text, "h");
    tick(0.1f);
    EXPECT_EQ(element().text, "hé");
    // Typing again into the same element starts over; the earlier typing stops.
    AutoText::TypeText(element(), "ab", 0.2f, {});
    // The last "é" was still due when this call came, so "ab" also shows that the old typing adds
    // nothing more.
    EXPECT_EQ(element().text, "a");
    ticks(5, 0.1f);
    EXPECT_EQ(element().text, "ab");
    AutoText::TypeText(element(), "abcdef", 1.0f, {});
    // Stopping leaves the text as far as it got and does not fill in the rest.
    AutoText::stopTyping();
    ticks(5, 0.1f);
    EXPECT_EQ(element().text, "a");
    EXPECT_FALSE(AutoText::isTyping());
}

TEST_F(AutoTextTest, AComponentTypesItsTextWithAClickPerLetter) {
    spawn("Prefabs/Audio/AudioManager");
    // The cast is unchecked and holds only while the tests run on the null device, whose list of
    // played sounds is counted below.
    auto& device = static_cast<engine::audio::NullAudioDevice&>(engine::audio::AudioSystem::instance().device());
    // Drops whatever was played before, so the count covers the typing alone.
    device.clearPlayed();
    auto t = templateFrom(R"({ "name": "Line", "components": [
        { "type": "Text" },
        { "type": "AutoText", "textToType": "Hive", "delayTime": 0.4, "typingSound": "Sounds/UI/TypingClick" } ] })");
    engine::SceneObject& line = engine().instantiate(*t);
    seconds(1.0f);
    EXPECT_EQ(line.getComponent<engine::ui::Text>()->text, "Hive");
    EXPECT_EQ(device.played().size(), 4u);
}

// A slideshow of three steps on the real story pictures.
class SlideshowTest : public hbtest::GameFixture {
protected:
    // One flag sets two opposite switches: automatic changes on means simple touch off, and the
    // reverse. The three steps share two pictures and two texts: BOTH takes the first of each,
    // IMAGE the second picture and TEXT the second caption.
    IntroStoryEventSystem& make(bool automatic) {
        auto t = templateFrom(std::string(R"({ "name": "Story", "children": [
            { "name": "Picture", "components": [{ "type": "Image" }] },
            { "name": "Caption", "components": [{ "type": "Text" }] },
            { "name": "Show", "components": [{ "type": "IntroStoryEventSystem", "setAutomaticChanges": )") +
                                (automatic ? "true" : "false") + R"(, "useSimpleTouch": )" + (automatic ? "false" : "true") + R"(,
              "introText": "Caption", "introImage": "Picture", "nextScene": "CreditsScene",
              "images": ["Sprites/Story/Ruins", "Sprites/Story/Portal"], "texts": ["One", "Two"],
              "introOrder": ["BOTH", "IMAGE", "TEXT"] }] } ] })");
        keep_ = t;
        story = &engine().instantiate(*t);
        return *story->find("Show")->getComponent<IntroStoryEventSystem>();
    }
    std::string picture() {
        auto& img = story->find("Picture")->getComponent<engine::ui::Image>()->image;
        return img ? img.path() : "";
    }
    std::string caption() { return story->find("Caption")->getComponent<engine::ui::Text>()->text; }
    int scene() { return engine().activeScene().buildIndex(); }
    // Press and release fall in separate frames, so a tap takes two frames of the story's time.
    void tap() {
        engine::input::Input::instance().pressMouse(engine::input::MouseButton::Left);
        tick();
        engine::input::Input::instance().releaseMouse(engine::input::MouseButton::Left);
        tick();
    }

    engine::SceneObject* story = nullptr;
    // Keeps the template alive as long as the fixture, beyond the call that instantiates it.
    std::shared_ptr<engine::Template> keep_;
};

// The waits add up, with the first tick, to about 2.93, 3.13, 6.13, 8.93 and 9.33 s, which puts a
// check on each side of the changes at 3 and 9 s.
TEST_F(SlideshowTest, AutomaticStepsEveryThreeSecondsThenLeaves) {
    IntroStoryEventSystem& show = make(true);
    tick();
    EXPECT_EQ(show.changeIndex, 1) << "the first step at once";
    EXPECT_EQ(picture(), "Sprites/Story/Ruins");
    seconds(2.9f);
    EXPECT_EQ(show.changeIndex, 1);
    EXPECT_EQ(caption(), "One");
    seconds(0.2f);
    EXPECT_EQ(show.changeIndex, 2) << "at 3 s";
    EXPECT_EQ(picture(), "Sprites/Story/Portal");
    // An IMAGE step leaves the caption alone; "Two" arrives with the TEXT step.
    EXPECT_EQ(caption(), "One");
    seconds(3.0f);
    EXPECT_EQ(show.changeIndex, 3) << "at 6 s";
    const int before = scene();
    seconds(2.8f);
    EXPECT_EQ(scene(), before) << "not before 9 s";
    EXPECT_EQ(caption(), "Two");
    seconds(0.4f);
    EXPECT_EQ(scene(), hivebreak::Scenes::CreditsScene) << "at 9 s, at once";
}

TEST_F(SlideshowTest, ATapSkipsTheAutomaticStory) {
    make(true);
    seconds(1.0f);
    tap();
    EXPECT_EQ(scene(), hivebreak::Scenes::CreditsScene);
}

// In manual mode a tap brings the next picture together with its text, whatever introOrder says:
// the second tap shows "Two" although the second step is IMAGE.
TEST_F(SlideshowTest, ManualTapsShowPictureAndTextUntilThePicturesRunOut) {
    IntroStoryEventSystem& show = make(false);
    seconds(5.0f);
    EXPECT_EQ(picture(), "") << "nothing happens on its own";
    tap();
    EXPECT_EQ(picture(), "Sprites/Story/Ruins");
    seconds(2.1f);
    EXPECT_EQ(caption(), "One");
    tap();
    seconds(2.1f);
    EXPECT_EQ(picture(), "Sprites/Story/Portal");
    EXPECT_EQ(caption(), "Two");
    const int before = scene();
    tap();
    seconds(1.0f);
    // Both pictures are used up, so the third tap leaves the index at 2 and the caption as it was.
    EXPECT_EQ(show.imageIndex, 2);
    EXPECT_EQ(caption(), "Two");
    EXPECT_EQ(scene(), before) << "the manual story never leaves by itself";
}

// The story scene itself: five slides three seconds apart, then the main menu.
TEST_F(SlideshowTest, TheStorySceneEndsInTheMainMenu) {
    ASSERT_TRUE(engine().scenes().loadSceneNow(13).ok());
    auto shows = engine().findComponents<IntroStoryEventSystem>();
    ASSERT_EQ(shows.size(), 1u);
    // One picture and one text for each step, so no order of steps can run past either list.
    EXPECT_EQ(shows[0]->images.size(), shows[0]->introOrder.size());
    EXPECT_EQ(shows[0]->texts.size(), shows[0]->introOrder.size());
    // Five slides of 3 s end at 15 s. This stops just short of it, and the loop below allows 12
    // more frames, up to about 15.2 s.
    seconds(14.8f);
    EXPECT_EQ(scene(), 13);
    for (int i = 0; i < 12 && scene() == 13; ++i) tick();
    EXPECT_EQ(scene(), hivebreak::Scenes::MainMenu);
}

} // namespace
