#pragma once
// The Japanese code page of the exchange files (CP932, Shift_JIS with its vendor extensions),
// converted through the C library's iconv.
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace dorvo {

// A character of the text that CP932 has no code for.
class EncodingError : public std::runtime_error {
  public:
    explicit EncodingError(std::string character);
    const std::string& Character() const { return character_; }

  private:
    std::string character_;
};

// UTF-8 text as CP932 bytes; throws EncodingError naming the first character it cannot map.
std::string EncodeCp932(std::string_view utf8);

// CP932 bytes as UTF-8 text; nothing when the bytes are not valid CP932.
std::optional<std::string> DecodeCp932(std::string_view bytes);

// Whether the bytes are valid UTF-8.
bool IsValidUtf8(std::string_view bytes);

}  // namespace dorvo
