#pragma once

namespace platform {

// The signal of the file-size limit (`ulimit -f`). By default it kills a process whose write
// would pass the limit; ignored, that write fails with EFBIG and the writer reports it as it
// reports a full disk.
class FileSizeSignal {
public:
    // Ignores the signal for the whole process; call once at start, before any file is written.
    // True when it is ignored (or where there is no such signal).
    static bool ignore();
    // True when the signal is ignored now (or where there is no such signal).
    static bool ignored();
};

} // namespace platform
