/*
 * Routes custom events to whichever service is installed at the moment of the call. With none
 * installed, a static fallback turns the event into one line through describe and logs it.
 */
#include "platform/AnalyticsService.h"

#include <cstdio>

#include "engine/Log.h"

namespace platform {

namespace {

// No analytics service is linked on the desktop: the log keeps what would have been sent.
class LoggedAnalytics final : public AnalyticsService {
public:
    void customEvent(const std::string& name, const Parameters& parameters) override {
        engine::Log::message(describe(name, parameters));
    }
};

std::string text(const AnalyticsService::Value& v) {
    if (const int* i = std::get_if<int>(&v)) return std::to_string(*i);
    if (const float* f = std::get_if<float>(&v)) {
        char out[48];
        std::snprintf(out, sizeof out, "%.2f", static_cast<double>(*f));
        return out;
    }
    // Only the string alternative is left once int and float are ruled out.
    return std::get<std::string>(v);
}

} // namespace

std::string AnalyticsService::describe(const std::string& name, const Parameters& parameters) {
    std::string line = "Analytics " + name + ":";
    // Pairs keep the caller's order: event Stats with int 2 for Deaths and float 1.5 for Time
    // gives "Analytics Stats: Deaths=2 Time=1.50".
    for (const auto& [key, value] : parameters) line += " " + key + "=" + text(value);
    return line;
}

AnalyticsService& AnalyticsService::instance() {
    static LoggedAnalytics logged;
    AnalyticsService* s = Installation::current();
    return s ? *s : logged;
}

} // namespace platform
