#pragma once
#include <cstdint>
#include <string>

namespace hivebreak::practice {

// Hundredths of a second that `frames` fixed frames last at `framesPerSecond` (> 0), rounded
// down, in whole-number arithmetic so the same frames always give the same time.
std::int64_t hundredths(std::int64_t frames, int framesPerSecond);

// The practice timer's text, "mm:ss.ff" (minutes grow past two digits when they must);
// a negative time shows "00:00.00".
std::string formatHundredths(std::int64_t hundredths);

// The whole frames per second of a fixed frame `frameSeconds` long (1/30 s gives 30); at
// least 1.
int framesPerSecond(float frameSeconds);

} // namespace hivebreak::practice
