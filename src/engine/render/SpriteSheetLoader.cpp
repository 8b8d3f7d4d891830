/*
 * Turns sprite text into a SpriteSheet in two passes. Loading by path resolves and reads the file,
 * then hands the text to parse(), which drives a Parser: run() walks the lines and gathers
 * palette, states and each frame's keys, and finish() lays the frames out in a grid and turns keys
 * into pixels. The second pass must follow a successful first one, since it relies on the checks
 * made there. Errors travel back as LoadError values, and running out of memory becomes one too.
 * Shared palettes are read by a nested Parser that accepts only colour lines.
 */
#include "engine/render/SpriteSheetLoader.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/SpriteText.h"

namespace engine::render {
namespace {

// The 'size' error message spells this number out, so change both together.
constexpr int kMaxFrameSide = 1024;

struct PaletteEntry {
    // Tells a defined key from an undefined one; rgba cannot, because a colour of "none" is 0 as
    // well.
    bool set = false;
    std::string name;
    std::uint32_t rgba = 0;
};
// By key byte.
using Palette = std::array<PaletteEntry, 256>;

struct DraftFrame {
    // 0 means the frame line gave no time, and finish() then uses the state's.
    float duration = 0.0f;
    // Line of the 'frame' word, named in the error when the text ends before the frame is
    // complete.
    int line = 0;
    // The frame's keys row after row, width x (rows read so far).
    std::string keys;
};

// A state as read so far. The first frame and frame count inside `state` stay at their defaults
// until finish() knows where the frames land.
struct DraftState {
    SpriteState state;
    float duration = 0.1f;
    int line = 0;
    std::vector<DraftFrame> frames;
};

// Goes through unsigned char because plain char may be signed, and a byte above 127 would then
// become a huge index.
std::size_t at(char key) { return static_cast<unsigned char>(key); }

// Why a sheet or palette file is refused unread ("" if it is not): larger than any sheet
// within the size limit needs.
std::string tooBig(const std::filesystem::path& file) {
    std::error_code ec;
    const auto bytes = std::filesystem::file_size(file, ec);
    // A size that cannot be read is not reported here; the attempt to read the file that follows
    // gives the error.
    if (ec || bytes <= SpriteSheetLoader::kMaxFileBytes) return "";
    return "the file is " + std::to_string(bytes) + " bytes; a sheet or palette file is at most " +
           std::to_string(SpriteSheetLoader::kMaxFileBytes);
}

// The whole file, or nothing if it cannot be read.
std::optional<std::string> readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) return std::nullopt;
    return text;
}

// Holds the state of one pass over one text. The last element of states_, and the last frame in
// it, are the ones being filled, so lines are order-dependent.
class Parser {
public:
    Parser(std::string file, Resources* resources) : file_(std::move(file)), resources_(resources) {}

    // Reads every line; false on the first error (kept in error()).
    bool run(std::string_view text, bool paletteOnly) {
        std::size_t start = 0;
        int number = 0;
        // The <= lets the piece after a final '\n' count as a last, empty line; start then passes
        // the size and the loop ends. Empty text takes the same single turn.
        while (start <= text.size()) {
            std::size_t end = text.find('\n', start);
            if (end == std::string_view::npos) end = text.size();
            ++number;
            if (!line(SpriteText::trim(text.substr(start, end - start)), number, paletteOnly)) return false;
            start = end + 1;
        }
        // Only the last frame can be short here: while rows are missing, line() takes whatever
        // comes next as a row.
        if (rowsLeft() > 0) {
            const DraftFrame& f = states_.back().frames.back();
            return fail(f.line, "the frame has " + std::to_string(rowsRead(f)) + " of " + std::to_string(height_) +
                                    " rows");
        }
        return true;
    }

