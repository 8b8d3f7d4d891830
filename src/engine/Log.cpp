#include "engine/Log.h"

#include <cstdio>
#include <iostream>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::ofstream file;
    bool echo = true;
    LogLevel stderrLevel = LogLevel::Message;
    Log::Capture* capture = nullptr;
};

LogState& state() {
    static LogState s;
    return s;
}

const char* prefix(LogLevel level) {
    switch (level) {
    case LogLevel::Warning: return "warning: ";
    case LogLevel::Error: return "error: ";
    default: return "";
    }
}

} // namespace

void Log::message(std::string_view text) { write(LogLevel::Message, text); }
void Log::warning(std::string_view text) { write(LogLevel::Warning, text); }
void Log::error(std::string_view text) { write(LogLevel::Error, text); }

void Log::write(LogLevel level, std::string_view text) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.echo && level >= s.stderrLevel) {
        std::cerr << prefix(level) << text << '\n';
    }
    if (s.file.is_open()) {
        s.file << prefix(level) << text << '\n';
        // Plain messages come several a frame and wait in the buffer; a warning or an error
        // goes to the disk at once, with every line before it.
        if (level != LogLevel::Message) s.file.flush();
    }
    if (s.capture) {
        s.capture->lines_.push_back({level, std::string(text)});
    }
}

bool Log::openFile(const std::filesystem::path& file) {
    LogState& s = state();
    std::lock_guard lock(s.mutex);
    if (s.file.is_open()) s.file.close();
    if (file.empty()) return true;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    s.file.open(file, std::ios::out | std::ios::trunc);
    return s.file.is_open();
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
