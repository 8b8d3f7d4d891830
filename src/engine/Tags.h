#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

// An index into the fixed tag table.
using Tag = int;

// The fixed table of object tags. Data naming a tag outside it is refused at load time.
class Tags {
public:
    // The tag every object starts with.
    static constexpr Tag untagged = 0;
    // All tag names, in index order.
    static std::span<const std::string_view> names();
    // The tag with this exact name, if there is one.
    static std::optional<Tag> find(std::string_view name);
    // The name of a tag; "Untagged" for an index outside the table.
    static std::string_view name(Tag tag);
};

} // namespace engine