    // Call once, after run() returned true: it needs complete frames whose keys all have a palette
    // entry.
    Result<std::shared_ptr<SpriteSheet>> finish() {
        if (width_ == 0) return LoadError{file_, "", "no 'size' line"};
        if (states_.empty()) return LoadError{file_, "", "no 'state' line: a sheet needs at least one state"};
        const int perRow = SpriteSheet::rowFrames(width_);
        int columns = 1;
        for (const auto& s : states_) {
            if (s.frames.empty()) return LoadError{file_, "line " + std::to_string(s.line), "state '" + s.state.name + "' has no frames"};
            // The sheet is as wide as its longest row. With 16 frames to a row, states of 3 and 20
            // frames give 16 columns; states of 3 and 5 give 5.
            columns = std::max(columns, std::min(perRow, static_cast<int>(s.frames.size())));
        }
        // The sheet's rows were counted (and kept within the limit) as the frames came.
        const int pw = columns * width_, ph = sheetRows_ * height_;
        std::array<std::uint32_t, 256> colour{};
        // Keys become colours only now, so a key redefined later in the text also recolours the
        // rows read before it.
        for (std::size_t k = 0; k < palette_.size(); ++k) colour[k] = palette_[k].rgba;
        // Starts out clear, which leaves the unused cells at the end of short rows transparent.
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(pw) * static_cast<std::size_t>(ph), 0u);
        std::vector<SpriteState> states;
        std::vector<SpriteFrame> frames;
        int row = 0;
        for (const DraftState& ds : states_) {
            SpriteState st = ds.state;
            // The states' frames are stored one after another, so the count so far is this state's
            // first index.
            st.firstFrame = static_cast<int>(frames.size());
            st.frameCount = static_cast<int>(ds.frames.size());
            for (std::size_t fi = 0; fi < ds.frames.size(); ++fi) {
                const DraftFrame& df = ds.frames[fi];
                const int i = static_cast<int>(fi);
                SpriteFrame f;
                // Frames fill the row from the left and wrap. With 16 to a row and 16x16 frames,
                // frame 17 of a state starting at row 2 sits at x = 16, y = 48.
                f.rect = {(i % perRow) * width_, (row + i / perRow) * height_, width_, height_};
                f.duration = df.duration > 0.0f ? df.duration : ds.duration;
                for (int y = 0; y < height_; ++y) {
                    const char* keys = df.keys.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
                    // Steps by the sheet's width while the keys step by the frame's width, since
                    // other frames lie beside this one in the sheet.
                    std::uint32_t* to = pixels.data() + static_cast<std::size_t>(f.rect.y + y) * static_cast<std::size_t>(pw) +
                                        static_cast<std::size_t>(f.rect.x);
                    for (int x = 0; x < width_; ++x) to[x] = keys[x] == '.' ? 0u : colour[at(keys[x])];
                }
                frames.push_back(f);
            }
            // Rounds up to whole rows: 17 frames at 16 to a row take (17 + 15) / 16 = 2. This must
            // agree with how sheetRows_ is counted, or frames would land outside the pixels.
            row += (st.frameCount + perRow - 1) / perRow;
            states.push_back(std::move(st));
        }
        // Without a 'pivot' line the frame's centre is used: a 16x24 frame gets (8, 12).
        Vec2 pivot = hasPivot_ ? pivot_ : Vec2{width_ * 0.5f, height_ * 0.5f};
        return std::make_shared<SpriteSheet>(width_, height_, pivot, std::move(states), std::move(frames), pw, ph,
                                             std::move(pixels));
    }

    const LoadError& error() const { return error_; }
    const Palette& palette() const { return palette_; }
    // Keys set in `p` replace those already here; the others keep their colour, so the latest
    // definition of a key wins.
    void mergePalette(const Palette& p) {
        for (std::size_t k = 0; k < p.size(); ++k)
            if (p[k].set) palette_[k] = p[k];
    }

