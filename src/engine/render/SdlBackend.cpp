#include "engine/render/SdlBackend.h"

#include "engine/render/Window.h"

namespace engine::render {

Result<std::unique_ptr<SdlBackend>, std::string> SdlBackend::headless() {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kReferenceWidth, kReferenceHeight, 32, SDL_PIXELFORMAT_ARGB8888));
    if (!b->surface_) return std::string("cannot make the drawing surface: ") + SDL_GetError();
    b->renderer_.reset(SDL_CreateSoftwareRenderer(b->surface_.get()));
    if (!b->renderer_) return std::string("cannot start the software renderer: ") + SDL_GetError();
    return b;
}

Result<std::unique_ptr<SdlBackend>, std::string> SdlBackend::forWindow(Window& window) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0"); // crisp pixels when the frame is scaled
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");         // the frame pacer keeps time, not the display
    b->renderer_.reset(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!b->renderer_) b->renderer_.reset(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_SOFTWARE));
    if (!b->renderer_) return std::string("cannot start a renderer: ") + SDL_GetError();
    b->target_.reset(SDL_CreateTexture(b->renderer_.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                       kReferenceWidth, kReferenceHeight));
    if (!b->target_) return std::string("cannot make the drawing target: ") + SDL_GetError();
    SDL_SetRenderTarget(b->renderer_.get(), b->target_.get());
    return b;
}

SdlBackend::~SdlBackend() = default;

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || !info.name) return "unknown";
    return info.name;
}

void SdlBackend::beginFrame() {
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    // Sheets nobody else holds any more (texts that changed, assets dropped from the cache)
    // give their textures back.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.sheet.use_count() == 1; });
}

void SdlBackend::setClip(const PixelRect* clip) {
    if (!clip) { SDL_RenderSetClipRect(renderer_.get(), nullptr); return; }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_.get(), &r);
}

void SdlBackend::fill(const PixelRect& rect, Color8 c, bool blend) {
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(renderer_.get(), &r);
}

SDL_Texture* SdlBackend::texture(const std::shared_ptr<SpriteSheet>& sheet, bool silhouette) {
    Textures& t = textures_[sheet.get()];
    if (!t.sheet) t.sheet = sheet;
    TextureHandle& slot = silhouette ? t.silhouette : t.normal;
    if (!slot) {
        const int w = sheet->pixelWidth(), h = sheet->pixelHeight();
        slot.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA8888, SDL_TEXTUREACCESS_STATIC, w, h));
        if (!slot) return nullptr;
        if (silhouette) {
            // Made once per sheet: white with the art's own alpha, then tinted at draw time.
            std::vector<std::uint32_t> white(sheet->pixels());
            for (auto& p : white) p = 0xffffff00u | (p & 0xffu);
            SDL_UpdateTexture(slot.get(), nullptr, white.data(), w * 4);
        } else {
            SDL_UpdateTexture(slot.get(), nullptr, sheet->pixels().data(), w * 4);
        }
        SDL_SetTextureBlendMode(slot.get(), SDL_BLENDMODE_BLEND);
    }
    return slot.get();
}

void SdlBackend::blit(const std::shared_ptr<SpriteSheet>& sheet, const Blit& b) {
    SDL_Texture* tex = texture(sheet, b.silhouette);
    if (!tex) return;
    SDL_SetTextureColorMod(tex, b.tint.r, b.tint.g, b.tint.b);
    SDL_SetTextureAlphaMod(tex, b.tint.a);
    SDL_Rect src{b.source.x, b.source.y, b.source.w, b.source.h};
    SDL_Rect dst{b.target.x, b.target.y, b.target.w, b.target.h};
    if (b.angle == 0.0f && !b.flipX && !b.flipY) {
        SDL_RenderCopy(renderer_.get(), tex, &src, &dst);
        return;
    }
    SDL_Point centre{static_cast<int>(b.centre.x), static_cast<int>(b.centre.y)};
    int flip = (b.flipX ? SDL_FLIP_HORIZONTAL : 0) | (b.flipY ? SDL_FLIP_VERTICAL : 0);
    SDL_RenderCopyEx(renderer_.get(), tex, &src, &dst, static_cast<double>(b.angle), &centre,
                     static_cast<SDL_RendererFlip>(flip));
}

void SdlBackend::endFrame() {
    if (!target_) {
        SDL_RenderFlush(renderer_.get());
        return;
    }
    SDL_Renderer* r = renderer_.get();
    SDL_SetRenderTarget(r, nullptr);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(r, &w, &h);
    letterbox_ = Letterbox::fit(w, h);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_Rect dst{letterbox_.picture.x, letterbox_.picture.y, letterbox_.picture.w, letterbox_.picture.h};
    SDL_RenderCopy(r, target_.get(), nullptr, &dst);
    SDL_RenderPresent(r);
    SDL_SetRenderTarget(r, target_.get());
}

bool SdlBackend::readFrame(std::vector<std::uint32_t>& out) {
    out.assign(static_cast<std::size_t>(kReferenceWidth) * kReferenceHeight, 0u);
    SDL_Rect all{0, 0, kReferenceWidth, kReferenceHeight};
    return SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA8888, out.data(), kReferenceWidth * 4) == 0;
}

} // namespace engine::render
