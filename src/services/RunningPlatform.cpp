/*
 * Answers platform questions from the innermost live Override, or else from what the build was
 * compiled for. The overrides form a linked stack through previous_, with its top in active().
 */
#include "services/RunningPlatform.h"

namespace hivebreak {

const RunningPlatform::Override*& RunningPlatform::active() {
    static const Override* top = nullptr;
    return top;
}

RunningPlatform::OS RunningPlatform::current() {
    if (const Override* o = active()) return o->os_;
#if defined(__ANDROID__)
    return OS::Android;
#elif defined(__APPLE__) && defined(HB_IOS)
    return OS::iOS;
#else
    return OS::Other;
#endif
}

std::string_view RunningPlatform::storeLink() {
    switch (current()) {
    case OS::Android: return "https://play.google.com/store/apps/details?id=com.hivebreak.game";
    case OS::iOS: return "https://apps.apple.com/app/hivebreak/id0000000000";
    case OS::Other: break;
    }
    return {};
}

// previous_ takes the old top before the body replaces it.
RunningPlatform::Override::Override(OS os) : previous_(active()), os_(os) { active() = this; }

// Ending out of order would put a dead override back on top.
RunningPlatform::Override::~Override() { active() = previous_; }

} // namespace hivebreak
