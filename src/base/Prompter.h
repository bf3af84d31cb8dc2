#pragma once
// How the core shows a message or asks a question: the desktop program answers with a message
// box, the command line prints, tests record.
#include <string>

#include "base/Notice.h"

namespace dorvo {

class Prompter {
public:
    virtual ~Prompter() = default;
    virtual void Show(const Notice& notice) = 0;
    // Yes / OK is true.
    virtual bool Confirm(const Notice& notice) = 0;
};

// The title of a failure message: the application title, a blank and the operation.
inline std::string FailureTitle(const std::string& operation) { return "Dorvo " + operation; }

}  // namespace dorvo
