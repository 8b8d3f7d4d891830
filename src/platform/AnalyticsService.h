#pragma once
#include <memory>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Installation.h"

namespace platform {

// The analytics service's custom events: a name and named parameters. The installed service
// gets them; with none installed each event is one line in the log.
class AnalyticsService {
public:
    using Value = std::variant<int, float, std::string>;
    using Parameters = std::vector<std::pair<std::string, Value>>;

    virtual ~AnalyticsService() = default;

    // Sends the custom event `name` with its parameters, in the order given.
    virtual void customEvent(const std::string& name, const Parameters& parameters) = 0;

    // The installed service, or the one that logs.
    static AnalyticsService& instance();
    // The log line of an event ("Analytics Stats: Deaths=2 ..."), floats with two decimals.
    static std::string describe(const std::string& name, const Parameters& parameters);

    // Installs a service as instance() for as long as it lives (nesting, reverse order).
    using Installation = engine::Installation<AnalyticsService>;
};

} // namespace platform
