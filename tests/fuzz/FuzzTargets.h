#pragma once
// What the fuzzers feed arbitrary bytes to: the JSON import of company data, the validation of a
// data file, and the CSV import of a section. Each must return normally for any input: a refusal
// is an answer, a crash or an escaping exception is a fault. The seeded random tests and the
// libFuzzer programs share these.
#include <cstddef>
#include <cstdint>
#include <filesystem>

namespace dorvo::fuzz {

// The reference database the validation compares with, and a folder for its scratch files;
// both set once before the first input.
void Prepare(const std::filesystem::path& referenceDb, const std::filesystem::path& scratch);

void JsonImport(const std::uint8_t* data, std::size_t size);
void DataFileValidation(const std::uint8_t* data, std::size_t size);
void CsvImport(const std::uint8_t* data, std::size_t size);

}  // namespace dorvo::fuzz
