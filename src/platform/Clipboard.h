#pragma once
#include <string>

namespace platform {

// The system clipboard. Holds nothing of its own: each call goes to SDL.
class Clipboard {
public:
    // Puts `text` (UTF-8) on the clipboard; false when there is no clipboard to put it on
    // (a headless run, no video) or the system refused it. Never throws; logs nothing.
    static bool setText(const std::string& text);
};

} // namespace platform
