/*
 * Derives the drawing size from a device's shape: one side stays at its reference value and the
 * other grows. The result lives in an engine system that instance() adds on demand, while
 * current() just looks and falls back to the reference size.
 */
#include "engine/render/Screen.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"

namespace engine::render {

Screen& Screen::instance() {
    return Engine::instance().systemOrAdd<Screen>([] { return std::make_unique<Screen>(); });
}

ScreenSize Screen::current() {
    if (!Engine::exists()) return {};
    const Screen* s = Engine::instance().system<Screen>();
    return s ? s->size_ : ScreenSize{};
}

ScreenSize Screen::fit(int width, int height) {
    if (width <= 0 || height <= 0) return {};
    const float aspect = std::clamp(static_cast<float>(width) / static_cast<float>(height), kNarrowestAspect, kWidestAspect);
    const float reference = static_cast<float>(kReferenceWidth) / static_cast<float>(kReferenceHeight);
    // Compared in whole numbers, so a device of exactly the reference shape gets it exactly.
    if (static_cast<long long>(width) * kReferenceHeight == static_cast<long long>(height) * kReferenceWidth) return {};
    // Where the aspect limits allow, a 2:1 device gives 720 x 360 and a 4:3 one gives 640 x 480.
    if (aspect >= reference)
        return {static_cast<int>(std::lround(kReferenceHeight * aspect)), kReferenceHeight};
    return {kReferenceWidth, static_cast<int>(std::lround(kReferenceWidth / aspect))};
}

void Screen::setDeviceSize(int width, int height) {
    // Held to at least 1, while fit() gets the raw values and answers zero or less with the
    // reference size.
    device_ = {std::max(width, 1), std::max(height, 1)};
    size_ = fit(width, height);
}

float Screen::displayScale() const {
    return std::min(static_cast<float>(device_.width) / static_cast<float>(size_.width),
                    static_cast<float>(device_.height) / static_cast<float>(size_.height));
}

} // namespace engine::render
