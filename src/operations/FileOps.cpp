/*
 * Whole-file commands on the user's data folder, each returning an outcome that tells the caller
 * what to show and whether to reopen the file dialog. StartNewDataFile copies the reference
 * database to the NoName file and builds an empty record keyed as real data, with slot counts
 * taken from the period lengths; AbandonNewDataFile removes that copy. ImportDataFile copies the
 * source to a temporary file and checks it with IsSoundDataFile. It renames the copy over the
 * target only after the open-file checks and, when a file of that name exists, the user's consent.
 * SameFile keeps each command off the open file and the reference database.
 */
#include "operations/FileOps.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "dataset/DatasetTitle.h"
#include "dataset/FileUpgrade.h"
#include "dataset/Home.h"
#include "dataset/NewFileSave.h"
#include "dataset/PeriodSlots.h"
#include "operations/OperationTexts.h"
#include "storage/Database.h"
#include "storage/DbError.h"
#include "storage/FileSafety.h"

namespace dorvo {
namespace {

Notice Info(const std::string& text, const std::string& title) {
    return {text, title, NoticeIcon::Information};
}
Notice Warn(const std::string& text, const std::string& title) {
    return {text, title, NoticeIcon::Exclamation};
}

// Lowercases byte by byte; the cast to unsigned char keeps bytes above 0x7F from reaching tolower
// as negative values.
std::string Lower(std::string s) {
    for (char& c : s)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// When both paths exist, the filesystem decides identity, so two spellings of one file match. When
// either is missing, the absolute, normalised paths are compared without case, so "x/../A.qzd" and
// "a.qzd" in the same working folder match.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code ec;
    if (std::filesystem::exists(a, ec) && std::filesystem::exists(b, ec))
        return std::filesystem::equivalent(a, b, ec);
    return Lower(std::filesystem::absolute(a).lexically_normal().string()) ==
           Lower(std::filesystem::absolute(b).lexically_normal().string());
}

// A copy that is our data file: it opens, has tables, passes the validation and the engine's
// integrity check.
bool IsSoundDataFile(const std::filesystem::path& copy, const std::filesystem::path& referenceDb,
                     const StepHook& hook = {}) {
    try {
        const auto check = ValidateDataFile(copy, referenceDb, ReferenceUpgrade::Upgrade, hook);
        std::error_code ec;
        // Validation with ReferenceUpgrade::Upgrade may leave a backup beside the copy. It is
        // removed whether or not the copy passed, so a check leaves no extra file behind.
        if (!check.backup.empty())
            std::filesystem::remove(check.backup, ec);
        if (!check.valid)
            return false;
        // The integrity check runs read-only after validation. Its first row reads "ok" only when
        // the engine finds nothing wrong, and any DbError on the way counts as not sound.
        auto db = Database::Open(copy, OpenMode::ReadOnly);
        auto st = db.Prepare("PRAGMA integrity_check");
        return st.Step() && ValueAsText(st.Column(0)) == "ok";
    } catch (const DbError&) {
        return false;
    }
}

std::string NewFileNotice() {
    return "----- データファイルの新規作成 "
           "-----\n\n(ご注意下さい。)\n1.\t会社名を必ず入力して下さい。\n2.\t事業年度を必ず入力して下さい。";
}

}  // namespace

NewFileStart StartNewDataFile(const std::filesystem::path& userDb, const std::filesystem::path& referenceDb,
                              int listedFiles, const std::array<std::int16_t, 6>& periodMonths,
                              Prompter& prompter) {
    NewFileStart out;
    // kMaxDataFiles is 20, so with 20 files listed the command is refused before any prompt or
    // copy.
    if (listedFiles >= kMaxDataFiles) {
        out.refused = Warn(kFilesFull, kTitleNewData);
        return out;
    }
    Notice confirm = Info(NewFileNotice(), kTitleNewFileConfirm);
    confirm.buttons = NoticeButtons::OkCancel;
    confirm.emphasised = {"(ご注意下さい。)", "1.", "2.", "会社名", "事業年度"};
    if (!prompter.Confirm(confirm)) {
        out.cancelled = true;
        out.statusText = kNewFileCancelled;
        return out;
    }
    // The six lengths go into a vector for the slot-count helpers; the selection's balance slot
    // count keeps its default.
    const std::vector<int> lengths(periodMonths.begin(), periodMonths.end());
    out.selection.DB = "NoName";
    out.selection.DBpath = userDb;
    out.selection.worksSlots = static_cast<std::int16_t>(WorkSlotCountFromLengths(lengths));
    out.selection.incomeSlots = static_cast<std::int16_t>(IncomeStatementSlotCountFromLengths(lengths));
    // The reference database is copied before the record is built, so the caller has a NoName file
    // to save into; AbandonNewDataFile removes it if the user gives up.
    CopyFileOwnerOnly(referenceDb, userDb / kNoNameFile);

    PeriodRecord& r = out.record;
    // The works section gets at least one slot even when the lengths give zero.
    r.works.resize(static_cast<std::size_t>(std::max<int>(out.selection.worksSlots, 1)));
    r.income.resize(static_cast<std::size_t>(out.selection.incomeSlots));
    r.balance.resize(static_cast<std::size_t>(out.selection.balanceSlots));
    for (DatasetKey* key : {&r.company.key, &r.social.key, &r.header})
        key->ﾀｲﾄﾙ = kRealDataTitle;
    for (auto& row : r.income)
        row.key.ﾀｲﾄﾙ = kRealDataTitle;
    for (auto& row : r.balance)
        row.key.ﾀｲﾄﾙ = kRealDataTitle;
    for (std::size_t k = 0; k < r.works.size(); ++k) {
        r.works[k].key.ﾀｲﾄﾙ = kRealDataTitle;
        // Slot k takes the k-th period length, and slots past the sixth reuse the last one. The
        // length is also stored as the key's LockFlag, the column that holds the period's months
        // in 完工高.
        r.works[k].months = periodMonths[std::min<std::size_t>(k, periodMonths.size() - 1)];
        r.works[k].key.LockFlag = r.works[k].months;
    }
    r.company.決算月数 = periodMonths[0];
    return out;
}

void AbandonNewDataFile(const std::filesystem::path& userDb) {
    std::error_code ec;
    std::filesystem::remove(userDb / kNoNameFile, ec);
}

FileOutcome ImportDataFile(const std::filesystem::path& userDb, const std::filesystem::path& referenceDb,
                           const std::filesystem::path& source, const std::filesystem::path& openFile,
                           Prompter& prompter, const StepHook& hook) {
    FileOutcome out;
    const std::string name = source.stem().string();
    out.name = name;
    // A missing or non-regular source, or one whose stem is not a plain file name, is refused and
    // another choice is asked for.
    if (!std::filesystem::is_regular_file(source) || !IsPlainFileName(name)) {
        out.notice = Warn(kNotADorvoFile, kTitleImport);
        out.reopenDialog = true;
        return out;
    }
    const auto target = userDb / (name + kDataFileExtension);
    // Importing the open file onto itself is refused, and so is a source whose name would land on
    // the open file, since the rename would replace it.
    if (!openFile.empty() && SameFile(source, openFile)) {
        out.notice = Warn(kImportOntoOpenFile, kTitleImport);
        return out;
    }
    if (!openFile.empty() && SameFile(target, openFile)) {
        out.notice = Warn(kOpenFileOfSameNameBefore + name + kOpenFileOfSameNameAfter, kTitleImport);
        return out;
    }
    RunHook(hook, "copy");
    // The copy is taken and checked first, so a file that fails validation never touches the
    // target; drop removes the temporary copy on each early return.
    const auto copy = CopyToTemporary(source, userDb);
    const auto drop = [&] {
        std::error_code ec;
        std::filesystem::remove(copy, ec);
    };
    if (!IsSoundDataFile(copy, referenceDb, hook)) {
        drop();
        out.notice = Warn(kNotADorvoFile, kTitleImport);
        out.reopenDialog = true;
        return out;
    }
    // Declining the overwrite returns with done false and no notice.
    if (std::filesystem::exists(target) && !prompter.Confirm(Warn(name + kAskOverwrite, "Dorvo"))) {
        drop();
        return out;
    }
    RunHook(hook, "replace");
    std::error_code ec;
    std::filesystem::rename(copy, target, ec);  // replaces the old file in one step
    // If the rename fails, the temporary copy is removed and the error is thrown as a DbError
    // naming the target.
    if (ec) {
        drop();
        throw DbError(target.string() + ": " + ec.message());
    }
    out.done = true;
    out.notice = Info(name + kImported, kTitleImport);
    return out;
}

FileOutcome BackupDataFile(const std::filesystem::path& openFile, const std::filesystem::path& target,
                           const std::filesystem::path& referenceDb) {
    FileOutcome out;
    out.name = openFile.stem().string();
    // Backing the open file up onto itself only asks for another target, without a notice.
    if (SameFile(target, openFile)) {
        out.reopenDialog = true;
        return out;
    }
    if (SameFile(target, referenceDb)) {
        out.notice = Warn(kCannotWriteReference, kTitleBackup);
        out.reopenDialog = true;
        return out;
    }
    try {
        CopyFileOwnerOnly(openFile, target);
    } catch (const DbError& e) {
        // EROFS is the read-only filesystem error, shown as a write-protected disk; any other
        // DbError shows its own text.
        const std::string text = errno == EROFS ? "このデイスクはライトプロテクトされています。\n"
                                                  "ライトプロテクトを解除するか別のデイスクに変えて下さい。"
                                                : std::string("エラー発生 ") + e.what();
        out.notice = Warn(text, kTitleBackup);
        return out;
    }
    out.done = true;
    out.notice = Info(openFile.string() + "　を　" + target.string() + "に待避しました。", kTitleBackup);
    out.statusText = openFile.string() + "を" + target.string() + "に待避しました。";
    return out;
}

FileOutcome DeleteDataFile(const std::filesystem::path& file, const std::filesystem::path& referenceDb,
                           Prompter& prompter) {
    FileOutcome out;
    out.name = file.stem().string();
    // The NoName file and the reference database are refused before any prompt.
    if (file.filename() == kNoNameFile || SameFile(file, referenceDb)) {
        out.notice = Warn(file.filename().string() + "は削除できません。", kTitleDeleteFile);
        return out;
    }
    const std::string subject = "データファイル" + out.name;
    if (!prompter.Confirm(Warn(subject + "を削除しますか？", kTitleDeleteFile)))
        return out;
    // Two confirmations are needed; declining either returns with done false and no notice.
    if (!prompter.Confirm(Info(subject + "が削除されます。", kTitleDeleteFile)))
        return out;
    std::error_code ec;
    // remove returns false when nothing was there. That case and any filesystem error throw
    // DbError, the former worded "no such file".
    if (!std::filesystem::remove(file, ec) || ec)
        throw DbError(file.string() + ": " + (ec ? ec.message() : "no such file"));
    out.done = true;
    out.notice = Info(subject + "を削除しました。", kTitleDeleteFile);
    return out;
}

}  // namespace dorvo
