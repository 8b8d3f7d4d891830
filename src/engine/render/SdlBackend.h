#pragma once
#include <array>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/Result.h"
#include "engine/render/Backend.h"
#include "engine/render/Letterbox.h"
#include "engine/render/SdlHandles.h"
#include "engine/render/TexturePixels.h"

namespace engine::render {

class Window;

// Draws with SDL's renderer into a target of the screen's size (see Screen), remade when the
// screen changes shape. Headless it is SDL's
// software renderer on a plain surface (no video driver is started); in a window it is the
// accelerated renderer (software if that fails), and each frame's target is scaled into
// the window with whole-number steps and bars.
//
// The target and the textures share one pixel format, so SDL blends sprites on its fast path;
// sheets with translucent pixels keep a format SDL blends them exactly in. Mirrored quads are
// plain copies of mirrored textures, made once per sheet like the silhouettes; frames without
// a see-through pixel are copied, not blended.
class SdlBackend : public Backend {
public:
    // The software path on a plain surface; nullptr (with an error line) if SDL fails.
    static Result<std::unique_ptr<SdlBackend>, std::string> headless();
    // The renderer of `window`, which must outlive the back end.
    static Result<std::unique_ptr<SdlBackend>, std::string> forWindow(Window& window);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    void beginFrame() override;
    void setClip(const PixelRect* clip) override;
    void fill(const PixelRect& rect, Color8 colour, bool blend) override;
    void blit(const std::shared_ptr<SpriteSheet>& sheet, const Blit& blit) override;
    void endFrame() override;
    bool readFrame(std::vector<std::uint32_t>& out) override;
    ScreenSize frameSize() const override { return size_; }

    // The SDL renderer (for code that draws beside the renderer, such as benchmarks).
    SDL_Renderer* sdl() const { return renderer_.get(); }
    // Where the picture sat in the window at the last frame (headless: the target itself).
    const Letterbox& letterbox() const { return letterbox_; }
    // Name of the SDL renderer in use ("software", "opengl", ...).
    std::string rendererName() const;

private:
    SdlBackend() = default;
    // Makes the target (and headless its renderer) at `size`; an error line, or empty.
    std::string makeTarget(ScreenSize size);
    struct Textures {
        std::shared_ptr<SpriteSheet> sheet; // kept alive while its textures live
        bool translucent = false;           // some pixels neither clear nor opaque
        std::vector<bool> opaqueFrames;     // by frame number: no see-through pixel
        std::array<TextureHandle, TextureVariant::kCount> variants;
        std::array<Color8, TextureVariant::kCount> tints{}; // each texture's colour and alpha mods
        std::array<std::uint32_t, TextureVariant::kCount> rings{}; // an outline texture's colour, 0xRRGGBB
    };
    // The sheet's textures (their entry made on first use).
    Textures& textures(const std::shared_ptr<SpriteSheet>& sheet);
    // One variant of them, made on first use; nullptr if SDL cannot make it.
    // An outline variant is made in `ring` (0xRRGGBB), and made again when asked in another.
    SDL_Texture* texture(Textures& t, TextureVariant variant, std::uint32_t ring = 0xffffffu);

    // Destroyed last to first: textures before the renderer, the renderer before its surface.
    SurfaceHandle surface_;
    RendererHandle renderer_;
    TextureHandle target_;
    std::unordered_map<const SpriteSheet*, Textures> textures_;
    Textures* lastTextures_ = nullptr; // the entry of the sheet drawn last (runs of tiles)
    Letterbox letterbox_{};
    ScreenSize size_{};
    bool windowed_ = false;
};

} // namespace engine::render
