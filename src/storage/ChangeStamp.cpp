/*
 * Keeps the dorvo_stamp table: a counter row with an empty section, and one row per changed
 * section key recording the stamp of its last change. AdvanceStamp creates the table when needed,
 * raises the counter and writes every key with that same value. The readers give 0 or nothing when
 * the table is absent. Overlap matches another writer's changed keys against one's own, wildcards
 * included.
 */
#include "storage/ChangeStamp.h"

#include "storage/Database.h"

namespace dorvo {
namespace {

// The file-wide counter is the row with the empty section.
constexpr const char* kCreateStampTable =
    "CREATE TABLE IF NOT EXISTS \"dorvo_stamp\" (\"section\" TEXT NOT NULL, \"ﾀｲﾄﾙ\" TEXT NOT NULL, "
    "\"SeqNo\" INTEGER NOT NULL, \"stamp\" INTEGER NOT NULL, PRIMARY KEY (\"section\", \"ﾀｲﾄﾙ\", \"SeqNo\"))";

// {"*", …} covers everything. {"X", "*", 0} covers every dataset of X. Otherwise the sections,
// titles and SeqNo must all match.
bool Covers(const SectionKey& wide, const SectionKey& key) {
    if (wide.section == kEverySection)
        return true;
    return wide.section == key.section &&
           (wide.title == kEveryDataset || (wide.title == key.title && wide.seqNo == key.seqNo));
}

}  // namespace

std::string SectionOfTable(const std::string& table) {
    // Every table whose name starts with "税務2_" maps to the one section "税務2".
    return table.rfind("税務2_", 0) == 0 ? std::string("税務2") : table;
}

std::int64_t ReadFileStamp(Database& db) {
    if (!db.HasTable(kStampTable))
        return 0;
    auto st = db.Prepare("SELECT \"stamp\" FROM \"dorvo_stamp\" WHERE \"section\" = ''");
    // If the table exists but the counter row does not, the stamp is 0.
    return st.Step() ? ValueAsInteger(st.Column(0)) : 0;
}

std::vector<SectionKey> SectionsChangedSince(Database& db, std::int64_t stamp) {
    std::vector<SectionKey> out;
    if (!db.HasTable(kStampTable))
        return out;
    auto st = db.Prepare(
        "SELECT \"section\", \"ﾀｲﾄﾙ\", \"SeqNo\" FROM \"dorvo_stamp\" WHERE \"section\" <> '' AND \"stamp\" > ?1");
    st.Bind(1, stamp);
    while (st.Step())
        out.push_back({ValueAsText(st.Column(0)), ValueAsText(st.Column(1)), ValueAsInteger(st.Column(2))});
    return out;
}

std::vector<SectionKey> Overlap(const std::vector<SectionKey>& changed, const std::set<SectionKey>& mine) {
    std::vector<SectionKey> out;
    for (const auto& theirs : changed) {
        for (const auto& own : mine) {
            // Testing both directions lets a wildcard on either side match, and the break keeps
            // each changed key in the output at most once.
            if (Covers(theirs, own) || Covers(own, theirs)) {
                out.push_back(theirs);
                break;
            }
        }
    }
    return out;
}

std::int64_t AdvanceStamp(Database& db, const std::set<SectionKey>& changed, bool everything) {
    db.Exec(kCreateStampTable);
    // The table was created just above, so the read sees it; a stamp of 7 leads to every row below
    // being written with 8.
    const std::int64_t next = ReadFileStamp(db) + 1;
    auto put = db.Prepare(
        "INSERT INTO \"dorvo_stamp\" (\"section\", \"ﾀｲﾄﾙ\", \"SeqNo\", \"stamp\") VALUES (?1, ?2, ?3, ?4) "
        "ON CONFLICT (\"section\", \"ﾀｲﾄﾙ\", \"SeqNo\") DO UPDATE SET \"stamp\" = excluded.\"stamp\"");
    const auto record = [&](const SectionKey& key) {
        // Resetting lets one prepared statement be rebound and run again for each key.
        put.Reset();
        put.Bind(1, key.section).Bind(2, key.title).Bind(3, key.seqNo).Bind(4, next);
        put.Run();
    };
    // This is the counter row that ReadFileStamp reads.
    record({"", "", 0});
    if (everything)
        record({kEverySection, kEveryDataset, 0});
    for (const auto& key : changed)
        record(key);
    return next;
}

}  // namespace dorvo
