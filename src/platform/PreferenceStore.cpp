#include "platform/PreferenceStore.h"

#include <array>
#include <bit>
#include <cassert>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string_view>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/FileDescriptor.h"
#include "engine/Log.h"
#include "engine/Result.h"
#include "platform/DataFolder.h"

namespace platform {
namespace fs = std::filesystem;
namespace {

using StoredValue = std::variant<int, float, std::string>;
using StoredValues = std::map<std::string, StoredValue>;
// Error text for the log ("write preferences.txt.tmp: No space left on device"); ok when empty.
using IoStatus = engine::Status<std::string>;
using engine::FileDescriptor;

constexpr std::string_view kMagic = "hivebreak-preferences";
constexpr int kFormatVersion = 1;
constexpr std::string_view kChecksumTag = "crc32 ";
// Settings are a few kilobytes; anything this big is not ours.
constexpr std::size_t kMaxFileBytes = 16u << 20;

// The files of one store. Temporaries sit next to the real files so renames stay atomic.
struct StorePaths {
    explicit StorePaths(const fs::path& folder)
        : main(folder / "preferences.txt"), backup(withSuffix(".bak")), temp(withSuffix(".tmp")),
          backupTemp(withSuffix(".bak.tmp")) {}
    fs::path withSuffix(const char* suffix) const {
        fs::path p = main;
        p += suffix;
        return p;
    }
    fs::path main, backup, temp, backupTemp;
};

// ---- Checksum: CRC-32 (the zlib/PNG polynomial) ----------------------------------------------

constexpr std::array<std::uint32_t, 256> makeCrcTable() {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < 256; ++i) {
        std::uint32_t c = i;
        for (int bit = 0; bit < 8; ++bit) c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[i] = c;
    }
    return table;
}
constexpr std::array<std::uint32_t, 256> kCrcTable = makeCrcTable();

std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (unsigned char b : bytes) c = kCrcTable[(c ^ b) & 0xFFu] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// ---- Quoted fields ---------------------------------------------------------------------------

// Length of the well-formed UTF-8 sequence at text[i], or 0 if there is none.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;  // overlong
        if (lead == 0xED) high = 0x9F; // surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;  // overlong
        if (lead == 0xF4) high = 0x8F; // past U+10FFFF
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const auto b = static_cast<unsigned char>(text[i + k]);
        if (b < (k == 1 ? low : 0x80) || b > (k == 1 ? high : 0xBF)) return 0;
    }
    return length;
}

// Appends `raw` in double quotes. Printable ASCII and well-formed UTF-8 stay as they are, so
// the file reads well in an editor; every other byte becomes an escape, so no field ever
// contains a line break and any byte string survives.
void appendQuoted(std::string& out, std::string_view raw) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (std::size_t i = 0; i < raw.size();) {
        const auto b = static_cast<unsigned char>(raw[i]);
        switch (b) {
        case '"': out += "\\\""; ++i; continue;
        case '\\': out += "\\\\"; ++i; continue;
        case '\n': out += "\\n"; ++i; continue;
        case '\r': out += "\\r"; ++i; continue;
        case '\t': out += "\\t"; ++i; continue;
        default: break;
        }
        if (b >= 0x20 && b < 0x7F) {
            out += static_cast<char>(b);
            ++i;
            continue;
        }
        if (b >= 0x80) {
            if (const std::size_t n = utf8SequenceLength(raw, i); n > 0) {
                out.append(raw.substr(i, n));
                i += n;
                continue;
            }
        }
        out += "\\x";
        out += kHex[b >> 4];
        out += kHex[b & 0xFu];
        ++i;
    }
    out += '"';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads a quoted field off the front of `in` into `out`; false if it is malformed.
