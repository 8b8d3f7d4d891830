#include "progress/Achievements.h"

namespace hivebreak {

std::string_view Achievements::name(ID id) { return engine::enumName(id); }

} // namespace hivebreak
