#include "progress/Achievements.h"

namespace hivebreak {

std::string_view Achievements::name(ID id) {
    for (const auto& [n, v] : engine::EnumTraits<ID>::values)
        if (v == id) return n;
    return {};
}

} // namespace hivebreak
