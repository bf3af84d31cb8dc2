/*
 * Converts text between UTF-8 and CP932 with iconv, opening one descriptor per call. Each public
 * function opens a Converter for its direction, passes the whole input through Convert, and turns
 * a failure into its own result. EncodeCp932 throws an EncodingError holding the UTF-8 character
 * at the failing offset. DecodeCp932 returns nothing, and IsValidUtf8 runs a UTF-8 to UTF-8
 * conversion and reports whether it went through.
 */
#include "base/Cp932.h"

#include <cerrno>
#include <iconv.h>

namespace dorvo {
namespace {

// One iconv conversion descriptor for one call.
class Converter {
  public:
    // iconv_open reports failure as (iconv_t)-1, so a code-set pair the C library lacks throws
    // here and a Converter never holds an unopened descriptor.
    Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error(std::string("iconv cannot convert ") + from + " to " + to);
    }
    ~Converter() { iconv_close(cd_); }
    // Copying is deleted so the descriptor is closed once, by the destructor.
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of `in`; on failure returns false and leaves `failedAt` at the offset of the
    // input that could not be converted.
    bool Convert(std::string_view in, std::string& out, std::size_t& failedAt) {
        char* src = const_cast<char*>(in.data());
        std::size_t left = in.size();
        char buffer[4096];
        while (left > 0) {
            char* dst = buffer;
            std::size_t room = sizeof buffer;
            const std::size_t r = iconv(cd_, &src, &left, &dst, &room);
            out.append(buffer, static_cast<std::size_t>(dst - buffer));
            // E2BIG only means the 4096-byte buffer filled; its output is already appended, so the
            // loop goes on. Any other failure, such as an invalid or incomplete sequence, leaves
            // src at the byte where iconv stopped.
            if (r == static_cast<std::size_t>(-1) && errno != E2BIG) {
                failedAt = static_cast<std::size_t>(src - in.data());
                return false;
            }
        }
        char* dst = buffer;
        std::size_t room = sizeof buffer;
        // A call with no input writes out any pending shift state.
        iconv(cd_, nullptr, nullptr, &dst, &room);
        out.append(buffer, static_cast<std::size_t>(dst - buffer));
        return true;
    }

  private:
    iconv_t cd_;
};

// The length of the UTF-8 sequence starting with `lead`.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead & 0xE0) == 0xC0) return 2;
    if ((lead & 0xF0) == 0xE0) return 3;
    if ((lead & 0xF8) == 0xF0) return 4;
    return 1;
}

}  // namespace

EncodingError::EncodingError(std::string character)
    : std::runtime_error("「" + character + "」はShift_JIS(CP932)で書き出せません。"), character_(std::move(character)) {}

std::string EncodeCp932(std::string_view utf8) {
    Converter c("CP932", "UTF-8");
    std::string out;
    std::size_t at = 0;
    if (!c.Convert(utf8, out, at)) {
        // The error names the whole UTF-8 character, not just its lead byte; substr shortens it
        // when the input ends mid-sequence.
        const std::size_t n = at < utf8.size() ? SequenceLength(static_cast<unsigned char>(utf8[at])) : 0;
        throw EncodingError(std::string(utf8.substr(at, n)));
    }
    return out;
}

std::optional<std::string> DecodeCp932(std::string_view bytes) {
    Converter c("UTF-8", "CP932");
    std::string out;
    std::size_t at = 0;
    if (!c.Convert(bytes, out, at)) return std::nullopt;
    return out;
}

bool IsValidUtf8(std::string_view bytes) {
    try {
        Converter c("UTF-8", "UTF-8");
        std::string out;
        std::size_t at = 0;
        return c.Convert(bytes, out, at);
    } catch (const std::runtime_error&) {
        return false;
    }
}

}  // namespace dorvo
