/*
 * Writes the bytes to <target>.tmp, forces them to disk with fsync, then renames the temporary
 * over the target, which replaces it in one step. On any failure the temporary is removed and the
 * same message is returned.
 */
#include "storage/ReplaceFile.h"

#include <fcntl.h>
#include <unistd.h>
#include <cstdio>

namespace dorvo {

std::optional<std::string> WriteFileReplacing(const std::filesystem::path& target, std::string_view bytes,
                                              mode_t mode) {
    const std::string failure = target.string() + ": ファイルを書き込めません。";
    std::filesystem::path temp = target;
    temp += ".tmp";
    // A temporary file left by an earlier failure would keep its own permissions: a new one is made.
    ::unlink(temp.c_str());
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd < 0)
        return failure;
    bool ok = true;
    std::size_t written = 0;
    // A write returning 0 or -1 ends the loop and counts as a failure.
    while (ok && written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        ok = n > 0;
        if (ok)
            written += static_cast<std::size_t>(n);
    }
    ok = ::fsync(fd) == 0 && ok;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        return failure;
    }
    return std::nullopt;
}

}  // namespace dorvo
