#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// An index into the tag table.
using Tag = int;

// The object tags: the engine's own two, then the game's, which come from data (TagSetup).
// Data naming a tag outside the table is refused at load time. An engine singleton reached
// through Tags::table(), filled at start-up before anything loads.
class Tags {
public:
    // The tag every object starts with.
    static constexpr Tag untagged = 0;
    // The tag of the camera that draws the scene.
    static constexpr Tag mainCamera = 1;
    // How many tags the engine has of its own (they come first).
    static constexpr Tag builtInCount = 2;
    // The name of a built-in tag ("Untagged", "MainCamera"); precondition 0 <= tag < builtInCount.
    static std::string_view builtInName(Tag tag);

    // The table in use.
    static Tags& table();
    // All tag names, in index order.
    std::span<const std::string> names() const { return names_; }
    // The tag with this exact name, if there is one.
    std::optional<Tag> find(std::string_view name) const;
    // The name of a tag; "Untagged" for an index outside the table.
    std::string_view name(Tag tag) const;
    // Replaces the game's tags with `names`, in order after the built-in ones; precondition:
    // no name repeats or is built in (TagSetup::parse checks). Objects keep their indices, so
    // this is for start-up, before anything is tagged.
    void setGameTags(std::vector<std::string> names);
    // Back to the built-in tags only.
    void reset();

    Tags();

private:
    std::vector<std::string> names_;
};

} // namespace engine