bool takeQuoted(std::string_view& in, std::string& out) {
    if (in.empty() || in.front() != '"') return false;
    out.clear();
    for (std::size_t i = 1; i < in.size();) {
        const char c = in[i];
        if (c == '"') {
            in.remove_prefix(i + 1);
            return true;
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
        if (c != '\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= in.size()) return false;
        switch (in[i + 1]) {
        case '"': out += '"'; break;
        case '\\': out += '\\'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'x': {
            if (i + 3 >= in.size()) return false;
            const int high = hexDigit(in[i + 2]), low = hexDigit(in[i + 3]);
            if (high < 0 || low < 0) return false;
            out += static_cast<char>(high * 16 + low);
            i += 2;
            break;
        }
        default: return false;
        }
        i += 2;
    }
    return false;
}

// ---- The file text ---------------------------------------------------------------------------
//   hivebreak-preferences 1
//   i "difficulty" 2
//   f "music volume" 0.8
//   s "pilot name" "Ada \"Ace\""
//   crc32 75d0b487
// Entries in key byte order; the checksum covers every byte before its line.

template <typename T>
void appendNumber(std::string& out, T value) {
    std::array<char, 48> buffer{};
    // Shortest form that reads back to the same value (floats included).
    const auto [end, ec] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    assert(ec == std::errc());
    out.append(buffer.data(), end);
}

std::string formatStoreText(const StoredValues& values) {
    std::string out(kMagic);
    out += ' ';
    appendNumber(out, kFormatVersion);
    out += '\n';
    for (const auto& [key, value] : values) {
        out += "ifs"[value.index()]; // in the order of StoredValue's alternatives
        out += ' ';
        appendQuoted(out, key);
        out += ' ';
        if (const int* i = std::get_if<int>(&value)) appendNumber(out, *i);
        else if (const float* f = std::get_if<float>(&value)) appendNumber(out, *f);
        else appendQuoted(out, std::get<std::string>(value));
        out += '\n';
    }
    std::array<char, 16> checksum{};
    std::snprintf(checksum.data(), checksum.size(), "%08x", static_cast<unsigned>(crc32(out)));
    out += kChecksumTag;
    out += checksum.data();
    out += '\n';
    return out;
}

// Parses all of `text` as a number of type T.
template <typename T>
bool parseNumber(std::string_view text, T& out) {
    if (text.empty()) return false;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

std::string lineProblem(std::size_t lineNumber, std::string_view what) {
    return "line " + std::to_string(lineNumber) + ": " + std::string(what);
}

// One entry line ("i \"key\" 3") into `values`; empty on success, else what is wrong.
std::string parseEntry(std::string_view line, std::size_t lineNumber, StoredValues& values) {
    if (line.size() < 2 || line[1] != ' ') return lineProblem(lineNumber, "malformed entry");
    const char type = line[0];
    std::string_view rest = line.substr(2);
    std::string key;
    if (!takeQuoted(rest, key) || rest.empty() || rest.front() != ' ')
        return lineProblem(lineNumber, "malformed key");
    rest.remove_prefix(1);
    StoredValue value;
    if (type == 'i') {
        int i = 0;
        if (!parseNumber(rest, i)) return lineProblem(lineNumber, "bad int value");
        value = i;
    } else if (type == 'f') {
        float f = 0.0f;
        if (!parseNumber(rest, f)) return lineProblem(lineNumber, "bad float value");
        value = f;
    } else if (type == 's') {
        std::string s;
        if (!takeQuoted(rest, s) || !rest.empty()) return lineProblem(lineNumber, "bad string value");
        value = std::move(s);
    } else {
        return lineProblem(lineNumber, "unknown entry type");
    }
    if (!values.emplace(std::move(key), std::move(value)).second)
        return lineProblem(lineNumber, "key appears twice");
    return {};
}

engine::Result<StoredValues, std::string> parseStoreText(std::string_view text) {
    using Problem = std::string;
    if (text.empty()) return Problem("the file is empty");
    if (text.back() != '\n') return Problem("cut short: the last line is unfinished");

    // The checksum line comes last and guards everything above it.
    const std::string_view lines = text.substr(0, text.size() - 1);
    const std::size_t lastBreak = lines.rfind('\n');
    const std::size_t bodySize = lastBreak == std::string_view::npos ? 0 : lastBreak + 1;
    const std::string_view body = text.substr(0, bodySize);
    std::string_view checksumLine = lines.substr(bodySize);
    if (!checksumLine.starts_with(kChecksumTag)) return Problem("cut short: no checksum line");
    checksumLine.remove_prefix(kChecksumTag.size());
    if (checksumLine.size() != 8) return Problem("checksum line is damaged");
    std::uint32_t stored = 0;
    for (char c : checksumLine) {
        const int digit = hexDigit(c);
        if (digit < 0) return Problem("checksum line is damaged");
        stored = stored * 16u + static_cast<std::uint32_t>(digit);
    }
    if (crc32(body) != stored) return Problem("checksum mismatch");

    std::size_t lineNumber = 1;
    std::string_view rest = body;
    const std::size_t headerEnd = rest.find('\n');
    if (headerEnd == std::string_view::npos) return Problem("no header line");
    std::string_view header = rest.substr(0, headerEnd);
    rest.remove_prefix(headerEnd + 1);
    if (!header.starts_with(kMagic) || header.size() <= kMagic.size() || header[kMagic.size()] != ' ')
        return Problem("not a preferences file");
    int version = 0;
    if (!parseNumber(header.substr(kMagic.size() + 1), version)) return Problem("bad format version");
    if (version != kFormatVersion)
        return Problem("format version " + std::to_string(version) + " is not one this build reads");

    StoredValues values;
    while (!rest.empty()) {
        ++lineNumber;
        const std::size_t end = rest.find('\n'); // the body always ends in a line break
        if (std::string problem = parseEntry(rest.substr(0, end), lineNumber, values); !problem.empty())
            return problem;
        rest.remove_prefix(end + 1);
    }
    return values;
}

// ---- POSIX file helpers ----------------------------------------------------------------------

std::string failure(std::string_view step, const fs::path& file, int error) {
    return std::string(step) + " " + file.filename().string() + ": " + std::strerror(error);
}

IoStatus removeIfPresent(const fs::path& file) {
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return {};
    return failure("remove", file, errno);
}

// Best-effort clean-up after a failure that has already been reported.
void discard(const fs::path& file) { ::unlink(file.c_str()); }

IoStatus writeAll(int fd, std::string_view bytes, const fs::path& file) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return failure("write", file, errno);
        }
        if (written == 0) return failure("write", file, EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return {};
}

// Writes `bytes` as a fresh file and has them on disk before returning.
IoStatus writeNewFileDurably(const fs::path& file, std::string_view bytes) {
    if (IoStatus removed = removeIfPresent(file); !removed) return removed;
    FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600));
    if (!fd.valid()) return failure("create", file, errno);
    if (IoStatus written = writeAll(fd.get(), bytes, file); !written) return written;
    if (::fsync(fd.get()) != 0) return failure("flush", file, errno);
    if (const int error = fd.close(); error != 0) return failure("close", file, error);
    return {};
}

