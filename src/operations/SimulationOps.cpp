/*
 * Adds, renames and deletes the simulations of one fiscal period, each in a single transaction on
 * the data file. A simulation's rows are found by title: slot-1 rows under its title or its ":連動"
 * tax variants at the period's SeqNo, and earlier-period rows under the title EarlierPeriodTitle
 * builds from the title and SeqNo. kOwnRows selects those rows and BindOwn binds it. AddSimulation
 * loads the real data and the source, then writes the earlier periods, the journal, the tax plans
 * and slot one, in that order. DeleteSimulation removes the rows and shifts each higher number
 * down by one, parents included, while TrimTitle, CharacterCount and CheckSimulationTitle vet the
 * typed label.
 */
#include "operations/SimulationOps.h"

#include <algorithm>

#include "dataset/DatasetLoader.h"
#include "dataset/DatasetTitle.h"
#include "dataset/JournalRows.h"
#include "dataset/SectionRows.h"
#include "dataset/TaxPlanRows.h"
#include "dataset/WorkTypeRows.h"
#include "operations/OperationTexts.h"
#include "operations/Refusal.h"
#include "storage/RowWriter.h"

namespace dorvo {
namespace {

// Counted in characters as CharacterCount gives them, not in bytes.
constexpr std::size_t kMaxTitleCharacters = 30;
// Simulation numbers run from 1 to this; AddSimulation refuses any number past it.
constexpr int kMaxSimulationNumber = 999;

// The tables that hold rows of a simulation: the sections, the tax plans and the checklist.
const std::vector<std::string>& DatasetTables() {
    // Each statement over these tables first checks HasTable, so a file that lacks one of them is
    // still handled.
    static const std::vector<std::string> tables = {
        "企業情報",           "社会性等",           "技術職員",      "申請許可",       "完工高",
        "損益計算書",         "貸借対照表",         "税務2_MAIN",    "税務2_加算項目", "税務2_減算項目",
        "税務2_特控除法人税", "税務2_特控除住民税", "税務2_勘どころ", kCurrentSchemeTable};
    return tables;
}

// The condition that selects a simulation's own rows: slot-1 rows titled T or T's tax variants at
// the period's SeqNo, and the earlier-period rows titled exactly E (binds ?1 T, ?2 T:連動, ?3 seq,
// ?4 E).
constexpr const char* kOwnRows =
    "((\"SeqNo\" = ?3 AND (\"ﾀｲﾄﾙ\" = ?1 OR substr(\"ﾀｲﾄﾙ\", 1, length(?2)) = ?2)) OR \"ﾀｲﾄﾙ\" = ?4)";

// ?1 and ?2 are the plain title and the prefix of its tax variants, ?3 is the SeqNo and ?4 the
// earlier-period title; RenameSimulation binds ?5 after this.
void BindOwn(Statement& st, const std::string& title, int seqNo) {
    st.Bind(1, title)
        .Bind(2, title + ":連動")
        .Bind(3, std::int64_t{seqNo})
        .Bind(4, EarlierPeriodTitle(title, seqNo));
}

Database OpenWritable(const CatalogueFile& file) {
    return Database::Open(file.path, OpenMode::ReadWrite);
}

void Write(Database& db, const char* table, WriteMode mode, const RowValues& row) {
    // WriteRow's Duplicate outcome becomes a DbError, which leaves the caller's transaction before
    // tx.Commit is reached.
    if (WriteRow(db, *FindTableDef(table), mode, row) == WriteOutcome::Duplicate) {
        throw DbError(std::string(table) + ": a row with this key exists already");
    }
}

// The rows of a new simulation are its own and start unlocked, whatever their source's lock was.
void Rekey(DatasetKey& key, const std::string& title, const DatasetSelection& sel, const std::string& label,
           const std::string& comment) {
    key.ﾀｲﾄﾙ = title;
    key.LockFlag = 0;
    key.事業年度 = sel.NenDo;
    key.SeqNo = sel.SeqNo;
    // The label is the trimmed title the user typed. The comment is the source number as text,
    // which RenumberParents rewrites when parents shift.
    key.データラベル = label;
    key.データコメント = comment;
}

void RekeyPlan(TaxPlan& plan, const std::string& title, const DatasetSelection& sel) {
    KeyTaxPlan(plan, title, sel.NenDo, sel.SeqNo);
}

// The new simulation's own copies of the earlier periods, from the real data.
void WriteEarlierRows(Database& db, const LoadedDataset& real, const std::string& earlier,
                      const std::string& label, const StepHook& hook) {
    RunHook(hook, "earlier periods");
    const PeriodRecord& r = real.record;
    // Walks the real data's slots from the last down to the second, since WriteSlotOne writes slot
    // 0 from the source. With three income slots, k runs 3 then 2 and writes slots 2 and 1; with
    // fewer than two slots, the loop writes nothing.
    for (std::size_t k = r.income.size(); k >= 2; --k) {
        IncomeStatementRow row = r.income[k - 1];
        row.key.ﾀｲﾄﾙ = earlier;
        row.key.データラベル = label;
        row.key.LockFlag = 0;
        Write(db, "損益計算書", WriteMode::Add, IncomeStatementToValues(row));
    }
    // Only the second balance sheet becomes an earlier-period row; at throws std::out_of_range
    // when the real data has fewer than two.
    BalanceSheetRow bs = r.balance.at(1);
    bs.key.ﾀｲﾄﾙ = earlier;
    bs.key.データラベル = label;
    bs.key.LockFlag = 0;
    Write(db, "貸借対照表", WriteMode::Add, BalanceSheetToValues(bs));
    // Works rows keep their key's LockFlag, which holds months here, while only staffLock is
    // cleared.
    for (std::size_t k = r.works.size(); k >= 2; --k) {
        WorkTypeRow w = r.works[k - 1];
        w.key.ﾀｲﾄﾙ = earlier;
        w.key.データラベル = label;
        w.staffLock = 0;
        // In 完工高 the column holds the period's months, which the copy keeps.
        Write(db, "完工高", WriteMode::Add, WorksToValues(w, w.key.LockFlag));
        // The staff of the earlier slots go with them, as a load of the simulation expects.
        if (k <= static_cast<std::size_t>(real.selection.staffSlots)) {
            Write(db, "技術職員", WriteMode::Add, StaffToValues(w));
        }
    }
}

void WriteTaxPlans(Database& db, const LoadedDataset& real, const LoadedDataset& source, int sourceNumber,
                   const std::string& title, const DatasetSelection& sel, const StepHook& hook) {
    RunHook(hook, "tax plans");
    // The main plan and the variants come from the source, or from the real data when source is 0;
    // the plan is then rekeyed to the new title and SeqNo.
    const PeriodRecord& from = sourceNumber == 0 ? real.record : source.record;
    TaxPlan own = from.taxPlan;
    RekeyPlan(own, title, sel);
    WriteTaxPlan(db, own);
    const std::string sourceTitle = sourceNumber == 0 ? kRealDataTitle : SimulationTitle(sourceNumber);
    // The second member marks the manual variants. Only those carry a checklist, so LinkedAuto
    // copies a plan alone.
    const std::pair<TaxVariant, bool> variants[] = {{TaxVariant::LinkedAuto, false},
                                                    {TaxVariant::LinkedManual, true},
                                                    {TaxVariant::UnlinkedManual, true}};
    for (const auto& [variant, manual] : variants) {
        // From the real data its manual variant serves for all three.
        const std::string fromTitle =
            sourceNumber == 0 ? RealDataManualTaxTitle() : TaxVariantTitle(sourceTitle, variant);
        const std::string toTitle = TaxVariantTitle(title, variant);
        const auto plan = from.taxVariants.find(fromTitle);
        // A variant the source lacks, or one whose main row has an empty title, is skipped rather
        // than written empty.
        if (plan != from.taxVariants.end() && !plan->second.main.key.ﾀｲﾄﾙ.empty()) {
            TaxPlan copy = plan->second;
            RekeyPlan(copy, toTitle, sel);
            WriteTaxPlan(db, copy);
        }
        const auto checklist = from.taxChecklists.find(fromTitle);
        if (manual && checklist != from.taxChecklists.end()) {
            // The checklist is rekeyed to the variant's new title, year and SeqNo and starts
            // unlocked.
            TaxChecklistRow copy = checklist->second;
            copy.key.ﾀｲﾄﾙ = toTitle;
            copy.key.事業年度 = sel.NenDo;
            copy.key.SeqNo = sel.SeqNo;
            copy.key.LockFlag = 0;
            WriteTaxChecklist(db, copy);
        }
    }
}

void WriteSlotOne(Database& db, const LoadedDataset& source, const std::string& title,
                  const std::string& label, int sourceNumber, const DatasetSelection& sel,
                  const StepHook& hook) {
    RunHook(hook, "slot 1");
    // Works on a copy of the source record, so the loaded dataset is left as loaded.
    PeriodRecord r = source.record;
    // The source number as text, "0" for real data, goes into each slot-1 key's データコメント.
    const std::string comment = std::to_string(sourceNumber);
    Rekey(r.company.key, title, sel, label, comment);
    r.company.key.備考 = "0";  // a new simulation is shown, whatever its source was
    Rekey(r.social.key, title, sel, label, comment);
    Rekey(r.currentScheme.key, title, sel, label, comment);
    Rekey(r.income.at(0).key, title, sel, label, comment);
    Rekey(r.balance.at(0).key, title, sel, label, comment);
    Rekey(r.works.at(0).key, title, sel, label, comment);
    // Slot one's applied and staff locks are cleared too, as Rekey does for LockFlag.
    r.works[0].appliedLock = r.works[0].staffLock = 0;
    // A simulation records the tax payable it was opened with; its first save would set it, so
    // the new rows start in that state.
    r.balance[0].連動_未払法人税 = r.balance[0].未払法人税等;
    Write(db, "企業情報", WriteMode::Add, CompanyInfoToValues(r.company));
    Write(db, "技術職員", WriteMode::Add, StaffToValues(r.works[0]));
    Write(db, "申請許可", WriteMode::Add, PermitToValues(r.works[0]));
    Write(db, "社会性等", WriteMode::Add, SocialToValues(r.social));
    Write(db, "貸借対照表", WriteMode::Add, BalanceSheetToValues(r.balance[0]));
    Write(db, "損益計算書", WriteMode::Add, IncomeStatementToValues(r.income[0]));
    // Slot one's 完工高 row gets its months in the column the earlier rows fill from LockFlag.
    Write(db, "完工高", WriteMode::Add, WorksToValues(r.works[0], r.works[0].months));
    // The current-scheme row is written only when it has inputs and the file has that table.
    if (HasCurrentSchemeInputs(r.currentScheme) && db.HasTable(kCurrentSchemeTable))
        Write(db, kCurrentSchemeTable, WriteMode::Add, CurrentSchemeToValues(r.currentScheme));
}

Notice TitleNotice(const char* text, const char* dialogTitle) {
    return {text, dialogTitle, NoticeIcon::Exclamation};
}

// Returns 0 when the period has no simulations, so the first one gets number 1.
int HighestNumber(const CataloguePeriod& period) {
    int highest = 0;
    for (const auto& s : period.simulations)
        highest = std::max(highest, s.number);
    return highest;
}

}  // namespace

std::string TrimTitle(const std::string& title) {
    static const std::string kFullWidthSpace = "\u3000";
    const auto blank = [](unsigned char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    std::size_t b = 0, e = title.size();
    // Each pass removes one space of either kind, and the loop stops at the first character that
    // is neither.
    for (bool trimmed = true; trimmed && b < e;) {
        trimmed = false;
        if (blank(static_cast<unsigned char>(title[b]))) {
            ++b;
            trimmed = true;
        } else if (title.compare(b, kFullWidthSpace.size(), kFullWidthSpace) == 0) {
            b += kFullWidthSpace.size();
            trimmed = true;
        }
    }
    for (bool trimmed = true; trimmed && e > b;) {
        trimmed = false;
        if (blank(static_cast<unsigned char>(title[e - 1]))) {
            --e;
            trimmed = true;
        } else if (e - b >= kFullWidthSpace.size() &&
                   title.compare(e - kFullWidthSpace.size(), kFullWidthSpace.size(), kFullWidthSpace) == 0) {
            e -= kFullWidthSpace.size();
            trimmed = true;
        }
    }
    return title.substr(b, e - b);
}

namespace {

// A control character (C0 or DEL) inside a title: a line break or tab cannot stand in the
// explorer's one-line label.
bool HasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(), [](char c) {
        // The cast to unsigned keeps the bytes of multibyte UTF-8 characters, which are 0x80 and
        // above, from reading as negative and counting as control characters.
        const auto u = static_cast<unsigned char>(c);
        return u < 0x20 || u == 0x7F;
    });
}

}  // namespace

