#pragma once
// A message for the user, returned by the core as data; the GUI shows it in a message box and
// the command line prints it.
#include <string>
#include <utility>
#include <vector>

namespace dorvo {

enum class NoticeIcon { Information, Exclamation, Critical };

// The answers a question offers; the first of each pair is the one that goes on.
enum class NoticeButtons { YesNo, OkCancel };

struct Notice {
    Notice() = default;
    Notice(std::string text, std::string title, NoticeIcon icon = NoticeIcon::Exclamation,
           NoticeButtons buttons = NoticeButtons::YesNo)
        : text(std::move(text)), title(std::move(title)), icon(icon), buttons(buttons) {}

    std::string text;
    std::string title;
    NoticeIcon icon = NoticeIcon::Exclamation;
    NoticeButtons buttons = NoticeButtons::YesNo;
    std::vector<std::string> emphasised;  // parts of the text shown in red where the GUI can
    // A question's own captions for its answers, in the order yes, no, cancel (the standard ones
    // when empty).
    std::vector<std::string> captions;
};

}  // namespace dorvo