// All of `file`, or the errno that stopped the read (ENOENT if missing, EFBIG if huge).
engine::Result<std::string, int> readWholeFile(const fs::path& file) {
    FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC));
    if (!fd.valid()) return errno;
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0) return errno;
    if (S_ISDIR(info.st_mode)) return EISDIR;
    if (static_cast<std::uintmax_t>(info.st_size) > kMaxFileBytes) return EFBIG;
    std::string text;
    std::array<char, 16384> buffer{};
    for (;;) {
        const ssize_t got = ::read(fd.get(), buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        if (got == 0) break;
        text.append(buffer.data(), static_cast<std::size_t>(got));
        if (text.size() > kMaxFileBytes) return EFBIG;
    }
    return text;
}

IoStatus renameFile(const fs::path& from, const fs::path& to) {
    if (::rename(from.c_str(), to.c_str()) == 0) return {};
    return "rename " + from.filename().string() + " to " + to.filename().string() + ": " +
           std::strerror(errno);
}

// Makes a finished rename survive a power cut.
IoStatus syncFolder(const fs::path& folder) {
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!fd.valid()) return failure("open folder", folder, errno);
    // Some file systems cannot sync a folder at all; nothing more can be done there.
    if (::fsync(fd.get()) != 0 && errno != EINVAL) return failure("flush folder", folder, errno);
    return {};
}

// Turns the current main file into the backup without ever leaving the folder with no backup:
// a hard link (or, where there are none, a copy) under a temporary name, renamed over the old.
IoStatus keepBackup(const StorePaths& paths) {
    if (IoStatus removed = removeIfPresent(paths.backupTemp); !removed) return removed;
    if (::link(paths.main.c_str(), paths.backupTemp.c_str()) != 0) {
        if (errno == ENOENT) return {}; // no main file: the backup we have is the best there is
        // FAT sticks and some network shares have no hard links.
        auto bytes = readWholeFile(paths.main);
        if (!bytes) return bytes.error() == ENOENT ? IoStatus{} : failure("read", paths.main, bytes.error());
        if (IoStatus copied = writeNewFileDurably(paths.backupTemp, *bytes); !copied) {
            discard(paths.backupTemp);
            return copied;
        }
    }
    if (IoStatus renamed = renameFile(paths.backupTemp, paths.backup); !renamed) {
        discard(paths.backupTemp);
        return renamed;
    }
    return {};
}

