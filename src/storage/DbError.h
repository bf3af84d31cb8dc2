#pragma once
#include <stdexcept>
#include <string>

namespace dorvo {

// A failure of the database engine or of a stored file, with its context (file, table, column).
class DbError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace dorvo
