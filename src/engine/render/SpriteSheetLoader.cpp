#include "engine/render/SpriteSheetLoader.h"

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

namespace engine::render {
namespace {

constexpr int kMaxFrameSide = 1024;

struct PaletteEntry {
    std::string name;
    std::uint32_t rgba = 0;
};
using Palette = std::map<char, PaletteEntry>;

struct DraftFrame {
    float duration = 0.0f;
    int line = 0;
    std::vector<std::string> rows;
};

struct DraftState {
    SpriteState state;
    float duration = 0.1f;
    int line = 0;
    std::vector<DraftFrame> frames;
};

std::vector<std::string> words(std::string_view line) {
    std::vector<std::string> out;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

bool parseInt(const std::string& s, int& out) {
    char* end = nullptr;
    long v = std::strtol(s.c_str(), &end, 10);
    if (s.empty() || *end != '\0' || v < -100000 || v > 100000) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseFloat(const std::string& s, float& out) {
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (s.empty() || *end != '\0' || !std::isfinite(v)) return false;
    out = v;
    return true;
}

// "#rrggbb", "#rrggbbaa" or "none" as 0xRRGGBBAA.
bool parseColour(const std::string& s, std::uint32_t& out) {
    if (s == "none" || s == "transparent") { out = 0; return true; }
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return false;
    std::uint32_t bits = 0;
    for (std::size_t i = 1; i < s.size(); ++i) {
        char c = s[i];
        int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10
                                                 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
        if (d < 0) return false;
        bits = bits * 16 + static_cast<std::uint32_t>(d);
    }
    out = s.size() == 7 ? (bits << 8) | 0xffu : bits;
    return true;
}

class Parser {
public:
    Parser(std::string file, Resources* resources, int depth)
        : file_(std::move(file)), resources_(resources), depth_(depth) {}

    // Reads every line; false on the first error (kept in error()).
    bool run(std::string_view text, bool paletteOnly) {
        std::size_t start = 0;
        int number = 0;
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++number;
            if (!line(trim(text.substr(start, end - start)), number, paletteOnly)) return false;
            start = end + 1;
        }
        if (rowsLeft() > 0) {
            const DraftFrame& f = states_.back().frames.back();
            return fail(f.line, "the frame has " + std::to_string(f.rows.size()) + " of " + std::to_string(height_) +
                                    " rows");
        }
        return true;
    }

    Result<std::shared_ptr<SpriteSheet>> finish() {
        if (width_ == 0) return LoadError{file_, "", "no 'size' line"};
        if (states_.empty()) return LoadError{file_, "", "no 'state' line: a sheet needs at least one state"};
        int columns = 1;
        for (const auto& s : states_) {
            if (s.frames.empty()) return LoadError{file_, "line " + std::to_string(s.line), "state '" + s.state.name + "' has no frames"};
            columns = std::max(columns, static_cast<int>(s.frames.size()));
        }
        int pw = columns * width_, ph = static_cast<int>(states_.size()) * height_;
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph), 0u);
        std::vector<SpriteState> states;
        std::vector<SpriteFrame> frames;
        for (std::size_t si = 0; si < states_.size(); ++si) {
            SpriteState st = states_[si].state;
            st.firstFrame = static_cast<int>(frames.size());
            st.frameCount = static_cast<int>(states_[si].frames.size());
            for (std::size_t fi = 0; fi < states_[si].frames.size(); ++fi) {
                const DraftFrame& df = states_[si].frames[fi];
                SpriteFrame f;
                f.rect = {static_cast<int>(fi) * width_, static_cast<int>(si) * height_, width_, height_};
                f.duration = df.duration > 0.0f ? df.duration : states_[si].duration;
                for (int y = 0; y < height_; ++y)
                    for (int x = 0; x < width_; ++x) {
                        char key = df.rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
                        std::uint32_t c = key == '.' ? 0u : palette_.at(key).rgba;
                        pixels[static_cast<std::size_t>(f.rect.y + y) * static_cast<std::size_t>(pw) +
                               static_cast<std::size_t>(f.rect.x + x)] = c;
                    }
                frames.push_back(f);
            }
            states.push_back(std::move(st));
        }
        Vec2 pivot = hasPivot_ ? pivot_ : Vec2{width_ * 0.5f, height_ * 0.5f};
        return std::make_shared<SpriteSheet>(width_, height_, pivot, std::move(states), std::move(frames), pw, ph,
                                             std::move(pixels));
    }

    const LoadError& error() const { return error_; }
    const Palette& palette() const { return palette_; }
    void mergePalette(const Palette& p) { for (const auto& [k, v] : p) palette_[k] = v; }

private:
    bool fail(int line, std::string reason) {
        error_ = {file_, "line " + std::to_string(line), std::move(reason)};
        return false;
    }
    bool failAt(int line, int column, std::string reason) {
        error_ = {file_, "line " + std::to_string(line) + ", column " + std::to_string(column), std::move(reason)};
        return false;
    }
    int rowsLeft() const {
        if (states_.empty() || states_.back().frames.empty()) return 0;
        return height_ - static_cast<int>(states_.back().frames.back().rows.size());
    }