// Renames a damaged file to "<name>.corrupt-<UTC time>[-n]" so nothing ever overwrites it.
engine::Result<fs::path, std::string> moveAside(const fs::path& file) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    std::array<char, 32> stamp{};
    if (::gmtime_r(&now, &utc) == nullptr ||
        std::strftime(stamp.data(), stamp.size(), "%Y%m%d-%H%M%S", &utc) == 0) {
        std::snprintf(stamp.data(), stamp.size(), "%lld", static_cast<long long>(now));
    }
    for (int n = 1; n <= 1000; ++n) {
        fs::path target = file;
        // Appended piece by piece: GCC 12 at -O3 takes "-" + string for an overlap.
        target += ".corrupt-";
        target += stamp.data();
        if (n > 1) {
            target += "-";
            target += std::to_string(n);
        }
        struct stat info {};
        if (::lstat(target.c_str(), &info) == 0) continue;
        if (errno != ENOENT) return failure("check", target, errno);
        if (IoStatus renamed = renameFile(file, target); !renamed) return std::string(renamed.error());
        return target;
    }
    return std::string("no free name to move it to");
}

// ---- Loading ---------------------------------------------------------------------------------

enum class FileState { Good, Missing, Damaged, Unreadable };

struct StoreFile {
    FileState state = FileState::Missing;
    StoredValues values;
    std::string problem;
};

StoreFile readStoreFile(const fs::path& file) {
    auto bytes = readWholeFile(file);
    if (!bytes) {
        const int error = bytes.error();
        if (error == ENOENT) return {FileState::Missing, {}, {}};
        if (error == EFBIG) return {FileState::Damaged, {}, "far too large"};
        return {FileState::Unreadable, {}, std::strerror(error)};
    }
    auto parsed = parseStoreText(*bytes);
    if (!parsed) return {FileState::Damaged, {}, parsed.error()};
    return {FileState::Good, std::move(parsed.value()), {}};
}

// Logs a bad file and moves a damaged one out of the way.
void reportBadFile(const fs::path& file, const StoreFile& loaded) {
    if (loaded.state == FileState::Unreadable) {
        engine::Log::error("cannot read " + file.string() + ": " + loaded.problem);
        return;
    }
    auto moved = moveAside(file);
    if (moved) {
        engine::Log::warning(file.string() + " is damaged (" + loaded.problem + "); moved it aside as " +
                             moved->filename().string());
    } else {
        engine::Log::error(file.string() + " is damaged (" + loaded.problem +
                           ") and could not be moved aside: " + moved.error());
    }
}

bool sameValue(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    // Bitwise, so -0 replaces 0 and a NaN counts as set.
    if (const float* fa = std::get_if<float>(&a))
        return std::bit_cast<std::uint32_t>(*fa) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    return a == b;
}

template <typename T>
const T* findAs(const StoredValues& values, const std::string& key) {
    const auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// The explicit singleton's only state.
struct InstalledStore {
    PreferenceStore* store = nullptr;
    bool warnedAboutFallback = false;
};

InstalledStore& installedStore() {
    static InstalledStore installed;
    return installed;
}

} // namespace

// ---- PreferenceStore -------------------------------------------------------------------------

PreferenceStore::PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::inMemoryCopy() const {
    auto copy = std::make_unique<PreferenceStore>();
    copy->values_ = values_;
    return copy;
}

PreferenceStore::PreferenceStore(fs::path folder) : folder_(std::move(folder)), persistent_(true) {
    load();
}