private:
    bool fail(int line, std::string reason) {
        error_ = {file_, "line " + std::to_string(line), std::move(reason)};
        return false;
    }
    bool failAt(int line, int column, std::string reason) {
        error_ = {file_, "line " + std::to_string(line) + ", column " + std::to_string(column), std::move(reason)};
        return false;
    }
    // Divides by width_, which is above 0 whenever a frame exists, because a state is refused
    // before 'size'. Each accepted row adds exactly width_ keys, so nothing is left over.
    int rowsRead(const DraftFrame& f) const { return static_cast<int>(f.keys.size() / static_cast<std::size_t>(width_)); }
    int rowsLeft() const {
        // 0 before the first frame as well, which lets line() read ordinary words there.
        if (states_.empty() || states_.back().frames.empty()) return 0;
        return height_ - rowsRead(states_.back().frames.back());
    }

    bool line(std::string_view text, int number, bool paletteOnly) {
        // Comes before the row check, so blank lines and comments may stand between a frame's
        // rows. It is also why '#' cannot be a colour key.
        if (text.empty() || text.front() == '#') return true;
        // Must come before the words are looked at: a row may happen to spell one, such as "size"
        // in a frame four pixels wide.
        if (rowsLeft() > 0) return row(text, number);
        // A trimmed line starts with a word: trimming and splitting share one blank.
        const auto w = SpriteText::words(text);
        const std::string& key = w.front();
        // Handled ahead of the palette-only check because it is the one kind of line both file
        // types share.
        if (key == "color" || key == "colour") return colour(w, number);
        if (paletteOnly) return fail(number, "a palette file holds only 'color' lines, not " + SpriteText::quote(key));
        if (key == "size") {
            // A width other than 0 doubles as the mark that 'size' was read. A change later on
            // would break the row lengths already checked.
            if (width_ != 0) return fail(number, "a second 'size' line");
            if (w.size() != 3 || !SpriteText::parseInt(w[1], width_) || !SpriteText::parseInt(w[2], height_) ||
                width_ < 1 || height_ < 1 || width_ > kMaxFrameSide || height_ > kMaxFrameSide) {
                // parseInt may have stored a width before the height failed; 0 restores the unset
                // mark.
                width_ = 0;
                return fail(number, "expected 'size WIDTH HEIGHT' with whole numbers from 1 to 1024");
            }
            return true;
        }
        if (key == "pivot") {
            if (w.size() != 3 || !SpriteText::parseFloat(w[1], pivot_.x) || !SpriteText::parseFloat(w[2], pivot_.y))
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
            // insert() reports whether the name was new, so checking and remembering are one step.
            if (!names_.insert(w[1]).second) return fail(number, "a second state named " + SpriteText::quote(w[1]));
            DraftState s;
            s.state.name = w[1];
            s.line = number;
            // The options may come in either order, and a repeated one overrides the earlier:
            // "once 0.2" and "0.2 once" mean the same.
            for (std::size_t i = 2; i < w.size(); ++i) {
                if (w[i] == "loop") s.state.loop = true;
                else if (w[i] == "once") s.state.loop = false;
                else if (!SpriteText::parseFloat(w[i], s.duration) || s.duration <= 0.0f)
                    return fail(number, "expected 'loop', 'once' or seconds per frame above 0, not " + SpriteText::quote(w[i]));
            }
            states_.push_back(std::move(s));
            return true;
        }
        if (key == "frame") {
            if (states_.empty()) return fail(number, "a frame before any 'state' line");
            DraftFrame f;
            f.line = number;
            // An explicit time must be above 0, which keeps 0 free to mean that none was given.
            if (w.size() > 2 ||
                (w.size() == 2 && (!SpriteText::parseFloat(w[1], f.duration) || f.duration <= 0.0f)))
                return fail(number, "expected 'frame' or 'frame SECONDS' with seconds above 0");
            auto& frames = states_.back().frames;
            // A state's first frame, and every kRowFrames-th after it, starts a row of the sheet.
            if (frames.size() % static_cast<std::size_t>(SpriteSheet::rowFrames(width_)) == 0) {
                // Checked before the row is added, so the height finish() allocates stays within
                // the limit. With frames 1024 tall, four rows reach 4096 and a fifth is refused.
                if ((sheetRows_ + 1) * height_ > SpriteSheet::kMaxSide)
                    return fail(number, "the sheet would be more than " + std::to_string(SpriteSheet::kMaxSide) +
                                            " pixels tall (each state starts a row of up to " +
                                            std::to_string(SpriteSheet::rowFrames(width_)) + " frames)");
                ++sheetRows_;
            }
            f.keys.reserve(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
            frames.push_back(std::move(f));
            return true;
        }
        return fail(number, "unknown line " + SpriteText::quote(key) + " (expected size, pivot, palette, color, state or frame)");
    }

    bool colour(const std::vector<std::string>& w, int number) {
        if (w.size() != 4 || w[1].size() != 1)
            return fail(number, "expected 'color KEY NAME #rrggbb' with a one-character key");
        char k = w[1][0];
        // Keys are the visible ASCII characters. Blanks are excluded because trimming a row would
        // drop them at its ends and change its length.
        if (k == '.' || k == '#' || static_cast<unsigned char>(k) < 33 || static_cast<unsigned char>(k) > 126)
            return fail(number, SpriteText::quote(w[1]) + " cannot be a colour key ('.' is always transparent)");
        std::uint32_t c = 0;
        if (!SpriteText::parseColour(w[3], c))
            return fail(number, "expected a colour '#rrggbb' or '#rrggbbaa', not " + SpriteText::quote(w[3]));
        // Defining a key again is allowed and replaces its entry.
        palette_[at(k)] = {true, w[2], c};
        return true;
    }

    bool row(std::string_view text, int number) {
        // One character is one pixel, so the trimmed length must equal the frame width exactly.
        if (static_cast<int>(text.size()) != width_)
            return fail(number, "a row of " + std::to_string(text.size()) + " pixels in a sheet " + std::to_string(width_) +
                                    " wide");
        // Every key must be defined above the row that uses it. The column in the error counts
        // from 1 within the trimmed text, not from the line's indent.
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] != '.' && !palette_[at(text[i])].set)
                return failAt(number, static_cast<int>(i) + 1,
                              "unknown colour key " + SpriteText::quote(text.substr(i, 1)));
        states_.back().frames.back().keys.append(text);
        return true;
    }

    // Merges a shared palette; a palette file holds no 'palette' lines, so this goes one
    // file deep. Each file is read once however often the sheet names it.
    bool include(const std::string& path, int number) {
        // Also the case for the nested parser, which is built without resources.
        if (!resources_) return fail(number, "shared palettes cannot be read here");
        if (auto known = included_.find(path); known != included_.end()) {
            // Merged again, not skipped: a 'color' line or another palette may have replaced some
            // of its keys since, and the latest line wins.
            mergePalette(known->second);
            return true;
        }
        auto file = resources_->fileFor(path, SpriteSheetLoader::kPaletteExtension);
        if (!file) return fail(number, "bad palette path " + SpriteText::quote(path) + ": " + file.error().reason);
        const std::string name = path + SpriteSheetLoader::kPaletteExtension;
        if (std::string why = tooBig(file.value()); !why.empty()) {
            // Names the palette file, not the sheet, because that is where the trouble lies.
            error_ = {name, "", why};
            return false;
        }
        auto text = readAll(file.value());
        if (!text) return fail(number, "cannot read the palette " + SpriteText::quote(path));
        // A separate parser gives errors the palette's own name and line numbers, and leaves this
        // sheet's palette untouched if the file fails.
        Parser inner(name, nullptr);
        if (!inner.run(*text, true)) {
            error_ = inner.error();
            return false;
        }
        mergePalette(inner.palette());
        included_.emplace(path, inner.palette());
        return true;
    }

    std::string file_;
    Resources* resources_;
    std::unordered_map<std::string, Palette> included_;
    int width_ = 0;
    int height_ = 0;
    Vec2 pivot_{};
    bool hasPivot_ = false;
    Palette palette_;
    std::vector<DraftState> states_;
    std::unordered_set<std::string> names_;
    // Rows of frames the sheet needs so far.
    int sheetRows_ = 0;
    LoadError error_;
};


} // namespace

Result<std::shared_ptr<SpriteSheet>> SpriteSheetLoader::parse(std::string_view text, const std::string& file,
                                                              Resources* resources) {
    // The limits keep a sheet small; a machine short of memory still gets an error, not an abort.
    try {
        // The parser lives inside the try, so whatever it had gathered is freed before the error
        // is returned.
        Parser p(file, resources);
        if (!p.run(text, false)) return p.error();
        return p.finish();
    } catch (const std::bad_alloc&) {
        return LoadError::outOfMemory(file);
    }
}

Result<std::shared_ptr<SpriteSheet>> SpriteSheetLoader::load(const std::string& path, Resources& resources) {
    auto file = resources.fileFor(path, kExtension);
    if (!file) return file.error();
    const std::string name = path + kExtension;
    // parse() has its own handler; this one covers reading the file into memory.
    try {
        if (std::string why = tooBig(file.value()); !why.empty()) return LoadError{name, "", why};
        auto text = readAll(file.value());
        if (!text) return LoadError{name, "", "cannot read the file"};
        return parse(*text, name, &resources);
    } catch (const std::bad_alloc&) {
        return LoadError::outOfMemory(name);
    }
}

} // namespace engine::render
