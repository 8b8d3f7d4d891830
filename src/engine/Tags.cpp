/*
 * Keeps the one shared list of tag names, in which a tag is its position and the built-in names
 * fill the first slots.
 */
#include "engine/Tags.h"

#include <array>
#include <cassert>

namespace engine {
namespace {

constexpr std::array<std::string_view, Tags::builtInCount> kBuiltIn{"Untagged", "MainCamera"};

} // namespace

std::string_view Tags::builtInName(Tag tag) {
    assert(tag >= 0 && tag < builtInCount);
    return kBuiltIn[static_cast<std::size_t>(tag)];
}

Tags& Tags::table() {
    static Tags tags;
    return tags;
}

Tags::Tags() { reset(); }

std::optional<Tag> Tags::find(std::string_view name) const {
    // Matching is exact and case-sensitive; the lowest index wins.
    for (std::size_t i = 0; i < names_.size(); ++i)
        if (names_[i] == name) return static_cast<Tag>(i);
    return std::nullopt;
}

std::string_view Tags::name(Tag tag) const {
    if (tag < 0 || static_cast<std::size_t>(tag) >= names_.size()) return names_[untagged];
    return names_[static_cast<std::size_t>(tag)];
}

void Tags::setGameTags(std::vector<std::string> names) {
    // Resetting first makes a second call replace the game's tags rather than append, and gives
    // the first game tag index 2.
    reset();
    for (auto& n : names) names_.push_back(std::move(n));
}

void Tags::reset() { names_.assign(kBuiltIn.begin(), kBuiltIn.end()); }

} // namespace engine
