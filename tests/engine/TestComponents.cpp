/*
 * Binds the field names used in scene data to the members of the two test components. The counters
 * of Linker are left out of its table, so they have no name there.
 */
#include "engine/TestComponents.h"

namespace hbtest {

HB_COMPONENT(Linker);
HB_COMPONENT(SceneProbe);

void Linker::describe(engine::ClassBuilder<Linker>& c) {
    c.field("target", &Linker::target)
        .field("peer", &Linker::peer)
        .field("self", &Linker::self)
        .field("list", &Linker::list)
        .field("waves", &Linker::waves)
        .field("spawn", &Linker::spawn)
        .field("mode", &Linker::mode)
        .field("mask", &Linker::mask)
        .field("tint", &Linker::tint)
        .field("offset", &Linker::offset)
        .field("count", &Linker::count)
        .field("speed", &Linker::speed)
        .field("flag", &Linker::flag)
        .field("text", &Linker::text)
        .field("numbers", &Linker::numbers);
}

// Built on the first call and shared by every probe. Entries stay until a caller clears them.
std::vector<std::string>& SceneProbe::events() {
    static std::vector<std::string> list;
    return list;
}

void SceneProbe::describe(engine::ClassBuilder<SceneProbe>& c) {
    c.field("label", &SceneProbe::label).field("friend", &SceneProbe::friendObject);
}

} // namespace hbtest
