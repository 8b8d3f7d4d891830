#pragma once
#include <charconv>
#include <string>

namespace hivebreak {

// A number as the presentation log lines print it: the shortest text that reads back the
// same (360, 0.5625, 1e-05).
inline std::string logNumber(float v) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

} // namespace hivebreak
