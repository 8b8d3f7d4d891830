#include "engine/render/SdlBackend.h"

#include "engine/render/Screen.h"
#include "engine/render/Window.h"

namespace engine::render {

namespace {
// The target's pixel format, and that of every texture blended into it on SDL's fast path.
constexpr Uint32 kTargetFormat = SDL_PIXELFORMAT_ARGB8888;
// The format of sheets with translucent pixels: SDL's fast blend rounds those (by up to
// three levels), its general one does not.
constexpr Uint32 kExactBlendFormat = SDL_PIXELFORMAT_RGBA8888;

// True if a quad's size is a whole multiple of its source's: nearest-pixel scaling then picks
// the same pixels from a mirrored texture as a flipping copy picks from the art.
bool wholeMultiple(const PixelRect& source, const PixelRect& target) {
    return source.w > 0 && source.h > 0 && target.w % source.w == 0 && target.h % source.h == 0;
}
} // namespace

Result<std::unique_ptr<SdlBackend>, std::string> SdlBackend::headless() {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    if (auto made = b->makeTarget(Screen::current()); !made.empty()) return made;
    return b;
}

Result<std::unique_ptr<SdlBackend>, std::string> SdlBackend::forWindow(Window& window) {
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0"); // crisp pixels when the frame is scaled
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");         // the frame pacer keeps time, not the display
    b->renderer_.reset(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE));
    if (!b->renderer_) b->renderer_.reset(SDL_CreateRenderer(window.handle(), -1, SDL_RENDERER_SOFTWARE));
    if (!b->renderer_) return std::string("cannot start a renderer: ") + SDL_GetError();
    b->windowed_ = true;
    if (auto made = b->makeTarget(Screen::current()); !made.empty()) return made;
    return b;
}

std::string SdlBackend::makeTarget(ScreenSize size) {
    size_ = size;
    letterbox_ = Letterbox{1.0f, {0, 0, size.width, size.height}, size};
    if (windowed_) {
        SDL_SetRenderTarget(renderer_.get(), nullptr);
        target_.reset(SDL_CreateTexture(renderer_.get(), kTargetFormat, SDL_TEXTUREACCESS_TARGET, size.width, size.height));
        if (!target_) return std::string("cannot make the drawing target: ") + SDL_GetError();
        SDL_SetRenderTarget(renderer_.get(), target_.get());
        return {};
    }
    // The software renderer draws into its surface: a new shape is a new renderer, and the
    // textures it made go with the old one.
    textures_.clear();
    lastTextures_ = nullptr;
    renderer_.reset();
    surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, kTargetFormat));
    if (!surface_) return std::string("cannot make the drawing surface: ") + SDL_GetError();
    renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
    if (!renderer_) return std::string("cannot start the software renderer: ") + SDL_GetError();
    return {};
}

SdlBackend::~SdlBackend() = default;

std::string SdlBackend::rendererName() const {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer_.get(), &info) != 0 || !info.name) return "unknown";
    return info.name;
}

void SdlBackend::beginFrame() {
    // The screen took another shape (a test, or a device turned): draw at the new one.
    if (const ScreenSize now = Screen::current(); now != size_) makeTarget(now);
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    // Sheets nobody else holds any more (texts that changed, assets dropped from the cache)
    // give their textures back.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.sheet.use_count() == 1; });
    lastTextures_ = nullptr;
}

void SdlBackend::setClip(const PixelRect* clip) {
    if (!clip) { SDL_RenderSetClipRect(renderer_.get(), nullptr); return; }
    SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
    SDL_RenderSetClipRect(renderer_.get(), &r);
}

void SdlBackend::fill(const PixelRect& rect, Color8 c, bool blend) {
    if (blend && c.a == 0) return;
    // An opaque colour blends to itself: a plain fill is the same picture for less work.
    if (c.a == 255) blend = false;
    SDL_SetRenderDrawBlendMode(renderer_.get(), blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_.get(), c.r, c.g, c.b, c.a);
    SDL_Rect r{rect.x, rect.y, rect.w, rect.h};
    SDL_RenderFillRect(renderer_.get(), &r);
}

