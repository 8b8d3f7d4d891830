#pragma once
#include <charconv>
#include <string>

namespace engine {

// A number as the game writes it for people (briefs, log lines): the shortest text that reads
// back the same float (60, 90.5, 0.5625, 1e-05).
inline std::string shortestNumber(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

} // namespace engine
