#pragma once
// A JSON list written to a stream an entry at a time, byte for byte as JsonText(list, 2) writes
// the whole list: "[]" when empty, else "[", each entry on lines of its own indented by two
// more spaces, "]". A long listing is then never held twice in memory, nor its numbers formatted
// twice.
#include <ostream>
#include <string>

#include "exchange/JsonText.h"

namespace dorvo::cli {

class JsonListWriter {
  public:
    explicit JsonListWriter(std::ostream& out) : out_(out) {}

    template <class Json>
    void Add(const Json& entry) {
        const std::string text = JsonText(entry, 2);
        std::string indented = count_++ == 0 ? "[\n  " : ",\n  ";
        indented.reserve(indented.size() + text.size() + text.size() / 8);
        // Line breaks in a JSON text only ever separate its tokens (a string's are escaped), so
        // each one starts a line of the entry.
        for (const char c : text) {
            indented += c;
            if (c == '\n')
                indented += "  ";
        }
        out_ << indented;
    }

    // Closes the list and ends its line.
    void Finish() { out_ << (count_ == 0 ? "[]" : "\n]") << "\n"; }

  private:
    std::ostream& out_;
    std::size_t count_ = 0;
};

}  // namespace dorvo::cli
