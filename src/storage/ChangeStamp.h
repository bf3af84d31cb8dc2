#pragma once
// The change stamp of a data file: a counter that every committed write transaction advances,
// in the same transaction, and beside it the stamp at which each section of each dataset last
// changed. Two programs that write one file (the desktop and dorvo-cli) compare stamps to tell
// whether, and where, the other one wrote since they read.
//
// The stamps live in a small table of our own rather than in the file header's user_version or
// in the data tables: a table says what it holds, survives a copy of the file, is written under
// the same transaction as the data, and a program that does not know it simply ignores it.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace dorvo {

class Database;

inline constexpr const char* kStampTable = "dorvo_stamp";

// A section of a dataset: the table (the tax plan's tables count as one section, "税務2") and the
// dataset's key. A title of "*" stands for every dataset of the section (a table without a key),
// a section of "*" for the whole file (its tables were redefined).
struct SectionKey {
    std::string section;
    std::string title;
    std::int64_t seqNo = 0;
    auto operator<=>(const SectionKey&) const = default;
};

inline constexpr const char* kEverySection = "*";
inline constexpr const char* kEveryDataset = "*";

// The section a row of `table` belongs to.
std::string SectionOfTable(const std::string& table);

// The file's stamp: 0 for a file never written by a program that keeps stamps.
std::int64_t ReadFileStamp(Database& db);

// The sections that changed after `stamp`.
std::vector<SectionKey> SectionsChangedSince(Database& db, std::int64_t stamp);

// The sections of `changed` that `mine` touches too, a wildcard matching every key it covers.
std::vector<SectionKey> Overlap(const std::vector<SectionKey>& changed, const std::set<SectionKey>& mine);

// Advances the file's stamp and records it for each changed section (for every section when
// `everything`); returns the new stamp. Called by the commit of a write transaction.
std::int64_t AdvanceStamp(Database& db, const std::set<SectionKey>& changed, bool everything);

}  // namespace dorvo
