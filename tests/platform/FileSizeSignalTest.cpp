/*
 * Checks that a write past the process's file size limit fails with EFBIG instead of ending the
 * process by SIGXFSZ. The same write runs in two child processes, first without the guard and then
 * with it, and the child's exit code tells the parent what happened.
 */
#include "platform/FileSizeSignal.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "FileSizeLimit.h"

namespace {

namespace fs = std::filesystem;

// Writes 8 KB into a file under a 4 KB limit: 0 when the write stops at the limit with EFBIG.
int writePastTheLimit(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return 2;
    const std::string block(1024, 'x');
    ssize_t total = 0;
    for (int i = 0; i < 8; ++i) {
        const ssize_t n = ::write(fd, block.data(), block.size());
        if (n < 0) {
            // Saved before close, which may overwrite errno.
            const int error = errno;
            ::close(fd);
            // Four blocks of 1024 bytes fill the 4096 allowed, so the fifth write is the one that
            // must fail.
            return error == EFBIG && total == 4096 ? 0 : 3;
        }
        total += n;
    }
    ::close(fd);
    return 4; // the limit never held
}

TEST(FileSizeSignal, AWritePastTheLimitFailsInsteadOfKillingTheGame) {
    const fs::path file = fs::temp_directory_path() / ("hb-fsize-" + std::to_string(::getpid()));
    const hbtest::ChildEnd bare = hbtest::runUnderFileSizeLimit(4096, [&] { return writePastTheLimit(file); }, false);
    EXPECT_FALSE(bare.exited) << bare.describe();
    EXPECT_EQ(bare.signal, SIGXFSZ) << bare.describe();

    const hbtest::ChildEnd guarded = hbtest::runUnderFileSizeLimit(4096, [&] {
        // A code of its own tells a signal that is not ignored from a write that went wrong.
        if (!platform::FileSizeSignal::ignored()) return 5;
        return writePastTheLimit(file);
    });
    EXPECT_TRUE(guarded.exited && guarded.code == 0) << guarded.describe();
    std::error_code ec;
    // The file is truncated on opening, so this size comes from the guarded run alone.
    EXPECT_EQ(fs::file_size(file, ec), 4096u);
    fs::remove(file, ec);
}

} // namespace
