#pragma once
// A message for the user, returned by the core as data; the GUI shows it in a message box and
// the command line prints it.
#include <string>

namespace dorvo {

enum class NoticeIcon { Information, Exclamation, Critical };

struct Notice {
    std::string text;
    std::string title;
    NoticeIcon icon = NoticeIcon::Exclamation;
};

}  // namespace dorvo
