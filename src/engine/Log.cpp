#include "engine/Log.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "engine/Quoting.h"

namespace engine {
namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using FileHandle = std::unique_ptr<std::FILE, FileCloser>;

struct LogState {
    std::mutex mutex;
    FileHandle file;
    std::filesystem::path path;
    std::uintmax_t cap = Log::kDefaultFileCap;
    // Bytes in the current file, so the cap needs no call to the file system.
    std::uintmax_t fileBytes = 0;
    bool echo = true;
    bool debug = false;
    LogLevel stderrLevel = LogLevel::Message;
    Log::Capture* capture = nullptr;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Debug: return "debug: ";
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
    }
}

std::filesystem::path previousFile(const std::filesystem::path& file) {
    std::filesystem::path p = file;
    p += ".1";
    return p;
}

// Moves `file` to its previous name, replacing the one before; "" or why not.
std::string movePrevious(const std::filesystem::path& file) {
    if (std::rename(file.c_str(), previousFile(file).c_str()) == 0 || errno == ENOENT) return {};
    return std::strerror(errno);
}

// A fully buffered file: plain lines wait, warnings and errors are flushed at once.
FileHandle openFresh(const std::filesystem::path& file) {
    FileHandle f(std::fopen(file.c_str(), "w"));
    if (f) std::setvbuf(f.get(), nullptr, _IOFBF, 1 << 16);
    return f;
}

void echo(LogState& s, LogLevel level, std::string_view text, bool chatter = false) {
    // Debug lines that were asked for follow the messages to the terminal while no file takes
    // them; chatter goes with the messages.
    const LogLevel rank = (level == LogLevel::Debug && !s.file) || chatter ? LogLevel::Message : level;
    if (s.echo && rank >= s.stderrLevel) std::cerr << prefix(level) << text << '\n';
}

// Appends one line to the file; false, with errno, when the file would not take it.
bool appendLine(LogState& s, LogLevel level, std::string_view text, bool chatter = false) {
    const std::string_view head = prefix(level);
    const std::size_t size = head.size() + text.size() + 1;
    if (std::fwrite(head.data(), 1, head.size(), s.file.get()) != head.size() ||
        std::fwrite(text.data(), 1, text.size(), s.file.get()) != text.size() ||
        std::fputc('\n', s.file.get()) == EOF)
        return false;
    s.fileBytes += size;
    // A warning or an error goes to the disk at once, with every line before it.
    return level < LogLevel::Warning || chatter || std::fflush(s.file.get()) == 0;
}

// The file is past its cap: it becomes the previous file and a new one begins. When it cannot
// move, it is begun again in place, so the cap holds whatever happens.
bool rotate(LogState& s) {
    if (std::fclose(s.file.release()) != 0) return false; // its last lines did not reach the disk
    const std::string moved = movePrevious(s.path);
    s.file = openFresh(s.path);
    s.fileBytes = 0;
    if (!s.file) return false;
    if (!moved.empty())
        return appendLine(s, LogLevel::Warning,
                          "could not keep the log as " + previousFile(s.path).filename().string() + " (" + moved +
                              "); begun again");
    return true;
}

// Gives up on the file after a failed write and says so on the terminal; every line goes there
// now. Returns the error line for the captures.
std::string dropFile(LogState& s, int error) {
    if (error == 0) error = EIO;
    s.file.reset();
    s.stderrLevel = std::min(s.stderrLevel, LogLevel::Message);
    const std::string line = "cannot write the log file " + quote(s.path.string()) + " (" + std::strerror(error) +
                             "); logging to the terminal only";
    echo(s, LogLevel::Error, line);
    return line;
}

// What reaches the terminal and the file: each line of `text` escaped, so a name read from a
// file or typed by a player can neither break a line nor drive the terminal.
std::string shown(std::string_view text) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        out += printable(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return out;
        out += '\n';
        start = end + 1;
    }
}

} // namespace

void Log::debug(std::string_view text) { write(LogLevel::Debug, text); }
void Log::message(std::string_view text) { write(LogLevel::Message, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }
void Log::chatter(std::string_view text) { write(LogLevel::Warning, text, true); }

void Log::write(LogLevel level, std::string_view text, bool chatter) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.capture) s.capture->lines_.push_back({level, std::string(text)});
    if (level == LogLevel::Debug && !s.debug) return;
    const std::string safe = shown(text);
    text = safe;
    echo(s, level, text, chatter);
    if (s.file) {
        const std::uintmax_t size = std::strlen(prefix(level)) + text.size() + 1;
        errno = 0;
        bool ok = true;
        if (s.cap > 0 && s.fileBytes > 0 && s.fileBytes + size > s.cap) ok = rotate(s);
        if (ok) ok = appendLine(s, level, text, chatter);
        if (!ok) {
            std::string line = dropFile(s, errno);
            if (s.capture) s.capture->lines_.push_back({LogLevel::Error, std::move(line)});
        }
    }
}

bool Log::openFile(const std::filesystem::path& file, std::uintmax_t capBytes) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.file.reset();
    s.path = file;
    s.cap = capBytes;
    s.fileBytes = 0;
    if (file.empty()) return true;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // The last run's log is kept as the previous file; if it cannot move, it is begun again.
    movePrevious(file);
    s.file = openFresh(file);
    return s.file != nullptr;
}

void Log::setEchoToStderr(bool on) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = on;
}

void Log::setStderrLevel(LogLevel level) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

void Log::setDebugLines(bool on) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.debug = on;
}

void Log::readEnvironment() {
    const char* value = std::getenv(kDebugVariable);
    setDebugLines(value != nullptr && *value != '\0' && std::string_view(value) != "0");
}

Log::Capture::Capture() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    outer_ = s.capture;
    s.capture = this;
}

Log::Capture::~Capture() {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    s.capture = outer_;
    if (outer_) outer_->lines_.insert(outer_->lines_.end(), lines_.begin(), lines_.end());
}

bool Log::Capture::contains(std::string_view text, LogLevel level) const {
    return count(text, level) > 0;
}

int Log::Capture::count(std::string_view text, LogLevel level) const {
    int n = 0;
    for (const LogLine& l : lines_)
        if (l.level == level && l.text == text) ++n;
    return n;
}

bool Log::Capture::containsFragment(std::string_view fragment) const {
    for (const LogLine& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

} // namespace engine
