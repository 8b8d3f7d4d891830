/*
 * Opens fonts on demand from a list of folders and keeps them open until destruction. Callers get
 * a plain pointer that this object still owns, so it must not be closed or used after this object
 * is gone.
 */
#include "engine/ui/Fonts.h"

#include <SDL_ttf.h>

#include "engine/Log.h"

namespace engine::ui {

void Fonts::Closer::operator()(_TTF_Font* f) const {
    if (f) TTF_CloseFont(f);
}

Fonts::Fonts(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {
    ready_ = TTF_Init() == 0;
    if (!ready_) Log::error(std::string("text cannot be drawn: ") + TTF_GetError());
}

Fonts::~Fonts() {
    // Members outlive the destructor's body, so the fonts are closed here, before TTF_Quit shuts
    // the library down.
    open_.clear();
    if (ready_) TTF_Quit();
}

_TTF_Font* Fonts::get(const std::string& name, int pixelSize) {
    if (!ready_) return nullptr;
    auto key = std::make_pair(name, pixelSize);
    // Name and size together form the key: one font at 16 and 32 pixels is opened twice.
    if (auto it = open_.find(key); it != open_.end()) return it->second.get();
    for (const auto& folder : folders_) {
        for (const char* ext : {".otf", ".ttf"}) {
            std::filesystem::path file = folder / (name + ext);
            std::error_code ec;
            if (!std::filesystem::is_regular_file(file, ec)) continue;
            TTF_Font* f = TTF_OpenFont(file.string().c_str(), pixelSize);
            // A file that will not open does not end the search; the next extension or folder is
            // tried.
            if (!f) continue;
            // Unifont is drawn from bitmaps: no hinting keeps its pixels where they are.
            TTF_SetFontHinting(f, TTF_HINTING_MONO);
            open_[key].reset(f);
            return f;
        }
    }
    if (!missing_[name]) {
        missing_[name] = true;
        Log::error("font '" + name + "' not found (is fonts-unifont installed?)");
    }
    return nullptr;
}

} // namespace engine::ui
