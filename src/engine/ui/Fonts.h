#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace engine::ui {

// The game's fonts by name and pixel size, opened once through SDL_ttf. "unifont" is the
// pixel font for every script (Latin, Cyrillic, Japanese, Korean, Chinese); it is crisp at
// 16 and 32 pixels. Owned by the text rasterizer; TTF is started while one lives.
class Fonts {
public:
    // Looks for "<name>.otf" and "<name>.ttf" in `folders`, in order.
    explicit Fonts(std::vector<std::filesystem::path> folders);
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    // The font, or nullptr (logged once per name) when it cannot be opened.
    _TTF_Font* get(const std::string& name, int pixelSize);
    // True when SDL_ttf started.
    bool ready() const { return ready_; }
    // The folders searched.
    const std::vector<std::filesystem::path>& folders() const { return folders_; }

private:
    struct Closer {
        void operator()(_TTF_Font* f) const;
    };
    std::vector<std::filesystem::path> folders_;
    std::map<std::pair<std::string, int>, std::unique_ptr<_TTF_Font, Closer>> open_;
    std::map<std::string, bool> missing_;
    bool ready_ = false;
};

} // namespace engine::ui
