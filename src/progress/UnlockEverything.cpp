/*
 * Counts presses and, at the fifth, starts the blink sequence and writes the unlock flags into the
 * preference store. The sequence runs on over later frames, while the flags are stored within the
 * press itself.
 */
#include "progress/UnlockEverything.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "platform/PreferenceStore.h"
#include "progress/Settings.h"

namespace hivebreak {

HB_COMPONENT(UnlockEverything);

namespace {
constexpr int kPressesToUnlock = 5;
} // namespace

void UnlockEverything::describe(engine::ClassBuilder<UnlockEverything>& c) {
    c.field("clip", &UnlockEverything::clip).field("sprite", &UnlockEverything::sprite);
    c.method("increaseCounter", &UnlockEverything::increaseCounter).method("UnlockAll", &UnlockEverything::UnlockAll);
}

void UnlockEverything::increaseCounter() {
    ++counter;
    engine::Log::warning("Increasing unlock counter " + std::to_string(counter));
    if (counter < kPressesToUnlock) return;
    startSequence(GraceTime(1.0f));
    UnlockAll();
    counter = 0;
}

void UnlockEverything::UnlockAll() {
    platform::PreferenceStore& store = platform::PreferenceStore::instance();
    const char* worlds[] = {"Mayan/", "Desert/", "Skycraper/", "Space/"};
    // The zero is put in by hand because to_string does not pad: d = 7 gives "Mayan/07".
    for (int d = 0; d <= 9; ++d)
        for (const char* world : worlds) store.setInt(world + std::string("0") + std::to_string(d), 1);
    for (int n = 10; n <= 14; ++n)
        for (const char* world : worlds) {
            // The jungle has no fifteenth mission: its last one is the boss, "Mayan/Kabuto".
            if (n == 14 && std::string(world) == "Mayan/") continue;
            store.setInt(world + std::to_string(n), 1);
        }
    store.setInt("Mayan/Kabuto", 1);
    for (const char* world : {"Desert/", "Skycraper/", "Space/"}) store.setInt(world + std::string("15"), 1);
    // These two calls also save the store, and with it the level keys set above, so they belong
    // after them.
    Settings::saveUnlockedCharacter("Robot");
    Settings::saveUnlockedCharacter("Alien");
}

engine::Sequence UnlockEverything::GraceTime(float seconds) {
    amount = seconds;
    if (AudioManager* audio = AudioManager::instance()) audio->PlaySound(clip);
    currentTime = 0.0f;
    engine::ui::Image* image = sprite.get();
    // With no time to fill, the image is just shown and the sequence ends without a wait.
    if (amount <= 0.0f) {
        if (image) image->setEnabled(true);
        co_return;
    }
    while (true) {
        // The reference is asked again after each wait, since the image may have gone in between.
        // At 0.25 s a frame and 1 s in all, it flips four times.
        if ((image = sprite.get())) image->setEnabled(!image->enabled());
        currentTime += engine::Engine::instance().time().unscaledDeltaTime();
        co_await engine::nextFrame();
        if (currentTime >= amount) {
            // An odd number of flips would leave the image the other way round, so the end sets it
            // outright.
            if ((image = sprite.get())) image->setEnabled(true);
            co_return;
        }
    }
}

} // namespace hivebreak
