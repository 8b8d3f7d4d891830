/*
 * Wraps rasterized text in sprite sheets and caches them by the rasterizer's own key. A hit in
 * sheet() moves the entry to the front and never reaches the rasterizer; a miss renders the text
 * and builds a single-frame sheet covering the whole image. Sheets are shared pointers, so one
 * dropped from the cache lives on while a caller holds it.
 */
#include "engine/ui/TextService.h"

#include "engine/Engine.h"

namespace engine::ui {

namespace {
constexpr std::size_t kCacheSize = 256;
}

TextService& TextService::instance() {
    Engine& e = Engine::instance();
    return e.systemOrAdd<TextService>([&e] {
        return std::make_unique<TextService>(
            std::vector<std::filesystem::path>{HB_BUILD_FONT_DIR, e.resources().root() / "Fonts"});
    });
}

TextService::TextService(std::vector<std::filesystem::path> fontFolders) : rasterizer_(std::move(fontFolders)) {}

std::shared_ptr<render::SpriteSheet> TextService::sheet(const std::string& text, const TextStyle& style) {
    if (text.empty()) return nullptr;
    std::string key = TextRasterizer::cacheKey(text, style);
    if (auto it = index_.find(key); it != index_.end()) {
        cache_.splice(cache_.begin(), cache_, it->second);
        return it->second->second;
    }
    // Borrowed from the rasterizer's cache, so it is used up before anything else is rendered.
    const TextImage& img = rasterizer_.render(text, style);
    std::shared_ptr<render::SpriteSheet> made;
    if (img.width > 0 && img.height > 0) {
        render::SpriteFrame frame;
        frame.rect = {0, 0, img.width, img.height};
        made = std::make_shared<render::SpriteSheet>(img.width, img.height, Vec2{}, std::vector<render::SpriteState>{},
                                                     std::vector<render::SpriteFrame>{frame}, img.width, img.height,
                                                     img.pixels);
    }
    // A null sheet is stored too, so a text that gave no image is not tried again while its entry
    // lasts.
    cache_.emplace_front(key, made);
    index_[key] = cache_.begin();
    if (cache_.size() > kCacheSize) {
        index_.erase(cache_.back().first);
        cache_.pop_back();
    }
    return made;
}

} // namespace engine::ui
