/*
 * Loads one dataset, either the real data or a simulation of one period, from a data file in two
 * stages. ReadImages keeps the stored rows of the tables the dataset touches. FillRecord turns
 * them into a PeriodRecord whose slot 0 is the selected period and whose later slots hold earlier
 * periods. Slot counts are computed from the real-data period lengths before either stage.
 * LoadCause trims the work: Review skips the stamp, the authority names, the journal and the
 * real-data tax plans, and Other skips the link amounts.
 */
#include "dataset/DatasetLoader.h"

#include <strings.h>

#include <algorithm>

#include "dataset/DatasetTitle.h"
#include "dataset/JournalRows.h"
#include "dataset/SectionRows.h"
#include "dataset/TaxPlanRows.h"
#include "dataset/WorkTypeRows.h"
#include "storage/ChangeStamp.h"
#include "storage/TableRows.h"

namespace dorvo {
namespace {

std::string TitleOf(const RowValues& row) {
    const Value* v = FindValue(row, "ﾀｲﾄﾙ");
    return v ? ValueAsText(*v) : "";
}

std::int64_t SeqNoOf(const RowValues& row) {
    const Value* v = FindValue(row, "SeqNo");
    return v ? ValueAsInteger(*v) : 0;
}

// strcasecmp compares without regard to letter case; company titles and period-length rows are
// matched this way, the other tables exactly.
bool SameTitleIgnoringCase(const std::string& a, const std::string& b) {
    return ::strcasecmp(a.c_str(), b.c_str()) == 0;
}

// The LoadError text starts with the data file's path.
void Require(bool ok, const DatasetSelection& sel, const std::string& what) {
    if (!ok)
        throw LoadError(sel.FilePath().string() + ": " + what);
}

// 完工高 rows of the selected period's window that concern it: its own rows, the earlier-period
// rows of its simulations and the real data.
bool InWorksWindow(const RowValues& row, const DatasetSelection& sel) {
    const std::int64_t seq = SeqNoOf(row);
    // Keeps SeqNo values from SeqNo - worksSlots + 1 up to SeqNo: with SeqNo 5 and worksSlots 3,
    // rows 3, 4 and 5.
    if (seq <= sel.SeqNo - sel.worksSlots || seq > sel.SeqNo)
        return false;
    const std::string title = TitleOf(row);
    // Rows of the selected SeqNo pass under any title; earlier rows pass only with "(SeqNo)" in
    // the title, e.g. "(5)", or as the real data.
    return seq == sel.SeqNo || title.find("(" + std::to_string(sel.SeqNo) + ")") != std::string::npos ||
           title == kRealDataTitle;
}

template <class Row>
const Row* FindByKey(const std::vector<Row>& rows, const std::string& title, int seqNo) {
    for (const auto& r : rows) {
        if (r.key.ﾀｲﾄﾙ == title && r.key.SeqNo == seqNo)
            return &r;
    }
    return nullptr;
}

const CompanyInfoRow* FindCompany(const std::vector<CompanyInfoRow>& rows, const std::string& title,
                                  int seqNo) {
    for (const auto& r : rows) {
        if (SameTitleIgnoringCase(r.key.ﾀｲﾄﾙ, title) && r.key.SeqNo == seqNo)
            return &r;
    }
    return nullptr;
}

// Earlier slot k: the dataset's own earlier-period row, else the real data's, else an empty
// row; the latter two get the earlier-period key, so a save adds the dataset's own row.
template <class Row>
Row EarlierSlot(const std::vector<Row>& rows, const DatasetSelection& sel, int k, const std::string& label,
                bool relabel) {
    const std::string earlier = sel.EarlierTitle();
    // k counts back from the selected period: k 2 is SeqNo - 1, and with NenDo 17 and k 3 the slot
    // gets 事業年度 15.
    const int seq = sel.SeqNo - k + 1;
    if (const Row* own = FindByKey(rows, earlier, seq))
        return *own;
    Row slot;
    if (const Row* real = FindByKey(rows, kRealDataTitle, seq))
        slot = *real;
    slot.key.ﾀｲﾄﾙ = earlier;
    slot.key.事業年度 = static_cast<std::int16_t>(sel.NenDo - k + 1);
    slot.key.SeqNo = seq;
    // relabel puts the dataset's own label on a borrowed or empty row; a found own row keeps its
    // stored label.
    if (relabel)
        slot.key.データラベル = label;
    return slot;
}

template <class Row>
Row SlotOne(const std::vector<Row>& rows, const std::string& title, const DatasetSelection& sel) {
    if (const Row* r = FindByKey(rows, title, sel.SeqNo))
        return *r;
    // A missing row becomes a default row keyed to the title, NenDo and SeqNo, so the slot carries
    // the dataset's key either way.
    Row empty;
    empty.key.ﾀｲﾄﾙ = title;
    empty.key.事業年度 = sel.NenDo;
    empty.key.SeqNo = sel.SeqNo;
    return empty;
}

// The dataset's own plan and its variants, each also kept in the images as stored. A variant
// that is not stored takes the plan of the dataset under its own title, so that a save of it
// never overwrites the dataset's plan.
void LoadTaxPlans(Database& db, const DatasetSelection& sel, PeriodRecord& rec, TableImages& img) {
    const std::string title = sel.Title();
    if (auto plan = ReadTaxPlan(db, title, sel.SeqNo)) {
        rec.taxPlan = *plan;
        img.taxPlans[title] = *plan;
    }
    // Simulations have three variants and the real data has one manual variant; only manual
    // variants have checklists.
    std::vector<std::pair<std::string, bool>> variants;  // title, manual
    if (sel.IsSimulation()) {
        variants = {{TaxVariantTitle(title, TaxVariant::LinkedAuto), false},
                    {TaxVariantTitle(title, TaxVariant::LinkedManual), true},
                    {TaxVariantTitle(title, TaxVariant::UnlinkedManual), true}};
    } else {
        variants = {{RealDataManualTaxTitle(), true}};
    }
    for (const auto& [variant, manual] : variants) {
        if (const auto plan = ReadTaxPlan(db, variant, sel.SeqNo)) {
            rec.taxVariants[variant] = *plan;
            img.taxPlans[variant] = *plan;
        } else {
            // Copies rec.taxPlan as set above, or a default plan when the dataset has none stored;
            // only the record gets this copy, not the images.
            TaxPlan copy = rec.taxPlan;
            KeyTaxPlan(copy, variant, sel.NenDo, sel.SeqNo);
            rec.taxVariants[variant] = copy;
        }
        if (manual) {
            if (const auto checklist = ReadTaxChecklist(db, variant, sel.SeqNo)) {
                rec.taxChecklists[variant] = *checklist;
                img.taxChecklists[variant] = *checklist;
            }
        }
    }
}

// The rows of `table`, or those read ahead of the load.
const std::vector<RowValues>& RowsOf(Database& db, const char* table, const std::vector<RowValues>* ahead,
                                     std::vector<RowValues>& read) {
    // The result refers either to `ahead` or to `read`, so a second call overwrites what the first
    // one returned; each use must finish before the next call.
    if (ahead)
        return *ahead;
    read = ReadRows(db, table);
    return read;
}

void TakeLinkAmounts(PeriodRecord& rec) {
    // front() needs at least one income row and one balance row, and FillRecord fills slot 0 of
    // both before calling this.
    IncomeStatementRow& is = rec.income.front();
    BalanceSheetRow& bs = rec.balance.front();
    LinkAmounts& link = rec.link;
    link.journalTax = is.仕訳税;
    link.debtForgiveness = is.債務免除益;
    link.journalOtherCurrentLiabilities = bs.仕訳_その他流動負債;
    link.journalUnpaidTax = bs.仕訳_未払法人税;
    link.linkedUnpaidTax = bs.未払法人税等;
    // This adds into the slot-0 balance row, so it runs once per loaded record; `taken` marks that
    // it has run.
    bs.その他流動負債 += bs.仕訳_その他流動負債;
    link.currentAssetBase = bs.連動_流動資産 != 0 ? bs.連動_流動資産 : bs.その他流動資産;
    link.taken = true;
}

}  // namespace

std::vector<PeriodLength> ReadPeriodLengths(Database& db) {
    // Three columns of the widest table: read for every file of the catalogue.
    return PeriodLengthsOf(ReadRows(db, "完工高", {"ﾀｲﾄﾙ", "SeqNo", "LockFlag"}));
}

std::vector<PeriodLength> PeriodLengthsOf(const std::vector<RowValues>& works) {
    std::vector<PeriodLength> lengths;
    for (const auto& row : works) {
        // Only real-data rows give lengths; a row without LockFlag is given PeriodMonths(0).
        if (!SameTitleIgnoringCase(TitleOf(row), kRealDataTitle))
            continue;
        const Value* lock = FindValue(row, "LockFlag");
        lengths.push_back({static_cast<int>(SeqNoOf(row)),
                           PeriodMonths(lock ? static_cast<int>(ValueAsInteger(*lock)) : 0)});
    }
    std::stable_sort(lengths.begin(), lengths.end(),
                     [](const PeriodLength& a, const PeriodLength& b) { return a.seqNo < b.seqNo; });
    return lengths;
}

void ComputeSlotCounts(Database& db, DatasetSelection& selection) {
    ComputeSlotCounts(ReadPeriodLengths(db), selection);
}

void ComputeSlotCounts(const std::vector<PeriodLength>& lengths, DatasetSelection& selection) {
    selection.worksSlots = static_cast<std::int16_t>(WorkSlotCount(lengths, selection.SeqNo));
    selection.staffSlots = kStatementSlots;
    selection.incomeSlots = kStatementSlots;
    selection.balanceSlots = kStatementSlots;
}

TableImages ReadImages(Database& db, const DatasetSelection& sel, LoadCause cause, const RowsAhead* ahead) {
    TableImages img;
    std::vector<RowValues> read;
    // The caller may read company and works rows ahead; otherwise both go through the shared
    // `read` buffer, which the second RowsOf call refills once the company loop is done.
    for (const auto& row : RowsOf(db, "企業情報", ahead ? &ahead->company : nullptr, read))
        img.company.push_back(CompanyInfoFromValues(row));
    // Each Require throws LoadError, so any missing table content aborts the whole load instead of
    // leaving an empty slot.
    Require(!img.company.empty(), sel, "企業情報 has no row");
    for (const auto& row : ReadRows(db, "損益計算書"))
        img.income.push_back(IncomeStatementFromValues(row));
    for (const auto& row : ReadRows(db, "貸借対照表"))
        img.balance.push_back(BalanceSheetFromValues(row));
    Require(img.balance.size() >= 2, sel, "貸借対照表 has fewer than two rows");
    for (const auto& row : RowsOf(db, "完工高", ahead ? &ahead->works : nullptr, read)) {
        if (InWorksWindow(row, sel))
            img.works.push_back(WorksFromValues(row));
    }
    Require(img.works.size() >= 3, sel, "完工高 has fewer than three rows for the selected period");
    const auto permits = ReadRows(db, "申請許可");
    Require(!permits.empty(), sel, "申請許可 is empty");
    for (auto& works : img.works) {
        for (const auto& p : permits) {
            // Each works row takes the first 申請許可 row with the same title and SeqNo; a works row
            // without one is left as read.
            if (TitleOf(p) == works.key.ﾀｲﾄﾙ && SeqNoOf(p) == works.key.SeqNo) {
                ApplyPermitValues(p, works);
                break;
            }
        }
    }
    const auto staff = ReadRows(db, "技術職員");
    Require(!staff.empty(), sel, "技術職員 is empty");
    // Each 技術職員 row is applied to the first works row with its SeqNo and title, so several staff
    // rows can fill one works row.
    for (const auto& s : staff) {
        for (auto& works : img.works) {
            if (SeqNoOf(s) == works.key.SeqNo && TitleOf(s) == works.key.ﾀｲﾄﾙ) {
                ApplyStaffValues(s, works);
                break;
            }
        }
    }
    for (const auto& row : ReadRows(db, "社会性等")) {
        if (SeqNoOf(row) == sel.SeqNo)
            img.social.push_back(SocialFromValues(row));
    }
    Require(!img.social.empty(), sel, "社会性等 has no row for the selected period");
    // kCurrentSchemeTable is optional: a file without it leaves currentScheme empty, and its slot
    // one becomes a default row.
    if (db.HasTable(kCurrentSchemeTable)) {
        for (const auto& row : ReadRows(db, kCurrentSchemeTable)) {
            if (SeqNoOf(row) == sel.SeqNo)
                img.currentScheme.push_back(CurrentSchemeFromValues(row));
        }
    }
    Require(img.income.size() >= 2, sel, "損益計算書 has fewer than two rows");
    if (cause == LoadCause::Review)
        return img;
    // Entry 0 is always empty and the first authority row is not read, so entry i holds the name
    // of row i from i = 1 on.
    img.authorityNames.push_back("");
    const auto authorities = ReadRows(db, "大臣・知事コード");
    for (std::size_t i = 1; i < authorities.size(); ++i) {
        const Value* name = FindValue(authorities[i], "大臣知事名");
        img.authorityNames.push_back(name ? ValueAsText(*name) : "");
    }
    return img;
}

PeriodRecord FillRecord(Database& db, TableImages& img, const DatasetSelection& sel, LoadCause cause) {
    PeriodRecord rec;
    const std::string title = sel.Title();
    rec.header.ﾀｲﾄﾙ = title;
    rec.header.事業年度 = sel.NenDo;
    rec.header.SeqNo = sel.SeqNo;
    if (cause != LoadCause::Review || sel.IsSimulation())
        LoadTaxPlans(db, sel, rec, img);
    if (const auto* c = FindCompany(img.company, title, sel.SeqNo))
        rec.company = *c;
    if (sel.SeqNo > 0) {
        if (const auto* p = FindCompany(img.company, kRealDataTitle, sel.SeqNo - 1))
            rec.previousCompany = *p;
    }
    rec.datasetLabel = rec.company.key.データラベル;
    rec.social = SlotOne(img.social, title, sel);
    rec.currentScheme = SlotOne(img.currentScheme, title, sel);
    if (sel.IsSimulation()) {
        if (auto plan = ReadTaxPlan(db, sel.EarlierTitle(), sel.SeqNo))
            rec.earlierTaxPlan = *plan;
    }
    // At least one works slot exists, so works[0] can be filled even when worksSlots is 0.
    rec.works.resize(static_cast<std::size_t>(std::max<int>(sel.worksSlots, 1)));
    for (int k = sel.worksSlots; k >= 2; --k) {
        rec.works[static_cast<std::size_t>(k - 1)] = EarlierSlot(img.works, sel, k, rec.datasetLabel, false);
    }
    rec.balance.resize(static_cast<std::size_t>(sel.balanceSlots));
    // Only balance slot 2 is filled from an earlier period; index 1 requires balanceSlots of at
    // least 2.
    rec.balance[1] = EarlierSlot(img.balance, sel, 2, rec.datasetLabel, true);
    rec.income.resize(static_cast<std::size_t>(sel.incomeSlots));
    rec.income[0] = SlotOne(img.income, title, sel);
    rec.balance[0] = SlotOne(img.balance, title, sel);
    rec.works[0] = SlotOne(img.works, title, sel);
    // Link amounts are taken after slot 0 of income and balance is in place, for simulations only
    // and never for LoadCause::Other.
    if (cause != LoadCause::Other && sel.IsSimulation())
        TakeLinkAmounts(rec);
    for (int k = sel.incomeSlots; k >= 2; --k) {
        rec.income[static_cast<std::size_t>(k - 1)] = EarlierSlot(img.income, sel, k, rec.datasetLabel, true);
    }
    if (cause != LoadCause::Review)
        rec.journal = ReadJournal(db, title, sel.NenDo);
    // The header ends as the company row's key, replacing the one set above; it is a default key
    // when no company row matched.
    rec.header = rec.company.key;
    return rec;
}

LoadedDataset LoadDataset(DatasetSelection selection, LoadCause cause) {
    auto db = Database::Open(selection.FilePath(), OpenMode::ReadOnly);
    // One read transaction: the rows and the stamp are of one state of the file, whatever another
    // program writes meanwhile.
    ReadTransaction snapshot(db);
    return LoadDataset(db, std::move(selection), cause);
}

LoadedDataset LoadDataset(Database& db, DatasetSelection selection, LoadCause cause) {
    return LoadDataset(db, std::move(selection), cause, ReadPeriodLengths(db));
}

LoadedDataset LoadDataset(Database& db, DatasetSelection selection, LoadCause cause,
                          const std::vector<PeriodLength>& lengths, const RowsAhead* ahead) {
    // Slot counts are set on this copy before reading, and the result keeps this copy with its
    // counts.
    ComputeSlotCounts(lengths, selection);
    LoadedDataset loaded;
    loaded.images = ReadImages(db, selection, cause, ahead);
    if (cause != LoadCause::Review)
        loaded.images.stamp = ReadFileStamp(db);
    loaded.record = FillRecord(db, loaded.images, selection, cause);
    loaded.selection = selection;
    return loaded;
}

std::optional<LoadedDataset> LoadPreviousRealData(const DatasetSelection& selection) {
    if (selection.SeqNo <= 0)
        return std::nullopt;
    DatasetSelection previous = selection.RealData();
    // E.g. SeqNo 4 and NenDo 17 give the real data of SeqNo 3 and 事業年度 16.
    previous.SeqNo = static_cast<std::int16_t>(selection.SeqNo - 1);
    previous.NenDo = static_cast<std::int16_t>(selection.NenDo - 1);
    return LoadDataset(previous, LoadCause::Other);
}

}  // namespace dorvo
