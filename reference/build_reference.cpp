// Builds the reference database Dorvo.qzd from the text sources of this folder.
// Usage: dorvo-refbuild SOURCE_FOLDER OUTPUT_FILE
#include <filesystem>
#include <iostream>

#include "storage/ReferenceBuild.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: dorvo-refbuild SOURCE_FOLDER OUTPUT_FILE\n";
        return 2;
    }
    try {
        dorvo::BuildReferenceDatabase(std::filesystem::absolute(argv[1]), std::filesystem::absolute(argv[2]));
    } catch (const std::exception& e) {
        std::cerr << "dorvo-refbuild: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
