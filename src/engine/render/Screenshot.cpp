#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

namespace engine::render {

Status<> Screenshot::capture(const std::filesystem::path& file) {
    Renderer* renderer = Engine::exists() ? Engine::instance().system<Renderer>() : nullptr;
    if (!renderer) return LoadError{file.string(), "", "nothing is drawn: there is no renderer"};
    // Not drawing each frame: the last drawn frame is stale, so draw this one now.
    if (!renderer->drawsEachFrame()) renderer->drawFrame();
    return renderer->saveScreenshot(file);
}

Status<> Screenshot::save(Backend& backend, const std::filesystem::path& file) {
    std::vector<std::uint32_t> pixels;
    if (!backend.readFrame(pixels)) return LoadError{file.string(), "", "this renderer keeps no picture to save"};
    return savePixels(pixels, kReferenceWidth, kReferenceHeight, file);
}

Status<> Screenshot::savePixels(const std::vector<std::uint32_t>& pixels, int width, int height,
                                const std::filesystem::path& file, int scale) {
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return LoadError{file.string(), "", "no picture to save"};
    scale = std::max(scale, 1);
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    SurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, width * scale, height * scale, 32, SDL_PIXELFORMAT_RGBA8888));
    if (!s) return LoadError{file.string(), "", std::string("cannot make a picture: ") + SDL_GetError()};
    auto* row0 = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < height * scale; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(row0 + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < width * scale; ++x)
            row[x] = pixels[static_cast<std::size_t>(y / scale) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x / scale)];
    }
    if (IMG_SavePNG(s.get(), file.string().c_str()) != 0)
        return LoadError{file.string(), "", std::string("cannot write the PNG file: ") + IMG_GetError()};
    return {};
}

Result<std::vector<std::uint32_t>> Screenshot::load(const std::filesystem::path& file, int& width, int& height) {
    SurfaceHandle raw(IMG_Load(file.string().c_str()));
    if (!raw) return LoadError{file.string(), "", std::string("cannot read the picture: ") + IMG_GetError()};
    SurfaceHandle s(SDL_ConvertSurfaceFormat(raw.get(), SDL_PIXELFORMAT_RGBA8888, 0));
    if (!s) return LoadError{file.string(), "", std::string("cannot convert the picture: ") + SDL_GetError()};
    width = s->w;
    height = s->h;
    std::vector<std::uint32_t> out(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    auto* row0 = static_cast<const std::uint8_t*>(s->pixels);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<const std::uint32_t*>(row0 + static_cast<std::ptrdiff_t>(y) * s->pitch);
        for (int x = 0; x < width; ++x) out[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = row[x];
    }
    return out;
}

} // namespace engine::render
