#pragma once
#include <string>

namespace engine {

// What went wrong while loading data: the file, the place inside it (a JSON pointer such as
// "/children/2/components/0/goalKills", or "line 3, column 7"), and the reason.
struct LoadError {
    std::string file;
    std::string where;
    std::string reason;

    // "file: where: reason", the one line shown to players and developers; the file and the
    // place are escaped as engine::printable does (the reason quotes what it quotes itself).
    std::string describe() const;
    // The error every loader gives when the memory to read `file` runs out: a loader catches
    // the allocation failure and returns this, so no exception leaves it.
    static LoadError outOfMemory(const std::string& file) { return {file, "", "not enough memory to read it"}; }
};

} // namespace engine
