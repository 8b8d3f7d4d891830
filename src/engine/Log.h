#pragma once
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Message, Warning, Error };

// One log line as recorded: level and text without prefix or newline.
struct LogLine {
    LogLevel level;
    std::string text;
};

// The debug log: three levels, to standard error and to a log file in the data folder.
// An engine singleton; every function is safe to call before any set-up.
class Log {
public:
    // Writes a plain message line.
    static void message(std::string_view text);
    // Writes a warning line.
    static void warning(std::string_view text);
    // Writes an error line.
    static void error(std::string_view text);
    // Writes a line at the given level.
    static void write(LogLevel level, std::string_view text);

    // Also appends every later line to `file` (created with its folder); empty path closes it.
    // Returns false when the file cannot be opened (the log then goes on to stderr only).
    static bool openFile(const std::filesystem::path& file);
    // Turns the standard-error copy on or off (tests turn it off to keep output quiet).
    static void setEchoToStderr(bool on);
    // The lowest level that is echoed to standard error (the file and captures get all lines).
    static void setStderrLevel(LogLevel level);

    // While a Capture lives, every line is also recorded in it (captures nest).
    class Capture {
    public:
        Capture();
        ~Capture();
        Capture(const Capture&) = delete;
        Capture& operator=(const Capture&) = delete;
        // All lines recorded so far, oldest first.
        const std::vector<LogLine>& lines() const { return lines_; }
        // True if some recorded line of `level` equals `text` exactly.
        bool contains(std::string_view text, LogLevel level = LogLevel::Message) const;
        // Number of recorded lines of `level` equal to `text`.
        int count(std::string_view text, LogLevel level = LogLevel::Message) const;
        // True if some recorded line of any level contains `fragment`.
        bool containsFragment(std::string_view fragment) const;
        // Forgets the lines recorded so far.
        void clear() { lines_.clear(); }

    private:
        friend class Log;
        std::vector<LogLine> lines_;
        Capture* outer_ = nullptr;
    };
};

} // namespace engine
