#include "engine/LoadError.h"

#include "engine/Quoting.h"

namespace engine {

std::string LoadError::describe() const {
    // A file name may come from the command line: it must not break the line.
    std::string out = file.empty() ? std::string("<data>") : printable(file);
    if (!where.empty()) out += ": " + printable(where);
    out += ": " + reason;
    return out;
}

} // namespace engine
