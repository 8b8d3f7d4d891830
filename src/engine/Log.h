#pragma once
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Debug lines are a developer's per-frame chatter; the other three are the log proper.
enum class LogLevel { Debug, Message, Warning, Error };

// One log line as recorded: level and text without prefix or newline.
struct LogLine {
    LogLevel level;
    std::string text;
};

// The debug log: to standard error and to a log file in the data folder, the file capped in
// size. An engine singleton; every function is safe to call before any set-up, and a file that
// cannot be written never stops the game (the log goes on to the terminal).
class Log {
public:
    // The size past which the log file is moved aside and begun again, in bytes.
    static constexpr std::uintmax_t kDefaultFileCap = std::uintmax_t{2} << 20;
    // The environment variable that turns debug lines on (any value but empty or "0").
    static constexpr const char* kDebugVariable = "HIVEBREAK_LOG_DEBUG";

    // Writes a debug line: dropped unless debug lines are on (captures record it always).
    static void debug(std::string_view text);
    // Writes a plain message line.
    static void message(std::string_view text);
    // Writes a warning line.
    static void warning(std::string_view text);
    // Writes an error line.
    static void error(std::string_view text);
    // Writes a warning that comes every frame or every event (a spawn, a contact): a warning in
    // the file and the captures, but on the terminal only when messages are (--verbose), and
    // not flushed at once.
    static void chatter(std::string_view text);
    // Writes a line at the given level.
    static void write(LogLevel level, std::string_view text) { write(level, text, false); }

    // Also appends every later line to `file` (created with its folder); empty path closes it.
    // A log left there by an earlier run becomes `<file>.1`; whenever the file would pass
    // `capBytes` (> 0) it moves there too and a new one begins, so the two together stay
    // under about twice the cap. Returns false when the file cannot be opened (the log then
    // goes on to stderr only). A later write that fails closes the file, logs one error and
    // sends every line to stderr from then on.
    static bool openFile(const std::filesystem::path& file, std::uintmax_t capBytes = kDefaultFileCap);
    // Turns the standard-error copy on or off (tests turn it off to keep output quiet).
    static void setEchoToStderr(bool on);
    // The lowest level that is echoed to standard error (the file and captures get all lines).
    static void setStderrLevel(LogLevel level);
    // Turns debug lines on or off for the terminal and the file; off at start.
    static void setDebugLines(bool on);
    // Turns debug lines on when the environment asks for them (kDebugVariable).
    static void readEnvironment();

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

private:
    // `chatter`: the line ranks as a message on the terminal and for flushing.
    static void write(LogLevel level, std::string_view text, bool chatter);
};

} // namespace engine
