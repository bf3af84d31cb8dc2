#pragma once
// Called before each step of a multi-table operation with the step's name; tests throw from it to
// show that a failure half-way leaves the file as it was.
#include <functional>
#include <string_view>

namespace dorvo {

using StepHook = std::function<void(std::string_view step)>;

inline void RunHook(const StepHook& hook, std::string_view step) {
    if (hook)
        hook(step);
}

}  // namespace dorvo
