#pragma once
#include <list>
#include <map>
#include <memory>
#include <string>

#include "engine/System.h"
#include "engine/render/SpriteSheet.h"
#include "engine/ui/TextRasterizer.h"

namespace engine::ui {

// Texts as sheets the renderer can draw, made once per text and style and kept while they are
// in use (the last few hundred). An engine system, so it lives and dies with the engine.
class TextService : public System {
public:
    // The service of the running engine, made on first use; precondition: an engine exists.
    static TextService& instance();
    // Fonts come from the build's font folder and the assets' Fonts folder.
    explicit TextService(std::vector<std::filesystem::path> fontFolders);

    // The text drawn in `style` as a one-frame sheet; nullptr for an empty text or no font.
    std::shared_ptr<render::SpriteSheet> sheet(const std::string& text, const TextStyle& style);
    TextRasterizer& rasterizer() { return rasterizer_; }

private:
    TextRasterizer rasterizer_;
    std::list<std::pair<std::string, std::shared_ptr<render::SpriteSheet>>> cache_;
    std::map<std::string, decltype(cache_)::iterator> index_;
};

} // namespace engine::ui