    bool line(std::string_view text, int number, bool paletteOnly) {
        if (text.empty() || text.front() == '#') return true;
        if (rowsLeft() > 0) return row(text, number);
        auto w = words(text);
        const std::string& key = w[0];
        if (key == "color" || key == "colour") return colour(w, number);
        if (paletteOnly) return fail(number, "a palette file holds only 'color' lines, not '" + key + "'");
        if (key == "size") {
            if (width_ != 0) return fail(number, "a second 'size' line");
            if (w.size() != 3 || !parseInt(w[1], width_) || !parseInt(w[2], height_) || width_ < 1 || height_ < 1 ||
                width_ > kMaxFrameSide || height_ > kMaxFrameSide) {
                width_ = 0;
                return fail(number, "expected 'size WIDTH HEIGHT' with whole numbers from 1 to 1024");
            }
            return true;
        }
        if (key == "pivot") {
            if (w.size() != 3 || !parseFloat(w[1], pivot_.x) || !parseFloat(w[2], pivot_.y))
                return fail(number, "expected 'pivot X Y' in pixels from the frame's top-left");
            hasPivot_ = true;
            return true;
        }
        if (key == "palette") {
            if (w.size() != 2) return fail(number, "expected 'palette PATH'");
            return include(w[1], number);
        }
        if (key == "state") {
            if (width_ == 0) return fail(number, "'size' must come before the first state");
            if (w.size() < 2 || w.size() > 4) return fail(number, "expected 'state NAME [loop|once] [SECONDS]'");
            for (const auto& s : states_)
                if (s.state.name == w[1]) return fail(number, "a second state named '" + w[1] + "'");
            DraftState s;
            s.state.name = w[1];
            s.line = number;
            for (std::size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "loop") s.state.loop = true;
                else if (w[i] == "once") s.state.loop = false;
                else if (!parseFloat(w[i], s.duration) || s.duration <= 0.0f)
                    return fail(number, "expected 'loop', 'once' or seconds per frame above 0, not '" + w[i] + "'");
            }
            states_.push_back(std::move(s));
            return true;
        }
        if (key == "frame") {
            if (states_.empty()) return fail(number, "a frame before any 'state' line");
            DraftFrame f;
            f.line = number;
            if (w.size() > 2 || (w.size() == 2 && (!parseFloat(w[1], f.duration) || f.duration <= 0.0f)))
                return fail(number, "expected 'frame' or 'frame SECONDS' with seconds above 0");
            states_.back().frames.push_back(std::move(f));
            return true;
        }
        return fail(number, "unknown line '" + key + "' (expected size, pivot, palette, color, state or frame)");
    }

    bool colour(const std::vector<std::string>& w, int number) {
        if (w.size() != 4 || w[1].size() != 1)
            return fail(number, "expected 'color KEY NAME #rrggbb' with a one-character key");
        char k = w[1][0];
        if (k == '.' || k == '#' || static_cast<unsigned char>(k) < 33 || static_cast<unsigned char>(k) > 126)
            return fail(number, "'" + w[1] + "' cannot be a colour key ('.' is always transparent)");
        std::uint32_t c = 0;
        if (!parseColour(w[3], c)) return fail(number, "expected a colour '#rrggbb' or '#rrggbbaa', not '" + w[3] + "'");
        palette_[k] = {w[2], c};
        return true;
    }

    bool row(std::string_view text, int number) {
        if (static_cast<int>(text.size()) != width_)
            return fail(number, "a row of " + std::to_string(text.size()) + " pixels in a sheet " + std::to_string(width_) +
                                    " wide");
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] != '.' && !palette_.count(text[i]))
                return failAt(number, static_cast<int>(i) + 1, std::string("unknown colour key '") + text[i] + "'");
        states_.back().frames.back().rows.emplace_back(text);
        return true;
    }

    bool include(const std::string& path, int number) {
        if (!resources_) return fail(number, "shared palettes cannot be read here");
        if (depth_ > 4) return fail(number, "palettes include each other too deeply");
        auto file = resources_->fileFor(path, SpriteSheetLoader::kPaletteExtension);
        if (!file) return fail(number, "bad palette path '" + path + "': " + file.error().reason);
        std::ifstream in(file.value(), std::ios::binary);
        if (!in) return fail(number, "cannot read the palette '" + path + "'");
        std::stringstream text;
        text << in.rdbuf();
        Parser inner(path + SpriteSheetLoader::kPaletteExtension, resources_, depth_ + 1);
        if (!inner.run(text.str(), true)) {
            error_ = inner.error();
            return false;
        }
        mergePalette(inner.palette());
        return true;
    }

    std::string file_;
    Resources* resources_;
    int depth_;
    int width_ = 0;
    int height_ = 0;
    Vec2 pivot_{};
    bool hasPivot_ = false;
    Palette palette_;
    std::vector<DraftState> states_;
    LoadError error_;
};

} // namespace

Result<std::shared_ptr<SpriteSheet>> SpriteSheetLoader::parse(std::string_view text, const std::string& file,
                                                              Resources* resources) {
    Parser p(file, resources, 0);
    if (!p.run(text, false)) return p.error();
    return p.finish();
}

Result<std::shared_ptr<SpriteSheet>> SpriteSheetLoader::load(const std::string& path, Resources& resources) {
    auto file = resources.fileFor(path, kExtension);
    if (!file) return file.error();
    std::ifstream in(file.value(), std::ios::binary);
    if (!in) return LoadError{path + kExtension, "", "cannot read the file"};
    std::stringstream text;
    text << in.rdbuf();
    return parse(text.str(), path + kExtension, &resources);
}

} // namespace engine::render
