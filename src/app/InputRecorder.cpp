#include "app/InputRecorder.h"

#include <cerrno>
#include <cstring>

#include "engine/Engine.h"
#include "engine/input/Input.h"

namespace app {
namespace {

using engine::input::Key;

struct Control {
    const char* name;
    Key key;
};
constexpr Control kControls[] = {{"left", Key::Left}, {"right", Key::Right}, {"jump", Key::Up}, {"fire", Key::X},
                                 {"pause", Key::Escape}, {"enter", Key::Enter}};

} // namespace

InputRecorder::InputRecorder(const std::filesystem::path& file) {
    errno = 0;
    out_.open(file, std::ios::trunc);
    out_ << "# recorded by hivebreak --record-input\n";
    // Flushed at once, so a destination that takes no writes is known before the run.
    out_.flush();
    if (!out_) noteFailure();
}

void InputRecorder::noteFailure() {
    if (error_.empty()) error_ = errno ? std::strerror(errno) : "the write failed";
}

void InputRecorder::writeFrame(std::ostream& out, std::int64_t frame) {
    const auto& keys = engine::input::Input::instance().keyboard();
    for (const Control& c : kControls) {
        // As pressed, spent or not: the press that starts a mission is spent there, and a
        // replay without it would never start.
        const bool down = keys.wentDown(c.key), up = keys.wentUp(c.key);
        if (down && up && !keys.isDown(c.key)) out << frame << " tap " << c.name << "\n";
        else if (down) out << frame << " press " << c.name << "\n";
        else if (up) out << frame << " release " << c.name << "\n";
    }
}

void InputRecorder::lateFrame() {
    writeFrame(out_, engine::Engine::instance().time().frameCount());
    if (!error_.empty()) return;
    errno = 0;
    out_.flush();
    if (!out_) noteFailure();
}

} // namespace app
