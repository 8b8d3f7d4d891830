/*
 * A press of F12 picks an unused file name from the local time, saves the picture and puts up a
 * note about the outcome. The note is a scene object held by reference together with its end time,
 * and the per-frame check removes it when that time comes. At most one note is tracked, as a new
 * one replaces the old.
 */
#include "app/ScreenshotKey.h"

#include <chrono>
#include <ctime>
#include <string>

#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Quoting.h"
#include "engine/Template.h"
#include "engine/input/Input.h"
#include "engine/render/Screenshot.h"
#include "hud/LocalizedText.h"

namespace app {

std::filesystem::path ScreenshotKey::freeName() const {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "hivebreak-%Y-%m-%d-%H%M%S", &local);
    // Several presses in one second keep every picture.
    std::filesystem::path file = folder_ / (std::string(stamp) + ".png");
    std::error_code ec;
    // The first picture of a second has no number, the next ends in "-2", then "-3". With the
    // error code passed in, a failed lookup counts as not existing, which ends the loop instead of
    // throwing.
    for (int n = 2; std::filesystem::exists(file, ec); ++n) file = folder_ / (std::string(stamp) + "-" + std::to_string(n) + ".png");
    return file;
}

std::filesystem::path ScreenshotKey::take() {
    std::filesystem::path file = freeName();
    auto saved = engine::render::Screenshot::capture(file);
    if (!saved) {
        engine::Log::warning("the screenshot was not saved: " + saved.error().describe());
        showNote(false);
        return {};
    }
    engine::Log::message("screenshot saved as " + engine::quote(file.string()));
    showNote(true);
    return file;
}

void ScreenshotKey::showNote(bool saved) {
    engine::Engine& e = engine::Engine::instance();
    if (engine::SceneObject* old = note_.get()) old->remove();
    // Cleared before the template loads, so a failed load leaves no reference to the removed note.
    note_ = {};
    auto t = e.resources().load<engine::Template>(kNoteTemplate);
    if (!t) {
        engine::Log::warning(t.error().describe());
        return;
    }
    engine::SceneObject& note = e.instantiate(*t.value());
    note.setName("ScreenshotNote");
    // The template's own text serves for success; only a failure swaps the key, and refresh
    // follows the change of key.
    if (!saved)
        if (engine::SceneObject* label = note.find("Box/Label"))
            if (auto* text = label->getComponent<hivebreak::LocalizedText>()) {
                text->key = "Desktop.ScreenshotFailed";
                text->refresh();
            }
    note_ = engine::ObjectRef(&note);
    noteUntil_ = e.time().unscaledTime() + kNoteSeconds;
}

void ScreenshotKey::lateFrame() {
    engine::Engine& e = engine::Engine::instance();
    // The reference is tested before the time, since noteUntil_ keeps its old value when no note
    // is up.
    if (engine::SceneObject* note = note_.get(); note && e.time().unscaledTime() >= noteUntil_) {
        note->remove();
        note_ = {};
    }
    if (engine::input::Input::instance().keyboard().pressed(engine::input::Key::F12)) take();
}

} // namespace app
