#pragma once
#include <initializer_list>
#include <string>
#include <string_view>

#include "engine/Json.h"
#include "engine/LoadContext.h"

namespace engine::audio {

// Small readers shared by the sound recipe and music score parsers. Each records an error in
// `ctx` at the key's place and leaves `out` unchanged when the value does not fit.
namespace fields {

// Reads the optional number `key` of `object` into `out`, which must lie in min..max.
void number(const Json& object, std::string_view key, float& out, float min, float max, LoadContext& ctx);
// Reads the optional string `key` of `object` into `out`.
void text(const Json& object, std::string_view key, std::string& out, LoadContext& ctx);
// Reads the optional bool `key` of `object` into `out`.
void flag(const Json& object, std::string_view key, bool& out, LoadContext& ctx);
// Records one error, at the first key of `object` outside `known`, counting the others
// (typing mistakes).
void onlyKnown(const Json& object, std::initializer_list<std::string_view> known, LoadContext& ctx);

} // namespace fields
} // namespace engine::audio