// Counts UTF-8 characters by skipping continuation bytes (10xxxxxx). "実データ" is 12 bytes but 4
// characters, so the 30-character limit is not a byte limit.
std::size_t CharacterCount(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

std::optional<Notice> CheckSimulationTitle(const CataloguePeriod& period, const std::string& title,
                                           const char* dialogTitle, int except) {
    const std::string t = TrimTitle(title);
    // The checks run on the trimmed text, so leading or trailing spaces neither count toward the
    // limit nor make two labels differ.
    if (t.empty() || CharacterCount(t) > kMaxTitleCharacters || HasControlCharacter(t)) {
        return TitleNotice(kEnterSimulationTitle, dialogTitle);
    }
    // The real data's own title cannot be used as a simulation label.
    if (t == kRealDataTitle)
        return TitleNotice(kRealDataIsNoSimulationTitle, dialogTitle);
    for (const auto& s : period.simulations) {
        // `except` lets a rename keep its own label, because that simulation is left out of the
        // duplicate check.
        if (s.number != except && s.label == t)
            return TitleNotice(kSimulationTitleExists, dialogTitle);
    }
    return std::nullopt;
}

AddedSimulation AddSimulation(const CatalogueFile& file, int periodIndex, const std::string& title,
                              int source, const StepHook& hook) {
    const CataloguePeriod& period = file.periods.at(static_cast<std::size_t>(periodIndex));
    if (auto bad = CheckSimulationTitle(period, title, kTitleSimulationTitle))
        throw Refusal(*bad);
    // Numbers follow the highest one in use, not the count: with simulations 1, 2 and 5, the new
    // one is 6.
    const int number = HighestNumber(period) + 1;
    if (number > kMaxSimulationNumber)
        throw Refusal(TitleNotice(kTooManySimulations, kTitleSimulationTitle));
    const std::string label = TrimTitle(title);
    // The real data is always loaded because the earlier periods come from it; when source is 0 it
    // also serves as the source, without a second load.
    const LoadedDataset real = LoadDataset(SelectionFor(file, periodIndex, 0), LoadCause::Other);
    const LoadedDataset from =
        source == 0 ? real : LoadDataset(SelectionFor(file, periodIndex, source), LoadCause::Other);
    DatasetSelection sel = real.selection;
    // The real data's selection is switched to simulation mode with the new number, so Title and
    // EarlierTitle give the new simulation's titles.
    sel.Mode = 1;
    sel.SymNo = static_cast<std::int16_t>(number);
    const std::string t = sel.Title();

    auto db = OpenWritable(file);
    Transaction tx(db);
    WriteEarlierRows(db, real, sel.EarlierTitle(), label, hook);
    // The journal is copied only from a simulation source.
    if (source != 0) {
        RunHook(hook, "journal");
        WriteJournal(db, t, sel.NenDo, sel.SeqNo, from.record.journal);
    }
    WriteTaxPlans(db, real, from, source, t, sel, hook);
    WriteSlotOne(db, from, t, label, source, sel, hook);
    tx.Commit();
    return {number, label};
}

void RenameSimulation(const CatalogueFile& file, int periodIndex, int number, const std::string& title,
                      const StepHook& hook) {
    const CataloguePeriod& period = file.periods.at(static_cast<std::size_t>(periodIndex));
    // The simulation's own number is passed as the exception, so keeping its current label is
    // accepted.
    if (auto bad = CheckSimulationTitle(period, title, kTitleSimulationRename, number))
        throw Refusal(*bad);
    const std::string t = SimulationTitle(number);
    auto db = OpenWritable(file);
    Transaction tx(db);
    for (const auto& table : DatasetTables()) {
        RunHook(hook, table);
        if (!db.HasTable(table))
            continue;
        // Only データラベル changes; titles and numbers stay as they are.
        auto st = db.Prepare("UPDATE " + QuoteIdent(table) + " SET \"データラベル\" = ?5 WHERE " + kOwnRows);
        BindOwn(st, t, period.seqNo);
        st.Bind(5, TrimTitle(title)).Run();
    }
    // Journal rows match on the plain title and SeqNo, with no variant or earlier-period forms.
    auto journal =
        db.Prepare("UPDATE \"仕訳_2\" SET \"データラベル\" = ?1 WHERE \"SeqNo\" = ?2 AND \"ﾀｲﾄﾙ\" = ?3");
    journal.Bind(1, TrimTitle(title)).Bind(2, std::int64_t{period.seqNo}).Bind(3, t).Run();
    tx.Commit();
}

namespace {

void DeleteOwnRows(Database& db, const std::string& title, int seqNo, const StepHook& hook) {
    for (const auto& table : DatasetTables()) {
        RunHook(hook, table);
        if (!db.HasTable(table))
            continue;
        auto st = db.Prepare("DELETE FROM " + QuoteIdent(table) + " WHERE " + kOwnRows);
        BindOwn(st, title, seqNo);
        st.Run();
    }
    // The journal rows go on the plain title and SeqNo, as in RenameSimulation.
    auto journal = db.Prepare("DELETE FROM \"仕訳_2\" WHERE \"SeqNo\" = ?1 AND \"ﾀｲﾄﾙ\" = ?2");
    journal.Bind(1, std::int64_t{seqNo}).Bind(2, title).Run();
}

// Simulation `from` of the period becomes `to` on every row of its own.
void Renumber(Database& db, int from, int to, int seqNo) {
    const std::string oldTitle = SimulationTitle(from), newTitle = SimulationTitle(to);
    for (const auto& table : DatasetTables()) {
        if (!db.HasTable(table))
            continue;
        const std::string t = QuoteIdent(table);
        // Three updates run per table: the plain title, the tax variants, which keep their suffix
        // after the old title, and the earlier-period rows, which are renamed whole.
        auto plain = db.Prepare("UPDATE " + t + " SET \"ﾀｲﾄﾙ\" = ?1 WHERE \"SeqNo\" = ?2 AND \"ﾀｲﾄﾙ\" = ?3");
        plain.Bind(1, newTitle).Bind(2, std::int64_t{seqNo}).Bind(3, oldTitle).Run();
        // For a row titled oldTitle + ":連動…", everything from position length(oldTitle)+1 is kept
        // and newTitle is put in front.
        auto variants = db.Prepare("UPDATE " + t +
                                   " SET \"ﾀｲﾄﾙ\" = ?1 || substr(\"ﾀｲﾄﾙ\", length(?3) + 1) "
                                   "WHERE \"SeqNo\" = ?2 AND substr(\"ﾀｲﾄﾙ\", 1, length(?4)) = ?4");
        variants.Bind(1, newTitle)
            .Bind(2, std::int64_t{seqNo})
            .Bind(3, oldTitle)
            .Bind(4, oldTitle + ":連動")
            .Run();
        // There is no SeqNo condition here, because the earlier-period title is built with the
        // SeqNo.
        auto earlier = db.Prepare("UPDATE " + t + " SET \"ﾀｲﾄﾙ\" = ?1 WHERE \"ﾀｲﾄﾙ\" = ?2");
        earlier.Bind(1, EarlierPeriodTitle(newTitle, seqNo))
            .Bind(2, EarlierPeriodTitle(oldTitle, seqNo))
            .Run();
    }
    auto journal = db.Prepare("UPDATE \"仕訳_2\" SET \"ﾀｲﾄﾙ\" = ?1 WHERE \"SeqNo\" = ?2 AND \"ﾀｲﾄﾙ\" = ?3");
    journal.Bind(1, newTitle).Bind(2, std::int64_t{seqNo}).Bind(3, oldTitle).Run();
}

// Parents above the deleted number move down with their simulations.
void RenumberParents(Database& db, const CataloguePeriod& period, int deleted) {
    for (const auto& sim : period.simulations) {
        // Only simulations whose parent is above the deleted number get a new parent;
        // DeleteSimulation refuses a simulation that is anyone's parent.
        if (sim.parent <= deleted)
            continue;
        // Renumber has already run, so the row is found under its shifted number. After deleting
        // 2, simulation 4 with parent 3 is now 3 and gets parent 2.
        const int number = sim.number > deleted ? sim.number - 1 : sim.number;
        auto st = db.Prepare(
            "UPDATE \"企業情報\" SET \"データコメント\" = ?1 WHERE \"SeqNo\" = ?2 AND \"ﾀｲﾄﾙ\" = ?3");
        st.Bind(1, std::to_string(sim.parent - 1))
            .Bind(2, std::int64_t{period.seqNo})
            .Bind(3, SimulationTitle(number))
            .Run();
    }
}

}  // namespace

std::optional<Notice> DeleteSimulation(const CatalogueFile& file, int periodIndex, int number,
                                       const StepHook& hook) {
    const CataloguePeriod& period = file.periods.at(static_cast<std::size_t>(periodIndex));
    const CatalogueSimulation* sim = period.FindSimulation(number);
    // An unknown number throws DbError instead of returning a notice.
    if (!sim)
        throw DbError("no simulation " + std::to_string(number) + " in period " +
                      std::to_string(period.fiscalYear));
    // A simulation that is another's parent is refused with a notice before the file is opened for
    // writing.
    for (const auto& other : period.simulations) {
        if (other.parent == number)
            return Notice{sim->label + kSimulationHasChildren, kTitleDataDeleted, NoticeIcon::Exclamation};
    }
    auto db = OpenWritable(file);
    Transaction tx(db);
    DeleteOwnRows(db, SimulationTitle(number), period.seqNo, hook);
    std::vector<int> later;
    for (const auto& s : period.simulations) {
        if (s.number > number)
            later.push_back(s.number);
    }
    // Ascending order keeps each target title free: after deleting 2, 3 becomes 2 and then 4
    // becomes 3. Descending order would move 4 onto 3 while 3 still exists.
    std::sort(later.begin(), later.end());
    for (int c : later) {
        RunHook(hook, "renumber");
        Renumber(db, c, c - 1, period.seqNo);
    }
    // Parents are fixed after the renumbering, since RenumberParents looks rows up by their new
    // numbers.
    RenumberParents(db, period, number);
    tx.Commit();
    return std::nullopt;
}

}  // namespace dorvo
