/*
 * Writes one dataset's record back to its file and keeps the table images in step with what was
 * written. PrepareForSave copies the shown record and puts the dataset key, the base-period months
 * and the link amounts on it. WriteDataset turns the prepared record into section rows and writes
 * them, then the current scheme, the journal and only the tax plans and checklists that differ
 * from the images, all inside one transaction and optionally limited to a set of section keys.
 * ChangedSections prepares two records and compares their rows to find the section keys an edit
 * touched. After the commit, UpdateImages brings the images in line, so the next comparison starts
 * from what the file now holds.
 */
#include "dataset/DatasetSaver.h"

#include <algorithm>

#include "base/Prompter.h"
#include "dataset/JournalRows.h"
#include "dataset/SectionRows.h"
#include "dataset/TaxPlanRows.h"
#include "dataset/WorkTypeRows.h"
#include "storage/CurrentSchemeRow.h"
#include "storage/RowWriter.h"
#include "storage/Schema.h"

namespace dorvo {
namespace {

// Puts the selection's title, 事業年度 and SeqNo on a row key, so every row a save writes belongs to
// the selected dataset, whatever keys the shown record carried.
void SetKey(DatasetKey& key, const DatasetSelection& sel) {
    key.ﾀｲﾄﾙ = sel.Title();
    key.事業年度 = sel.NenDo;
    key.SeqNo = sel.SeqNo;
}

// The section key of a written row is the section its table belongs to plus the row's own ﾀｲﾄﾙ and
// SeqNo. The row must carry both columns, because the found values are dereferenced without a
// check.
SectionKey KeyOfRow(const std::string& table, const RowValues& row) {
    return {SectionOfTable(table), ValueAsText(*FindValue(row, "ﾀｲﾄﾙ")), ValueAsInteger(*FindValue(row, "SeqNo"))};
}

// Writes section rows one at a time for WriteDataset. It skips rows outside `only` and records in
// the shared report every row the storage refused as locked.
class SectionWriter {
  public:
    // A new file has no rows yet, so its rows are added; the rows of an existing file are updated.
    SectionWriter(Database& db, bool newFile, const SaveOptions& options, SaveReport& report,
                  const std::set<SectionKey>* only)
        : db_(db), mode_(newFile ? WriteMode::Add : WriteMode::Update), options_(options), report_(report),
          only_(only) {}

    // With no `only` set every section is written; otherwise only the keys it contains.
    bool Writes(const SectionKey& key) const { return !only_ || only_->count(key) != 0; }

    void Write(const std::string& table, const RowValues& row) {
        // The hook runs before the filter, so it is called for a table even when its row is then
        // skipped.
        if (options_.beforeSection)
            options_.beforeSection(table);
        if (!Writes(KeyOfRow(table, row)))
            return;
        // A locked row does not stop the save: it is listed as "table ﾀｲﾄﾙ/SeqNo", and its table
        // is added to lockedTables once, in the order first met.
        if (WriteRow(db_, *FindTableDef(table), mode_, row) == WriteOutcome::Locked) {
            report_.lockedRows.push_back(table + " " + ValueAsText(*FindValue(row, "ﾀｲﾄﾙ")) + "/" +
                                         ValueAsText(*FindValue(row, "SeqNo")));
            auto& tables = report_.lockedTables;
            if (std::find(tables.begin(), tables.end(), table) == tables.end())
                tables.push_back(table);
        }
    }

