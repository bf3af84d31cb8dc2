/*
 * Reads one member of a zip file straight from its bytes. It finds the end-of-central-directory
 * record and walks the central directory until an entry's name matches. It then skips that
 * member's local header to reach the data. A stored member is returned as is; any other is
 * inflated with zlib as raw deflate into a buffer of the recorded uncompressed size.
 */
#include "support/ZipEntry.h"

#include <zlib.h>

#include <cstdint>

#include "support/TempFolder.h"

namespace dorvo::test {
namespace {

// Reads a little-endian value of the given byte count from the highest byte down: bytes 0x34 0x12
// give 0x1234. An offset past the end throws from string::at.
std::uint32_t Little(const std::string& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<unsigned char>(b.at(at + static_cast<std::size_t>(i)));
    return v;
}

std::optional<std::string> Inflate(const std::string& packed, std::size_t size) {
    std::string out(size, '\0');
    z_stream z{};
    // Negative window bits select raw deflate with no zlib header.
    if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
        return std::nullopt;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    z.avail_in = static_cast<uInt>(packed.size());
    z.next_out = reinterpret_cast<Bytef*>(out.data());
    z.avail_out = static_cast<uInt>(out.size());
    // A single call must reach Z_STREAM_END; if the data does not end within size bytes of output,
    // nothing is returned.
    const int done = inflate(&z, Z_FINISH);
    inflateEnd(&z);
    return done == Z_STREAM_END ? std::optional(out) : std::nullopt;
}

}  // namespace

// The central directory (found from its end record) gives every member's sizes and where its
// local header is; the data follows that header's name and extra field.
std::optional<std::string> ZipEntry(const std::filesystem::path& container, const std::string& name) {
    const std::string b = FileBytes(container);
    // The last occurrence of the signature is taken; the record is 22 bytes before any comment.
    const std::size_t end = b.rfind(std::string("PK\x05\x06", 4));
    if (end == std::string::npos || end + 22 > b.size())
        return std::nullopt;
    // The record holds the total entry count at offset 10 and the directory's start at offset 16.
    const std::uint32_t count = Little(b, end + 10, 2);
    std::size_t at = Little(b, end + 16, 4);
    // Each central header is 46 fixed bytes followed by a name, an extra field and a comment; the
    // loop also stops before a header would run past the file.
    for (std::uint32_t i = 0; i < count && at + 46 <= b.size(); ++i) {
        const std::uint32_t method = Little(b, at + 10, 2);
        const std::uint32_t packed = Little(b, at + 20, 4), size = Little(b, at + 24, 4);
        const std::uint32_t nameLength = Little(b, at + 28, 2);
        const std::uint32_t skip = Little(b, at + 30, 2) + Little(b, at + 32, 2);
        const std::size_t local = Little(b, at + 42, 4);
        // Both the bytes and the length must match, so a member name that only starts with name
        // does not count.
        if (b.compare(at + 46, nameLength, name) == 0 && nameLength == name.size()) {
            // The local header is 30 bytes plus its own name and extra lengths, which may differ
            // from the central ones, so they are read from it.
            const std::size_t data = local + 30 + Little(b, local + 26, 2) + Little(b, local + 28, 2);
            if (data + packed > b.size())
                return std::nullopt;
            const std::string bytes = b.substr(data, packed);
            // Method 0 means stored.
            return method == 0 ? std::optional(bytes) : Inflate(bytes, size);
        }
        at += 46 + nameLength + skip;
    }
    return std::nullopt;
}

}  // namespace dorvo::test
