/*
 * Turns frames and pixel arrays into PNG files, and pictures back into pixel arrays. A back end's
 * frame goes through save to savePixels, which copies it into an SDL surface, encodes that into
 * memory through a custom SDL stream, and hands the finished bytes to AtomicFile. Screenshot::load
 * goes the other way, and both directions use the same 32-bit RGBA layout, so saved pixels can be
 * compared with loaded ones. Failures come back as a LoadError naming the file.
 */
#include "engine/render/Screenshot.h"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/AtomicFile.h"
#include "engine/Engine.h"
#include "engine/render/Renderer.h"
#include "engine/render/SdlHandles.h"

namespace engine::render {
namespace {

// A file in memory that grows as SDL_image writes a PNG into it.
struct MemoryFile {
    // Everything written so far; its length is the file's length.
    std::string bytes;
    // Where the next write lands. A seek may put it past the end; the next write then fills the
    // gap with zero bytes.
    std::size_t at = 0;
};

// Works only on streams from openMemoryFile, which stores the MemoryFile's address in data1.
MemoryFile& memoryOf(SDL_RWops* rw) { return *static_cast<MemoryFile*>(rw->hidden.unknown.data1); }

// The stream keeps only the address of `memory`, so `memory` must outlive the handle. The
// callbacks are plain function pointers that capture nothing, hence each finds its state through
// the stream. The handle is null if SDL cannot allocate.
RwHandle openMemoryFile(MemoryFile& memory) {
    RwHandle rw(SDL_AllocRW());
    if (!rw) return rw;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &memory;
    rw->size = [](SDL_RWops* self) -> Sint64 { return static_cast<Sint64>(memoryOf(self).bytes.size()); };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        MemoryFile& m = memoryOf(self);
        // With 100 bytes held, an offset of -4 from the end moves to 96.
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? static_cast<Sint64>(m.at)
                                                                              : static_cast<Sint64>(m.bytes.size());
        // SDL_SetError returns -1, the failure value of a seek; the position stays where it was.
        if (base + offset < 0) return SDL_SetError("seek before the start of a picture in memory");
        m.at = static_cast<std::size_t>(base + offset);
        return base + offset;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        MemoryFile& m = memoryOf(self);
        const std::size_t n = size * count;
        // Grows only when the write passes the end: 4 bytes at position 8 of a 10-byte file make
        // it 12 long. Writing over earlier bytes keeps the length and whatever follows them.
        if (m.at + n > m.bytes.size()) m.bytes.resize(m.at + n);
        m.bytes.replace(m.at, n, static_cast<const char*>(data), n);
        m.at += n;
        return count;
    };
    // Frees the stream alone. The bytes belong to the MemoryFile and stay readable after closing.
    rw->close = [](SDL_RWops* self) -> int {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

} // namespace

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
    const ScreenSize size = backend.frameSize();
    return savePixels(pixels, size.width, size.height, file);
}

Status<> Screenshot::savePixels(const std::vector<std::uint32_t>& pixels, int width, int height,
                                const std::filesystem::path& file, int scale) {
    // The signs are tested before the casts, since a negative size would turn into a huge unsigned
    // one. A 640 x 360 picture must bring exactly 230400 pixels.
    if (width <= 0 || height <= 0 || pixels.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        return LoadError{file.string(), "", "no picture to save"};
    // Also keeps the divisions by scale below from dividing by zero.
    scale = std::max(scale, 1);
    SurfaceHandle s(SDL_CreateRGBSurfaceWithFormat(0, width * scale, height * scale, 32, SDL_PIXELFORMAT_RGBA8888));
    if (!s) return LoadError{file.string(), "", std::string("cannot make a picture: ") + SDL_GetError()};
    auto* row0 = static_cast<std::uint8_t*>(s->pixels);
    for (int y = 0; y < height * scale; ++y) {
        // The pitch is in bytes and may be larger than the pixels of a row need, so rows are
        // stepped in bytes and only then read as 32-bit pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(row0 + static_cast<std::ptrdiff_t>(y) * s->pitch);
        // Whole-number division repeats each source pixel: at scale 3, columns 0 to 2 read pixel 0
        // and columns 3 to 5 read pixel 1.
        for (int x = 0; x < width * scale; ++x)
            row[x] = pixels[static_cast<std::size_t>(y / scale) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x / scale)];
    }
    // Made whole in memory, then written like the preferences: a full disk leaves the old
    // picture or none, never a cut-off one.
    MemoryFile png;
    RwHandle out = openMemoryFile(png);
    if (!out) return LoadError{file.string(), "", std::string("cannot make a picture: ") + SDL_GetError()};
    // The 0 tells SDL_image not to close the stream; the handle does that, and a 1 here would
    // close it twice.
    if (IMG_SavePNG_RW(s.get(), out.get(), 0) != 0)
        return LoadError{file.string(), "", std::string("cannot make the PNG file: ") + IMG_GetError()};
    return AtomicFile::write(file, png.bytes);
}

// `width` and `height` are set only once the picture is read and converted; on an error they keep
// their old values.
Result<std::vector<std::uint32_t>> Screenshot::load(const std::filesystem::path& file, int& width, int& height) {
    SurfaceHandle raw(IMG_Load(file.string().c_str()));
    if (!raw) return LoadError{file.string(), "", std::string("cannot read the picture: ") + IMG_GetError()};
    // A file may decode to a palette or to 24-bit pixels; the loop below needs one 32-bit value
    // per pixel.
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
