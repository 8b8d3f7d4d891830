#include "engine/LoadError.h"

namespace engine {

std::string LoadError::describe() const {
    std::string out = file.empty() ? std::string("<data>") : file;
    if (!where.empty()) out += ": " + where;
    out += ": " + reason;
    return out;
}

} // namespace engine