  private:
    Database& db_;
    WriteMode mode_;
    const SaveOptions& options_;
    SaveReport& report_;
    const std::set<SectionKey>* only_;
};

using SectionRow = std::pair<std::string, RowValues>;  // table, row

// The rows of the entry sections a save writes, in the order it writes them.
std::vector<SectionRow> SectionRows(const PeriodRecord& rec, const DatasetSelection& sel) {
    // Income and balance rows stop at the slot count or the record's row count, whichever is
    // smaller; e.g. incomeSlots 3 with 2 income rows writes 2 rows.
    std::vector<SectionRow> rows;
    rows.emplace_back("企業情報", CompanyInfoToValues(rec.company));
    rows.emplace_back("社会性等", SocialToValues(rec.social));
    for (int k = 0; k < sel.incomeSlots && k < static_cast<int>(rec.income.size()); ++k)
        rows.emplace_back("損益計算書", IncomeStatementToValues(rec.income[static_cast<std::size_t>(k)]));
    for (int k = 0; k < sel.balanceSlots && k < static_cast<int>(rec.balance.size()); ++k)
        rows.emplace_back("貸借対照表", BalanceSheetToValues(rec.balance[static_cast<std::size_t>(k)]));
    // Every works row is written, whatever the slot counts.
    for (std::size_t k = 0; k < rec.works.size(); ++k) {
        const WorkTypeRow& w = rec.works[k];
        // LockFlag of 完工高 holds the months; the base period's are the company's 決算月数.
        rows.emplace_back("完工高", WorksToValues(w, k == 0 ? w.months : w.key.LockFlag));
    }
    // 申請許可 and 技術職員 are both built from works rows; at(0) throws std::out_of_range when the record
    // has no works row.
    rows.emplace_back("申請許可", PermitToValues(rec.works.at(0)));
    for (int k = 0; k < sel.staffSlots && k < static_cast<int>(rec.works.size()); ++k)
        rows.emplace_back("技術職員", StaffToValues(rec.works[static_cast<std::size_t>(k)]));
    return rows;
}

// The current scheme's inputs are written when there are any, or over a row already stored, so
// that an open and save of a dataset without them adds nothing to the file.
bool CurrentSchemeStored(const TableImages& images, const DatasetKey& key) {
    // Matches on ﾀｲﾄﾙ and SeqNo only, the same test Upsert uses.
    return std::any_of(images.currentScheme.begin(), images.currentScheme.end(), [&](const CurrentSchemeRow& r) {
        return r.key.ﾀｲﾄﾙ == key.ﾀｲﾄﾙ && r.key.SeqNo == key.SeqNo;
    });
}

// Replaces the first row whose ﾀｲﾄﾙ and SeqNo match, or appends one. 事業年度 is not compared, so rows
// that differ only in it count as the same row.
template <class Row>
void Upsert(std::vector<Row>& rows, const Row& row) {
    for (auto& r : rows) {
        if (r.key.ﾀｲﾄﾙ == row.key.ﾀｲﾄﾙ && r.key.SeqNo == row.key.SeqNo) {
            r = row;
            return;
        }
    }
    rows.push_back(row);
}

// What a load of the file gives for a tax plan: the stored plan, else for a variant the
// dataset's own plan as stored under the variant's title, else an empty plan.
TaxPlan StoredTaxPlan(const TableImages& images, const DatasetKey& dataset, const std::string& title) {
    // Plans are looked up by title alone. For the dataset's own title, a miss gives an empty plan.
    // For a variant, a miss recurses once on the dataset's title and rekeys the copy: e.g. variant
    // "B" with nothing stored yields the dataset's stored plan (or an empty one) keyed as B.
    if (const auto found = images.taxPlans.find(title); found != images.taxPlans.end())
        return found->second;
    if (title == dataset.ﾀｲﾄﾙ)
        return TaxPlan{};
    TaxPlan copy = StoredTaxPlan(images, dataset, dataset.ﾀｲﾄﾙ);
    KeyTaxPlan(copy, title, dataset.事業年度, dataset.SeqNo);
    return copy;
}

// The dataset's tax plan and its variants that differ from what is stored: only they are
// written, so an open and save of an untouched dataset changes nothing.
std::vector<TaxPlan> ChangedTaxPlans(const PeriodRecord& rec, const TableImages& images) {
    std::vector<TaxPlan> out;
    // Each plan is compared with what a load would give for its title, so a variant equal to the
    // dataset's own stored plan is not counted as changed.
    if (!(rec.taxPlan == StoredTaxPlan(images, rec.header, rec.header.ﾀｲﾄﾙ)))
        out.push_back(rec.taxPlan);
    for (const auto& [title, plan] : rec.taxVariants) {
        if (!(plan == StoredTaxPlan(images, rec.header, title)))
            out.push_back(plan);
    }
    return out;
}

std::vector<TaxChecklistRow> ChangedChecklists(const PeriodRecord& rec, const TableImages& images) {
    std::vector<TaxChecklistRow> out;
    // A checklist with no stored counterpart counts as changed, just like one that differs.
    for (const auto& [title, checklist] : rec.taxChecklists) {
        const auto found = images.taxChecklists.find(title);
        if (found == images.taxChecklists.end() || !(found->second == checklist))
            out.push_back(checklist);
    }
    return out;
}

}  // namespace

// No notice when no table had a locked row; otherwise one line per table, each indented by a
// full-width space.
std::optional<Notice> LockedSectionsNotice(const SaveReport& report) {
    if (report.lockedTables.empty())
        return std::nullopt;
    std::string text = "次の項目はロックされているため保存されませんでした。";
    for (const auto& table : report.lockedTables)
        text += "\n　" + table;
    return Notice{text, FailureTitle("データの保存"), NoticeIcon::Exclamation};
}

PeriodRecord PrepareForSave(const PeriodRecord& shown, const DatasetSelection& sel,
                            const SaveOptions& options) {
    // Works on a copy, so the shown record keeps the figures the user sees, その他流動負債 in particular.
    PeriodRecord rec = shown;
    SetKey(rec.company.key, sel);
    // The options' link flag replaces whatever 予備2 the shown company row holds.
    rec.company.予備2 = options.worksLinkFlag;
    SetKey(rec.social.key, sel);
    SetKey(rec.currentScheme.key, sel);
    // Only slot 1 (index 0) of income, balance and works is rekeyed; later slots keep their keys.
    // at(0) throws if a slot-1 row is missing.
    SetKey(rec.income.at(0).key, sel);
    SetKey(rec.balance.at(0).key, sel);
    SetKey(rec.works.at(0).key, sel);
    rec.header.ﾀｲﾄﾙ = sel.Title();
    rec.header.事業年度 = sel.NenDo;
    rec.header.SeqNo = sel.SeqNo;
    // A plan typed for a dataset that had none gets the dataset's key.
    if (!(rec.taxPlan == TaxPlan{}))
        KeyTaxPlan(rec.taxPlan, sel.Title(), sel.NenDo, sel.SeqNo);
    // SectionRows writes this value as the base period's LockFlag, so the stored months follow
    // 決算月数.
    rec.works[0].months = rec.company.決算月数;
    // Without a taken link, the slot-1 rows keep the journal and linked amounts they already hold.
    if (rec.link.taken) {
        IncomeStatementRow& is = rec.income[0];
        BalanceSheetRow& bs = rec.balance[0];
        is.仕訳税 = rec.link.journalTax;
        // The sheet shows その他流動負債 with the journal amount added; the file keeps the base.
        bs.その他流動負債 -= rec.link.journalOtherCurrentLiabilities;
        bs.仕訳_その他流動負債 = rec.link.journalOtherCurrentLiabilities;
        bs.仕訳_未払法人税 = rec.link.journalUnpaidTax;
        bs.連動_未払法人税 = rec.link.linkedUnpaidTax;
        // Other current assets before any tax refund was added; 0 in the file stands for the
        // line itself, so a base equal to the line is written only over a stored one.
        if (bs.連動_流動資産 != 0 || rec.link.currentAssetBase != bs.その他流動資産) {
            bs.連動_流動資産 = rec.link.currentAssetBase;
        }
    }
    return rec;
}

SaveReport WriteDataset(Database& db, const PeriodRecord& rec, const DatasetSelection& sel, bool newFile,
                        const SaveOptions& options, const TableImages& stored, const std::set<SectionKey>* only) {
    SaveReport report;
    // The writer shares `report`, so the locked rows it records end up in what this function
    // returns.
    SectionWriter out(db, newFile, options, report, only);
    // Commit is reached only when every write below has returned, journal and tax plans included.
    Transaction tx(db);
    for (const auto& [table, row] : SectionRows(rec, sel))
        out.Write(table, row);
    // The current scheme goes through the same writer, so `only` and the lock report apply to it
    // as well.
    if (HasCurrentSchemeInputs(rec.currentScheme) || CurrentSchemeStored(stored, rec.currentScheme.key))
        out.Write(kCurrentSchemeTable, CurrentSchemeToValues(rec.currentScheme));
    // The hook is also called for the journal and the tax sections, which do not pass through
    // SectionWriter::Write.
    if (options.beforeSection)
        options.beforeSection("仕訳_2");
    // The journal is treated as one section, keyed by the dataset's title and SeqNo.
    if (out.Writes({"仕訳_2", sel.Title(), sel.SeqNo}))
        WriteJournal(db, sel.Title(), sel.NenDo, sel.SeqNo, rec.journal);
    if (options.beforeSection)
        options.beforeSection("税務2_MAIN");
    // Only plans that differ from the images are written. Each is filtered by its own title and
    // the selection's SeqNo.
    for (const auto& plan : ChangedTaxPlans(rec, stored)) {
        if (out.Writes({SectionOfTable("税務2_MAIN"), plan.main.key.ﾀｲﾄﾙ, sel.SeqNo}))
            WriteTaxPlan(db, plan);
    }
    for (const auto& checklist : ChangedChecklists(rec, stored)) {
        if (out.Writes({SectionOfTable("税務2_勘どころ"), checklist.key.ﾀｲﾄﾙ, sel.SeqNo}))
            WriteTaxChecklist(db, checklist);
    }
    tx.Commit();
    return report;
}

std::set<SectionKey> ChangedSections(const PeriodRecord& edited, const PeriodRecord& loaded,
                                     const DatasetSelection& sel, const SaveOptions& options) {
    // Both records are prepared the same way, so whatever PrepareForSave overwrites (keys, months,
    // link amounts) does not count as an edit.
    const PeriodRecord a = PrepareForSave(edited, sel, options);
    const PeriodRecord b = PrepareForSave(loaded, sel, options);
    std::set<SectionKey> changed;
    const auto rowsA = SectionRows(a, sel);
    const auto rowsB = SectionRows(b, sel);
    // Rows are compared by position. A differing row adds its key from both sides, so when a row's
    // key changed, both the old and the new section are marked. E.g. an edit in income slot 2 adds
    // a single key, since both sides share it.
    for (std::size_t i = 0; i < rowsA.size(); ++i) {
        if (i >= rowsB.size() || !(rowsA[i].second == rowsB[i].second)) {
            changed.insert(KeyOfRow(rowsA[i].first, rowsA[i].second));
            if (i < rowsB.size())
                changed.insert(KeyOfRow(rowsB[i].first, rowsB[i].second));
        }
    }
    // The journal, the current scheme and the tax plan are compared whole; a variant or checklist
    // present only in `edited` counts as changed.
    if (!(a.journal == b.journal))
        changed.insert({"仕訳_2", sel.Title(), sel.SeqNo});
    if (!(a.currentScheme == b.currentScheme))
        changed.insert({kCurrentSchemeTable, sel.Title(), sel.SeqNo});
    const std::string tax = SectionOfTable("税務2_MAIN");
    if (!(a.taxPlan == b.taxPlan))
        changed.insert({tax, sel.Title(), sel.SeqNo});
    for (const auto& [title, plan] : a.taxVariants) {
        const auto other = b.taxVariants.find(title);
        if (other == b.taxVariants.end() || !(other->second == plan))
            changed.insert({tax, title, sel.SeqNo});
    }
    for (const auto& [title, checklist] : a.taxChecklists) {
        const auto other = b.taxChecklists.find(title);
        if (other == b.taxChecklists.end() || !(other->second == checklist))
            changed.insert({tax, title, sel.SeqNo});
    }
    return changed;
}

void UpdateImages(TableImages& images, const PeriodRecord& saved) {
    // ChangedTaxPlans is evaluated against the images before any result is stored, and each
    // differing plan is then stored under its own title.
    for (const auto& plan : ChangedTaxPlans(saved, images))
        images.taxPlans[plan.main.key.ﾀｲﾄﾙ] = plan;
    for (const auto& checklist : ChangedChecklists(saved, images))
        images.taxChecklists[checklist.key.ﾀｲﾄﾙ] = checklist;
    Upsert(images.company, saved.company);
    Upsert(images.social, saved.social);
    // Uses the same rule WriteDataset writes by, so a dataset without current-scheme inputs adds
    // no image row either.
    if (HasCurrentSchemeInputs(saved.currentScheme) || CurrentSchemeStored(images, saved.currentScheme.key))
        Upsert(images.currentScheme, saved.currentScheme);
    for (const auto& r : saved.income)
        Upsert(images.income, r);
    for (const auto& r : saved.balance)
        Upsert(images.balance, r);
    // The base period's LockFlag is set to its months, as SectionRows writes it, so the image
    // matches the stored row.
    for (std::size_t k = 0; k < saved.works.size(); ++k) {
        WorkTypeRow w = saved.works[k];
        if (k == 0)
            w.key.LockFlag = w.months;
        Upsert(images.works, w);
    }
}

SaveReport SaveDataset(const DatasetSelection& selection, const PeriodRecord& shown, TableImages& images,
                       const SaveOptions& options) {
    // The record is prepared before the file is opened, so a PrepareForSave that throws never
    // touches the file.
    const PeriodRecord rec = PrepareForSave(shown, selection, options);
    auto db = Database::Open(selection.FilePath(), OpenMode::ReadWrite);
    SaveReport report;
    {
        // The stamp is checked under the write lock, so nothing can come between it and the write.
        Transaction tx(db);
        // Images without a stamp skip this check. A different stamp on disk refuses the save
        // before anything is written.
        if (images.stamp && ReadFileStamp(db) != *images.stamp) {
            throw FileChangedError(selection.FilePath());
        }
        // WriteDataset opens its own Transaction inside this one.
        report = WriteDataset(db, rec, selection, false, options, images);
        tx.Commit();
    }
    // Images and stamp are updated only after the commit; the new stamp is what the next save
    // compares against.
    UpdateImages(images, rec);
    images.stamp = db.CommittedStamp();
    return report;
}

}  // namespace dorvo
