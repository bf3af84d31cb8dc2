// One libFuzzer program per fuzz target (DORVO_FUZZ_TARGET names it).
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

#include "FuzzTargets.h"

// The process id in the folder name keeps parallel fuzzing processes from sharing scratch files.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const auto scratch = std::filesystem::temp_directory_path() / ("dorvo-fuzz-" + std::to_string(::getpid()));
    dorvo::fuzz::Prepare(DORVO_FUZZ_REFERENCE_DB, scratch);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // DORVO_FUZZ_TARGET expands to the name of one target function.
    dorvo::fuzz::DORVO_FUZZ_TARGET(data, size);
    return 0;
}
