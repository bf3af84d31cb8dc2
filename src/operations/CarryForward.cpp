/*
 * Creates the next period of a catalogue file from its last period, in one transaction. The
 * counters are checked first and the last period's dataset is loaded; CarriedForward then builds
 * the new record under the carry-forward modes. Every row gets a fresh unlocked key with the next
 * year and sequence, and the rows are added table by table. A duplicate row or a counter at its
 * limit throws before Commit is reached.
 */
#include "operations/CarryForward.h"

#include <chrono>
#include <cstdint>

#include "dataset/DatasetLoader.h"
#include "dataset/DatasetTitle.h"
#include "dataset/SectionRows.h"
#include "dataset/WorkTypeRows.h"
#include "operations/OperationTexts.h"
#include "operations/Refusal.h"
#include "storage/RowWriter.h"

namespace dorvo {
namespace {

// The stored year plus this offset gives the calendar year that std::chrono works in; FromCalendar
// subtracts it again.
constexpr int kEraOffset = 1988;

std::chrono::year_month_day ToCalendar(const EraDate& d) {
    return {std::chrono::year(d.year + kEraOffset), std::chrono::month(static_cast<unsigned>(d.month)),
            std::chrono::day(static_cast<unsigned>(d.day))};
}

EraDate FromCalendar(const std::chrono::year_month_day& d) {
    return {static_cast<int>(d.year()) - kEraOffset, static_cast<int>(static_cast<unsigned>(d.month())),
            static_cast<int>(static_cast<unsigned>(d.day()))};
}

// The rows of the new period are new and start unlocked, whatever the lock of their source.
void NewKey(DatasetKey& key, int year, int seq, int source) {
    // The source period's number goes into the data comment.
    key.ﾀｲﾄﾙ = kRealDataTitle;
    key.LockFlag = 0;
    key.事業年度 = static_cast<std::int16_t>(year);
    key.SeqNo = seq;
    key.データラベル = kRealDataTitle;
    key.データコメント = std::to_string(source);
}

// The hook runs before each table is written, so a caller can follow the steps. The table name
// must have a table definition, since the lookup result is dereferenced unchecked.
void Add(Database& db, const char* table, const RowValues& row, const StepHook& hook) {
    RunHook(hook, table);
    const auto outcome = WriteRow(db, *FindTableDef(table), WriteMode::Add, row);
    if (outcome == WriteOutcome::Duplicate)
        throw DbError(std::string(table) + ": the new period exists already");
}

// The company row of the new period: dates moved on, the closed year's figures moved to the
// previous-period fields.
// The new period's 事業年度, 営業年度 and SeqNo are one more than the last period's; each is kept
// in 16 bits, so a last period at the limit cannot be carried forward.
void CheckCounter(const char* name, int value) {
    // The value stored in the new period is value + 1, so any value from INT16_MAX up is refused.
    if (value >= INT16_MAX) {
        throw Refusal({std::string(name) + kCarryForwardLimit, kTitleCarryForward, NoticeIcon::Exclamation});
    }
}

// The new period starts the day after the old period's end. Its end, application and review dates
// all fall on the new period's end. The closed period's equity and staff A become the
// previous-period fields, and the new base values start at 0.
CompanyInfoRow NewCompanyRow(const CompanyInfoRow& from, int months) {
    CompanyInfoRow c = from;
    const EraDate start = DayAfter({from.期末年, from.期末月, from.更新日});
    const EraDate end = PeriodEnd(start, months);
    c.期初年 = static_cast<std::int16_t>(start.year);
    c.期初月 = static_cast<std::int16_t>(start.month);
    c.更新月 = static_cast<std::int16_t>(start.day);
    c.期末年 = c.申請年 = c.審査基準年 = static_cast<std::int16_t>(end.year);
    c.期末月 = c.申請月 = c.審査基準月 = static_cast<std::int16_t>(end.month);
    c.更新日 = c.申請日 = c.審査基準日 = static_cast<std::int16_t>(end.day);
    c.決算月数 = static_cast<std::int16_t>(months);
    c.営業年度 = static_cast<std::int16_t>(from.営業年度 + 1);
    c.前期決算の自己資本額 = from.基準決算の自己資本額;
    c.基準決算の自己資本額 = 0;
    c.建設業に従事する職員の数B = from.建設業に従事する職員の数A;
    c.建設業に従事する職員の数A = 0;
    c.技術職員数 = 0;
    return c;
}

}  // namespace

// Date arithmetic goes through sys_days, so month and year ends roll over: an end on 3/31 gives
// 4/1.
EraDate DayAfter(const EraDate& end) {
    return FromCalendar(
        std::chrono::year_month_day(std::chrono::sys_days(ToCalendar(end)) + std::chrono::days(1)));
}

// Example: a start of 4/1 with 12 months gives a next date of 4/1 the following year, and the
// period ends on 3/31.
EraDate PeriodEnd(const EraDate& start, int months) {
    const auto first = ToCalendar(start);
    const auto next =
        std::chrono::year_month_day(first.year(), first.month(), first.day()) + std::chrono::months(months);
    // A start on the 31st of a month followed by a shorter one: the period ends on the last day
    // before the same day of the month `months` later, as the calendar has it.
    const auto ok = next.ok() ? next
                              : std::chrono::year_month_day(std::chrono::year_month_day_last(
                                    next.year(), std::chrono::month_day_last(next.month())));
    // When the target day does not exist, the last day of that month is taken, and the day before
    // it is returned.
    return FromCalendar(std::chrono::year_month_day(std::chrono::sys_days(ok) - std::chrono::days(1)));
}

PeriodRecord CarriedForward(const PeriodRecord& from, const CarryForwardModes& modes, int months) {
    PeriodRecord out;
    out.company = NewCompanyRow(from.company, months);
    out.social = modes.social ? from.social : SocialRow{};
    static const BalanceSheetRow noBalance{};
    // The current scheme is carried from the previous balance row (slot 1), with a default row
    // when the source has only one period.
    out.currentScheme = CarriedCurrentScheme(from.currentScheme, from.balance.size() > 1 ? from.balance[1] : noBalance,
                                             modes.completedWorks != 0, modes.technicalStaff != 0, modes.social != 0);
    // at(0) throws when the source has no works row; income and balance rows are read the same
    // way, but only when their mode is set.
    WorkTypeRow works = from.works.at(0);
    for (auto& b : works.blocks) {
        if (!modes.completedWorks)
            b.completed = 0;
        if (!modes.technicalStaff)
            b.grade1 = b.grade2 = b.other = 0;
    }
    // Both locks are cleared so the new period's works can be edited.
    works.appliedLock = works.staffLock = 0;
    works.months = static_cast<std::int16_t>(months);
    out.works = {works};
    out.income = {modes.incomeStatement ? from.income.at(0) : IncomeStatementRow{}};
    out.balance = {modes.balanceSheet ? from.balance.at(0) : BalanceSheetRow{}};
    return out;
}

CarryForwardOutcome CarryForward(const CatalogueFile& file, int source, const CarryForwardModes& modes,
                                 int months, const StepHook& hook) {
    // The source is always the last period, and its fiscal year and sequence are checked before
    // anything is loaded.
    const int last = static_cast<int>(file.periods.size()) - 1;
    CheckCounter("事業年度", file.periods.back().fiscalYear);
    CheckCounter("SeqNo", file.periods.back().seqNo);
    const LoadedDataset from = LoadDataset(SelectionFor(file, last, source), LoadCause::Other);
    CheckCounter("営業年度", from.record.company.営業年度);
    // The new year and sequence come from the loaded selection, not from the catalogue entry.
    const int year = from.selection.NenDo + 1;
    const int seq = from.selection.SeqNo + 1;
    PeriodRecord carried = CarriedForward(from.record, modes, months);
    CompanyInfoRow& company = carried.company;
    SocialRow& social = carried.social;
    WorkTypeRow& works = carried.works.front();
    IncomeStatementRow& income = carried.income.front();
    BalanceSheetRow& balance = carried.balance.front();
    // All six rows, including the current scheme, get the same new key fields so the period's
    // tables stay linked.
    for (DatasetKey* key : {&company.key, &social.key, &works.key, &income.key, &balance.key, &carried.currentScheme.key})
        NewKey(*key, year, seq, source);

    auto db = Database::Open(file.path, OpenMode::ReadWrite);
    Transaction tx(db);
    Add(db, "企業情報", CompanyInfoToValues(company), hook);
    Add(db, "技術職員", StaffToValues(works), hook);
    Add(db, "申請許可", PermitToValues(works), hook);
    Add(db, "社会性等", SocialToValues(social), hook);
    Add(db, "貸借対照表", BalanceSheetToValues(balance), hook);
    Add(db, "損益計算書", IncomeStatementToValues(income), hook);
    Add(db, "完工高", WorksToValues(works, works.months), hook);
    // The current-scheme row is written only when it has inputs and the file has that table.
    if (HasCurrentSchemeInputs(carried.currentScheme) && db.HasTable(kCurrentSchemeTable))
        Add(db, kCurrentSchemeTable, CurrentSchemeToValues(carried.currentScheme), hook);
    // The year and sequence returned are the new period's key.
    tx.Commit();
    return {year, seq};
}

}  // namespace dorvo
