/*
 * Converts between fixed frames, hundredths of a second and timer text.
 */
#include "practice/PracticeTime.h"

#include <cmath>
#include <cstdio>

namespace hivebreak::practice {

std::int64_t hundredths(std::int64_t frames, int framesPerSecond) {
    if (frames <= 0 || framesPerSecond <= 0) return 0;
    // Multiplying first keeps the fraction: 100 frames at 30 give 10000 / 30 = 333.
    return frames * 100 / framesPerSecond;
}

std::string formatHundredths(std::int64_t h) {
    if (h < 0) h = 0;
    char buf[40];
    // 75433 gives 12 minutes, 754 % 60 = 34 seconds and 33 hundredths: "12:34.33".
    std::snprintf(buf, sizeof buf, "%02lld:%02lld.%02lld", static_cast<long long>(h / 6000),
                  static_cast<long long>(h / 100 % 60), static_cast<long long>(h % 100));
    return buf;
}

int framesPerSecond(float frameSeconds) {
    // The negated comparison also catches NaN.
    if (!(frameSeconds > 0.0f) || !std::isfinite(frameSeconds)) return 1;
    const long rate = std::lround(1.0 / static_cast<double>(frameSeconds));
    return rate < 1 ? 1 : static_cast<int>(rate);
}

} // namespace hivebreak::practice
