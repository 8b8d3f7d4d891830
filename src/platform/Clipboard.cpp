#include "platform/Clipboard.h"

#include <SDL.h>

namespace platform {

bool Clipboard::setText(const std::string& text) {
    // Without video SDL has no clipboard; asking would only set an error.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return false;
    return SDL_SetClipboardText(text.c_str()) == 0;
}

} // namespace platform