SdlBackend::Textures& SdlBackend::textures(const std::shared_ptr<SpriteSheet>& sheet) {
    if (lastTextures_ && lastTextures_->sheet == sheet) return *lastTextures_;
    Textures& t = textures_[sheet.get()];
    if (!t.sheet) {
        t.sheet = sheet;
        t.translucent = TexturePixels::translucent(*sheet);
        t.opaqueFrames = TexturePixels::opaqueFrames(*sheet);
    }
    lastTextures_ = &t;
    return t;
}

SDL_Texture* SdlBackend::texture(Textures& t, TextureVariant variant, std::uint32_t ring) {
    const auto index = static_cast<std::size_t>(variant.index());
    TextureHandle& slot = t.variants[index];
    if (slot && (!variant.outline || t.rings[index] == ring)) return slot.get();
    const SpriteSheet& sheet = *t.sheet;
    const Uint32 format = t.translucent ? kExactBlendFormat : kTargetFormat;
    if (!slot)
        slot.reset(SDL_CreateTexture(renderer_.get(), format, SDL_TEXTUREACCESS_STATIC, sheet.pixelWidth(), sheet.pixelHeight()));
    if (!slot) return nullptr;
    // Converted once per sheet and variant, so drawing never converts. An outline is made in its
    // colour: SDL's software renderer blends a colour-modulated texture many times slower.
    t.rings[index] = ring;
    auto pixels = TexturePixels::make(sheet, variant, t.translucent ? PixelOrder::Rgba : PixelOrder::Argb, ring);
    SDL_UpdateTexture(slot.get(), nullptr, pixels.data(), sheet.pixelWidth() * 4);
    SDL_SetTextureBlendMode(slot.get(), variant.copied ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    t.tints[static_cast<std::size_t>(variant.index())] = Color8{}; // a new texture draws untinted
    return slot.get();
}

void SdlBackend::blit(const std::shared_ptr<SpriteSheet>& sheet, const Blit& b) {
    // A mirrored quad is a plain copy of a mirrored texture, unless it is turned or scaled by
    // a fraction: then SDL's flipping copy of the art draws it.
    const bool plain = b.angle == 0.0f && ((!b.flipX && !b.flipY) || wholeMultiple(b.source, b.target));
    Textures& t = textures(sheet);
    // An opaque frame at full alpha blends to itself: a copy draws the same pixels. (A turned
    // quad has see-through corners.)
    const bool copied = !b.outline && plain && b.tint.a == 255 && b.frame >= 0 &&
                        static_cast<std::size_t>(b.frame) < t.opaqueFrames.size() &&
                        t.opaqueFrames[static_cast<std::size_t>(b.frame)];
    const TextureVariant variant{b.silhouette && !b.outline, plain && b.flipX, plain && b.flipY, copied, b.outline};
    const std::uint32_t ring = (std::uint32_t{b.tint.r} << 16) | (std::uint32_t{b.tint.g} << 8) | b.tint.b;
    SDL_Texture* tex = texture(t, variant, ring);
    if (!tex) return;
    // An outline carries its colour in its pixels; only its alpha is a mod.
    const Color8 tint = b.outline ? Color8{255, 255, 255, b.tint.a} : b.tint;
    Color8& mods = t.tints[static_cast<std::size_t>(variant.index())];
    if (mods != tint) {
        SDL_SetTextureColorMod(tex, tint.r, tint.g, tint.b);
        SDL_SetTextureAlphaMod(tex, tint.a);
        mods = tint;
    }
    const PixelRect from = TexturePixels::source(*sheet, b.source, variant);
    SDL_Rect src{from.x, from.y, from.w, from.h};
    SDL_Rect dst{b.target.x, b.target.y, b.target.w, b.target.h};
    if (plain) {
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
    letterbox_ = Letterbox::fit(w, h, size_);
    SDL_RenderSetClipRect(r, nullptr);
    SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
    SDL_RenderClear(r);
    SDL_Rect dst{letterbox_.picture.x, letterbox_.picture.y, letterbox_.picture.w, letterbox_.picture.h};
    SDL_RenderCopy(r, target_.get(), nullptr, &dst);
    SDL_RenderPresent(r);
    SDL_SetRenderTarget(r, target_.get());
}

bool SdlBackend::readFrame(std::vector<std::uint32_t>& out) {
    out.assign(static_cast<std::size_t>(size_.width) * static_cast<std::size_t>(size_.height), 0u);
    SDL_Rect all{0, 0, size_.width, size_.height};
    return SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA8888, out.data(), size_.width * 4) == 0;
}

} // namespace engine::render
