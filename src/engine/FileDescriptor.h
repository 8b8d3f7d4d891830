#pragma once
#include <cerrno>
#include <utility>

#include <unistd.h>

namespace engine {

// Owns one POSIX file descriptor and closes it on the way out; not copyable.
class FileDescriptor {
public:
    // Takes `fd` (a negative value: none, as ::open gives on failure).
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    // True while it holds a descriptor.
    bool valid() const { return fd_ >= 0; }
    // The descriptor, or a negative value.
    int get() const { return fd_; }
    // Closes now; 0, or the errno of a failed close (which can report a lost write).
    int close() {
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0 ? 0 : errno;
    }

private:
    int fd_;
};

} // namespace engine
