/*
 * Ties SDL objects to unique_ptr, with one deleter whose overloads pick the matching SDL release
 * call by pointer type.
 */
#pragma once
#include <memory>

#include <SDL.h>

namespace engine::render {

// Owning handles of SDL objects; each frees its object exactly once.
struct SdlDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    // Runs the stream's own close callback, so a custom stream must free its SDL_RWops there.
    void operator()(SDL_RWops* rw) const { SDL_RWclose(rw); }
};
using WindowHandle = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererHandle = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TextureHandle = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfaceHandle = std::unique_ptr<SDL_Surface, SdlDeleter>;
using RwHandle = std::unique_ptr<SDL_RWops, SdlDeleter>;

} // namespace engine::render
