/*
 * Gives the journal windows the sample catalogue from the reference database. Each call opens that
 * database afresh through OnDatabase, does one read or write, and lets the connection close when
 * the call returns. A DbError thrown while opening or working becomes a Notice for the caller to
 * show, while any other exception passes through.
 */
#include "ui/journal/SampleLibrary.h"

#include "base/Prompter.h"
#include "storage/Database.h"
#include "storage/DbError.h"

namespace dorvo::ui {

namespace {

// The exception text becomes the body of an exclamation notice under the title FailureTitle builds
// for the samples.
Notice Failure(const std::exception& e) {
    return {e.what(), FailureTitle("仕訳サンプル"), NoticeIcon::Exclamation};
}

// Runs `work` on the reference database; a failure becomes the message to show.
template <typename Work>
std::optional<Notice> OnDatabase(const std::filesystem::path& path, OpenMode mode, Work work) {
    try {
        Database db = Database::Open(path, mode);
        return work(db);
    } catch (const DbError& e) {
        return Failure(e);
    }
}

}  // namespace

// When the read throws, samples is never assigned, so the caller gets an empty list alongside the
// notice.
std::vector<AccountSample> SampleLibrary::Read(std::optional<Notice>& problem) const {
    std::vector<AccountSample> samples;
    problem = OnDatabase(path_, OpenMode::ReadOnly, [&](Database& db) -> std::optional<Notice> {
        samples = ReadSamples(db);
        return std::nullopt;
    });
    return samples;
}

std::optional<Notice> SampleLibrary::Add(const AccountSample& sample) const {
    return OnDatabase(path_, OpenMode::ReadWrite, [&](Database& db) -> std::optional<Notice> {
        AddSample(db, sample);
        return std::nullopt;
    });
}

std::optional<Notice> SampleLibrary::Remove(const std::string& category, const std::string& title) const {
    return OnDatabase(path_, OpenMode::ReadWrite, [&](Database& db) -> std::optional<Notice> {
        DeleteSample(db, category, title);
        return std::nullopt;
    });
}

// Unlike the other calls, the notice the free function returns is passed on as it is, so its
// refusal reaches the caller the same way a database failure does.
std::optional<Notice> SampleLibrary::RegisterUserSample(const Slip& slip, const std::string& title) const {
    return OnDatabase(path_, OpenMode::ReadWrite,
                      [&](Database& db) { return dorvo::RegisterUserSample(db, slip, title); });
}

}  // namespace dorvo::ui
