/*
 * Validates and performs the first save of a new company file. The name, the absence of a
 * same-named file and the typed fiscal year are checked before anything is written, and each
 * refusal is returned through Refuse. The rows are then keyed, prepared and written into
 * NoName.qzd, and only moved to the company's name by RenameNoReplace. The caller's record is
 * replaced by the prepared rows only after that rename succeeds.
 */
#include "dataset/NewFileSave.h"

#include "base/LenientNumber.h"
#include "dataset/DataMessages.h"
#include "dataset/DatasetTitle.h"
#include "dataset/Home.h"
#include "storage/FileSafety.h"

namespace dorvo {
namespace {

constexpr const char* kTitleNewSave = "新規データの保存";

// A refusal carries an exclamation notice under the new-save title and leaves saved false.
NewFileOutcome Refuse(const std::string& text, const std::string& status) {
    NewFileOutcome out;
    out.problem = {text, kTitleNewSave, NoticeIcon::Exclamation};
    out.statusText = status;
    return out;
}

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\u3000");
    if (first == std::string::npos)
        return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

// Slot k (counted from 0) is keyed to the real data k periods back: for year 5, slots 0, 1 and 2
// get (実データ, 5, 0), (実データ, 4, -1) and (実データ, 3, -2).
template <class Row>
void KeySlots(std::vector<Row>& rows, int year) {
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int back = static_cast<int>(k);
        rows[k].key.ﾀｲﾄﾙ = kRealDataTitle;
        rows[k].key.事業年度 = static_cast<std::int16_t>(year - back);
        rows[k].key.SeqNo = -back;
    }
}

}  // namespace

bool IsNewFiscalYear(double year) {
    return year >= 0 && year <= kHighestFiscalYear;
}

NewFileOutcome SaveNewFile(const std::filesystem::path& userDb, PeriodRecord& record,
                           const std::string& fiscalYearText, const SaveOptions& options,
                           const std::string& fileName) {
    if (record.company.会社名.empty())
        return Refuse("企業名を入力して下さい。", "企業名の入力がありません。");
    const std::string name = fileName.empty() ? record.company.会社名 : fileName;
    if (name.empty())
        return Refuse("企業名を入力して下さい。", "企業名の入力がありません。");
    if (!IsPlainFileName(name)) {
        const std::string text =
            "企業名「" + name +
            "」はファイル名にできません。「/"
            "」「\\」や制御文字を含まず、「.」で終わらない、200バイト以内の名前にして下さい。";
        return Refuse(text, text);
    }
    const auto target = userDb / (name + kDataFileExtension);
    // The existence check refuses early; the no-replace rename below still refuses a file that
    // appears in between.
    if (std::filesystem::exists(target)) {
        const std::string text = (userDb / name).string() + kDataFileExtension + "は既に登録済みです。";
        return Refuse(text, text);
    }
    const std::string year = Trim(fiscalYearText);
    if (year.empty())
        return Refuse("事業年度を入力して下さい。", "事業年度の入力がありません。");
    if (!IsNewFiscalYear(ParseLenient(year)))
        return Refuse(kFiscalYearRange, kFiscalYearRange);

    DatasetSelection sel;
    sel.DB = name;
    sel.DBpath = userDb;
    sel.NenDo = static_cast<std::int16_t>(ParseLenient(year));
    sel.SeqNo = 0;
    sel.worksSlots = static_cast<std::int16_t>(record.works.size());
    KeySlots(record.income, sel.NenDo);
    KeySlots(record.balance, sel.NenDo);
    KeySlots(record.works, sel.NenDo);
    const PeriodRecord rows = PrepareForSave(record, sel, options);
    {
        auto db = Database::Open(userDb / kNoNameFile, OpenMode::ReadWrite);
        WriteDataset(db, rows, sel, true, options, TableImages{});
    }
    if (!RenameNoReplace(userDb / kNoNameFile, target)) {
        const std::string text = (userDb / name).string() + kDataFileExtension + "は既に登録済みです。";
        return Refuse(text, text);
    }
    record = rows;
    NewFileOutcome out;
    out.saved = true;
    out.selection = sel;
    return out;
}

}  // namespace dorvo
