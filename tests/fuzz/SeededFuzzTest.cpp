// Seeded random inputs for the fuzz targets, run with every build (the libFuzzer programs run
// them far longer where clang is available): damaged JSON documents, damaged data files (bytes
// and whole pages) and random CSV files must be refused or read, never crash.
#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "FuzzTargets.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

const std::uint8_t* Bytes(const std::string& s) { return reinterpret_cast<const std::uint8_t*>(s.data()); }

// A copy of `text` with a few random changes: bytes replaced, a stretch removed or repeated.
std::string Mutated(const std::string& text, std::mt19937& random) {
    std::string out = text;
    const int changes = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < changes && !out.empty(); ++i) {
        const std::size_t at = random() % out.size();
        const std::size_t len = std::min<std::size_t>(1 + random() % 16, out.size() - at);
        switch (random() % 3) {
            case 0:
                for (std::size_t k = 0; k < len; ++k) out[at + k] = static_cast<char>(random());
                break;
            case 1:
                out.erase(at, len);
                break;
            default:
                out.insert(at, out.substr(at, len));
                break;
        }
    }
    return out;
}

class SeededFuzzTest : public ::testing::Test {
protected:
    void SetUp() override { fuzz::Prepare(DORVO_TEST_REFERENCE_DB, tmp_.Path() / "scratch"); }
    test::TempFolder tmp_;
    std::mt19937 random_{20261213};
};

TEST_F(SeededFuzzTest, DamagedJsonDocumentsAreRefusedOrImported) {
    const std::string sample = test::FileBytes(DORVO_TEST_SAMPLE);
    for (int i = 0; i < 3000; ++i) {
        const std::string doc = Mutated(sample, random_);
        fuzz::JsonImport(Bytes(doc), doc.size());
    }
}

TEST_F(SeededFuzzTest, DamagedDataFilesNeverBreakTheStartUpRead) {
    const std::string file = test::FileBytes(test::MakeSampleCompany(tmp_.Path()));
    constexpr std::size_t kPage = 4096;
    for (int i = 0; i < 600; ++i) {
        std::string damaged = file;
        if (i % 2 == 0) {
            damaged = Mutated(file, random_);
        } else {
            // A whole page (never the header page) overwritten with noise or zeros.
            const std::size_t page = 1 + random_() % (file.size() / kPage - 1);
            for (std::size_t k = 0; k < kPage && page * kPage + k < damaged.size(); ++k) {
                damaged[page * kPage + k] = i % 4 == 1 ? '\0' : static_cast<char>(random_());
            }
        }
        fuzz::DataFileValidation(Bytes(damaged), damaged.size());
    }
}

TEST_F(SeededFuzzTest, RandomCsvFilesAreReadOrRefused) {
    const std::string alphabet = "\",\r\n 0123456789-.,";
    const std::vector<std::string> words = {"完成工事高", "土木一式工事", "現金預金", "支払手形", "勘定科目", " 9", " 1", "申請"};
    for (int i = 0; i < 100000; ++i) {
        std::string text;
        const int pieces = static_cast<int>(random_() % 40);
        for (int p = 0; p < pieces; ++p) {
            if (random_() % 3 == 0) {
                text += words[random_() % words.size()];
            } else {
                text += alphabet[random_() % alphabet.size()];
            }
        }
        fuzz::CsvImport(Bytes(text), text.size());
    }
}

}  // namespace
}  // namespace dorvo
