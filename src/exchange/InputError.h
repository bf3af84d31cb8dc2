#pragma once
#include <stdexcept>

namespace dorvo {

// Input from outside that cannot be taken as it is: the message names the file, table, row and
// column.
class InputError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace dorvo