void PreferenceStore::load() {
    const StorePaths paths(folder_);
    // Left by a save that was cut off; they never hold the only good copy.
    discard(paths.temp);
    discard(paths.backupTemp);

    StoreFile main = readStoreFile(paths.main);
    if (main.state == FileState::Good) {
        values_ = std::move(main.values);
        mainIsGood_ = true;
        return;
    }
    if (main.state != FileState::Missing) reportBadFile(paths.main, main);

    // A missing main file with a backup beside it means a recovery that was never saved again.
    StoreFile backup = readStoreFile(paths.backup);
    if (backup.state == FileState::Good) {
        values_ = std::move(backup.values);
        dirty_ = true; // so the next save puts a main file back
        engine::Log::warning("restored preferences from " + paths.backup.string());
        return;
    }
    if (backup.state != FileState::Missing) reportBadFile(paths.backup, backup);
    if (main.state != FileState::Missing || backup.state != FileState::Missing)
        engine::Log::error("no good preferences in " + folder_.string() + "; starting with defaults");
}

int PreferenceStore::getInt(const std::string& key, int defaultValue) const {
    const int* value = findAs<int>(values_, key);
    return value ? *value : defaultValue;
}

float PreferenceStore::getFloat(const std::string& key, float defaultValue) const {
    const float* value = findAs<float>(values_, key);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::getString(const std::string& key, std::string defaultValue) const {
    const std::string* value = findAs<std::string>(values_, key);
    return value ? *value : defaultValue;
}

void PreferenceStore::setInt(const std::string& key, int value) { set(key, value); }
void PreferenceStore::setFloat(const std::string& key, float value) { set(key, value); }
void PreferenceStore::setString(const std::string& key, std::string value) { set(key, std::move(value)); }

void PreferenceStore::set(const std::string& key, Value value) {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(key, std::move(value));
        dirty_ = true;
    } else if (!sameValue(it->second, value)) {
        it->second = std::move(value);
        dirty_ = true;
    }
}

bool PreferenceStore::hasKey(const std::string& key) const { return values_.contains(key); }

void PreferenceStore::deleteKey(const std::string& key) {
    if (values_.erase(key) > 0) dirty_ = true;
}

void PreferenceStore::deleteAll() {
    if (values_.empty()) return;
    values_.clear();
    dirty_ = true;
}

std::vector<std::string> PreferenceStore::keys() const {
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& entry : values_) out.push_back(entry.first);
    return out;
}

bool PreferenceStore::save() {
    if (!persistent_ || !dirty_) return true;
    const StorePaths paths(folder_);
    const auto fail = [&](const std::string& reason) {
        engine::Log::error("could not save preferences to " + paths.main.string() + ": " + reason);
        return false;
    };

    if (auto made = DataFolder::ensureExists(folder_); !made) return fail(made.error().describe());
    if (IoStatus written = writeNewFileDurably(paths.temp, formatStoreText(values_)); !written) {
        discard(paths.temp);
        return fail(written.error());
    }
    // Only a file this store read or wrote is known to be good enough to keep as the backup.
    if (mainIsGood_) {
        if (IoStatus kept = keepBackup(paths); !kept)
            engine::Log::warning("could not refresh " + paths.backup.string() + " (" + kept.error() +
                                 "); keeping the older backup");
    }
    if (IoStatus renamed = renameFile(paths.temp, paths.main); !renamed) {
        discard(paths.temp);
        return fail(renamed.error());
    }
    dirty_ = false;
    mainIsGood_ = true;
    if (IoStatus synced = syncFolder(folder_); !synced)
        engine::Log::warning("saved " + paths.main.string() + " but " + synced.error() +
                             "; it may not survive a power cut");
    return true;
}

// ---- The installed instance ------------------------------------------------------------------

PreferenceStore& PreferenceStore::instance() {
    InstalledStore& installed = installedStore();
    if (installed.store) return *installed.store;
    static PreferenceStore fallback;
    if (!installed.warnedAboutFallback) {
        installed.warnedAboutFallback = true;
        engine::Log::warning("no preference store installed; settings are kept in memory only");
    }
    return fallback;
}

PreferenceStore::Installation::Installation(std::unique_ptr<PreferenceStore> store)
    : store_(std::move(store)), previous_(installedStore().store) {
    assert(store_ && "install a store, not nothing");
    if (!store_) store_ = std::make_unique<PreferenceStore>();
    installedStore().store = store_.get();
}

PreferenceStore::Installation::~Installation() {
    assert(installedStore().store == store_.get() && "installations end in reverse order");
    installedStore().store = previous_;
}

} // namespace platform
