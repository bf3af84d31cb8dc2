#pragma once
// An operation the user asked for that cannot be done as asked; the Notice says why in the
// system's own words. Nothing was changed.
#include <stdexcept>

#include "base/Notice.h"

namespace dorvo {

class Refusal : public std::runtime_error {
  public:
    explicit Refusal(Notice n) : std::runtime_error(n.text), notice(std::move(n)) {}
    Notice notice;
};

}  // namespace dorvo
