/*
 * Copies files through temporary files and renames files without overwriting. CopyToTemporary
 * makes a 0600 file with mkstemp in the target's folder, and CopyInto fills it and syncs it to
 * disk. CopyFileOwnerOnly then renames it over the destination, so the destination holds either
 * the old content or the whole new copy. RenameNoReplace uses a no-replace rename or falls back to
 * a hard link. IsPlainFileName vets a name before it becomes part of a path.
 */
#include "storage/FileSafety.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "storage/DbError.h"

namespace dorvo {
namespace {

std::string ErrnoText() {
    // Must run right after the failing call, before another call changes errno.
    return std::strerror(errno);
}

// Writes the content of `from` into the open descriptor `out`, then syncs it.
void CopyInto(const std::filesystem::path& from, int out, const std::filesystem::path& outPath) {
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        throw DbError(from.string() + ": " + ErrnoText());
    char buf[1 << 16];
    for (;;) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            // Taken before close, which may change errno.
            const std::string err = ErrnoText();
            ::close(in);
            throw DbError(from.string() + ": " + err);
        }
        // A short write is resumed at the next unwritten byte.
        for (ssize_t done = 0; done < n;) {
            const ssize_t w = ::write(out, buf + done, static_cast<size_t>(n - done));
            if (w < 0) {
                if (errno == EINTR)
                    continue;
                const std::string err = ErrnoText();
                ::close(in);
                throw DbError(outPath.string() + ": " + err);
            }
            done += w;
        }
    }
    ::close(in);
    // The data is on disk before the caller renames the file into place.
    if (::fsync(out) != 0)
        throw DbError(outPath.string() + ": " + ErrnoText());
}

}  // namespace

bool IsPlainFileName(std::string_view name) {
    // The limit counts bytes, so a name of multi-byte characters reaches it sooner.
    if (name.empty() || name.size() > 200)
        return false;
    if (name == "." || name == ".." || name == "NoName" || name.back() == '.')
        return false;
    // Bytes of 0x80 and above pass, so multi-byte characters are allowed.
    for (unsigned char c : name) {
        if (c == '/' || c == '\\' || c < 0x20 || c == 0x7f)
            return false;
    }
    return true;
}

std::filesystem::path CopyToTemporary(const std::filesystem::path& from,
                                      const std::filesystem::path& folder) {
    std::string tmpl = (folder / ".dorvo-XXXXXX").string();
    // mkstemp replaces the six X's in place, which is why the string is passed writable.
    const int fd = ::mkstemp(tmpl.data());  // created 0600
    if (fd < 0)
        throw DbError(folder.string() + ": cannot create a temporary file: " + ErrnoText());
    try {
        CopyInto(from, fd, tmpl);
    } catch (...) {
        ::close(fd);
        ::unlink(tmpl.c_str());
        throw;
    }
    ::close(fd);
    return tmpl;
}

void CopyFileOwnerOnly(const std::filesystem::path& from, const std::filesystem::path& to) {
    // The temporary sits beside `to`, so the rename stays on one file system and replaces `to` in
    // one step.
    const auto tmp = CopyToTemporary(from, to.parent_path());
    if (::rename(tmp.c_str(), to.c_str()) != 0) {
        const std::string err = ErrnoText();
        ::unlink(tmp.c_str());
        throw DbError(to.string() + ": " + err);
    }
}

bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // The target exists, and `from` is left in place.
    if (errno == EEXIST)
        return false;
    if (errno != EINVAL && errno != ENOSYS)
        throw DbError(to.string() + ": " + ErrnoText());
    // File systems without the no-replace rename: a hard link fails when the target exists.
    if (::link(from.c_str(), to.c_str()) != 0) {
        if (errno == EEXIST)
            return false;
        throw DbError(to.string() + ": " + ErrnoText());
    }
    ::unlink(from.c_str());
    return true;
}

}  // namespace dorvo
