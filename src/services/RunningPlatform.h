#pragma once
#include <array>
#include <string_view>
#include <utility>

#include "engine/FieldTraits.h"

namespace hivebreak {

// The operating system the game runs on, as the outside services see it. Desktop builds are
// `Other`; a test can pretend to be a phone for as long as an Override lives.
class RunningPlatform {
public:
    enum class OS { Android, iOS, Other };

    RunningPlatform() = delete;

    // The running system (or the innermost live override).
    static OS current();
    static bool isAndroid() { return current() == OS::Android; }
    static bool isIOS() { return current() == OS::iOS; }
    // Android or iOS: the systems with game services and a share sheet.
    static bool isMobile() { return current() != OS::Other; }
    // The game's store page on the running system; empty elsewhere.
    static std::string_view storeLink();

    // Makes current() answer `os` while it lives; overrides nest and end in reverse order.
    class Override {
    public:
        explicit Override(OS os);
        ~Override();
        Override(const Override&) = delete;
        Override& operator=(const Override&) = delete;

    private:
        const Override* previous_;
        OS os_;
        friend class RunningPlatform;
    };

private:
    static const Override*& active();
};

} // namespace hivebreak

template <> struct engine::EnumTraits<hivebreak::RunningPlatform::OS> {
    using O = hivebreak::RunningPlatform::OS;
    static constexpr std::array<std::pair<std::string_view, O>, 3> values{
        {{"Android", O::Android}, {"iOS", O::iOS}, {"Other", O::Other}}};
};
