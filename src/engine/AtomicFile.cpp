#include "engine/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

#include "engine/FileDescriptor.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

LoadError failure(const fs::path& file, std::string_view step, const fs::path& name, int error) {
    return LoadError{file.string(), "", std::string(step) + " " + name.filename().string() + ": " + std::strerror(error)};
}

// The whole of `bytes` into a fresh `temp`, on the disk when it returns.
Status<> writeTemporary(const fs::path& file, const fs::path& temp, std::string_view bytes) {
    // A temporary left by a write that was cut off is never the only copy of anything.
    if (::unlink(temp.c_str()) != 0 && errno != ENOENT) return failure(file, "remove", temp, errno);
    FileDescriptor fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (!fd.valid()) return failure(file, "create", temp, errno);
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return failure(file, "write", temp, written < 0 ? errno : EIO);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (::fsync(fd.get()) != 0) return failure(file, "flush", temp, errno);
    if (const int error = fd.close(); error != 0) return failure(file, "close", temp, error);
    return {};
}

} // namespace

fs::path AtomicFile::temporaryFor(const fs::path& file) {
    fs::path temp = file;
    temp += ".tmp";
    return temp;
}

Status<> AtomicFile::write(const fs::path& file, std::string_view bytes) {
    if (file.empty() || !file.has_filename()) return LoadError{file.string(), "", "no file name to write to"};
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    const fs::path temp = temporaryFor(file);
    if (Status<> written = writeTemporary(file, temp, bytes); !written) {
        ::unlink(temp.c_str());
        return written;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return LoadError{file.string(), "", "rename " + temp.filename().string() + " to " +
                                                file.filename().string() + ": " + std::strerror(error)};
    }
    // The rename itself reaches the disk with the folder; where a folder cannot be synced, the
    // file is whole all the same.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    if (FileDescriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)); dir.valid())
        ::fsync(dir.get());
    return {};
}

} // namespace engine
