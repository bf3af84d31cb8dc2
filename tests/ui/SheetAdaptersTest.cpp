// The sheets of the data-entry window over a record: what an entry changes in the record and on
// the sheet.
#include <QSignalSpy>
#include <QtTest>

#include "ui/sheets/BalanceSheetSheet.h"
#include "ui/sheets/CompletedWorksSheet.h"
#include "ui/sheets/IncomeStatementSheet.h"
#include "ui/sheets/StaffSheet.h"
#include "ui/grid/StatementGrid.h"

using namespace dorvo;
using namespace dorvo::ui;

// Lets QSignalSpy's stored arguments be read back as Notice through value<Notice>(), as the
// balance-sheet warning check does.
Q_DECLARE_METATYPE(dorvo::Notice)

namespace {

// Indices into each WorkTypeRow's blocks array; the sheets' RowOf turns one into a grid row.
constexpr int kDoboku = 0, kPrestressed = 1, kKenchiku = 2, kTobi = 5, kNorimen = 6;

// Three periods of work rows, index 0 being the base period, where only block kDoboku of the base
// period is applied (1) with permit 2; every other block starts unapplied, so its amount cells are
// locked unless a test applies or unlocks it.
std::vector<WorkTypeRow> ThreeYears() {
    std::vector<WorkTypeRow> works(3);
    works[0].blocks[kDoboku].applied = 1;
    works[0].blocks[kDoboku].permit = 2;
    return works;
}

// Returns the grid row of the line with this label, counted from 1 because grid row 0 holds the
// period captions, or -1 when no line matches; the first line of the table is row 1.
int RowOfLine(const std::vector<StatementLine<IncomeStatementRow>>& lines, const char* label) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::string(lines[i].label) == label)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

// The same lookup over balance-sheet lines; the overloads differ only in the row type of the line
// table.
int RowOfLine(const std::vector<StatementLine<BalanceSheetRow>>& lines, const char* label) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (std::string(lines[i].label) == label)
            return static_cast<int>(i) + 1;
    }
    return -1;
}

}  // namespace

class SheetAdaptersTest : public QObject {
    Q_OBJECT
  private slots:
    // 100 + 30 + 50 would be 180, but the total is 150: the kPrestressed amount is left out of the
    // total row and the Totals list, yet it is still written to the record.
    void theTotalLeavesOutTheSubTypesInsideTheirParents() {
        auto works = ThreeYears();
        // Applying kKenchiku in the base period opens its amounts so the entry of 50 further down
        // is taken.
        works[0].blocks[kKenchiku].applied = 1;
        CompletedWorksSheet sheet;
        sheet.Show(works, false);
        SheetModel* m = sheet.Model();
        // Slot 1 is the base period; ColumnOfSlot gives its grid column.
        const int base = sheet.ColumnOfSlot(1);
        QVERIFY(m->setData(m->index(CompletedWorksSheet::RowOf(kDoboku), base), QStringLiteral("100"),
                           Qt::EditRole));
        // kPrestressed is not applied in ThreeYears, so its cell is unlocked directly for the
        // entry to go through.
        m->SetLocked(CompletedWorksSheet::RowOf(kPrestressed), base, false);
        QVERIFY(m->setData(m->index(CompletedWorksSheet::RowOf(kPrestressed), base), QStringLiteral("30"),
                           Qt::EditRole));
        QVERIFY(m->setData(m->index(CompletedWorksSheet::RowOf(kKenchiku), base), QStringLiteral("50"),
                           Qt::EditRole));
        QCOMPARE(m->Number(CompletedWorksSheet::kTotalRow, base), 150.0);
        QCOMPARE(sheet.Totals().front(), 150.0);
        QCOMPARE(works[0].blocks[kPrestressed].completed, 30.0);
        // Slot 3 (前々期) is the first period column, the base period the last.
        QCOMPARE(sheet.ColumnOfSlot(3), CompletedWorksSheet::kFirstAmountColumn);
        // Row 0 is the caption row: the base period reads on one line, earlier periods on two.
        QCOMPARE(m->Value(0, base).toString(), QStringLiteral("基準決算"));
        QCOMPARE(m->Value(0, sheet.ColumnOfSlot(2)).toString(), QStringLiteral("基準決算の\n前期"));
    }

    // Typing 9 in kTobi's applied column marks both kTobi and kNorimen with " 9" and opens all
    // three periods' amounts of both rows, emitting Edited once; the record stores 1 for the mark.
    void applyingForAParentOpensItsAmountsAndThoseOfItsSubType() {
        auto works = ThreeYears();
        CompletedWorksSheet sheet;
        sheet.Show(works, false);
        SheetModel* m = sheet.Model();
        const int tobi = CompletedWorksSheet::RowOf(kTobi);
        const int norimen = CompletedWorksSheet::RowOf(kNorimen);
        // Before the entry both rows are locked, checked in the first and third slot.
        QVERIFY(m->IsLocked(tobi, sheet.ColumnOfSlot(1)));
        QVERIFY(m->IsLocked(norimen, sheet.ColumnOfSlot(3)));
        QSignalSpy edited(&sheet, &CompletedWorksSheet::Edited);
        QVERIFY(m->setData(m->index(tobi, CompletedWorksSheet::kAppliedColumn), QStringLiteral("9"),
                           Qt::EditRole));
        QCOMPARE(edited.count(), 1);
        for (int row : {tobi, norimen}) {
            QCOMPARE(m->Value(row, CompletedWorksSheet::kAppliedColumn).toString(), QStringLiteral(" 9"));
            for (int k = 1; k <= 3; ++k)
                QVERIFY(!m->IsLocked(row, sheet.ColumnOfSlot(k)));
        }
        // The sheet shows " 9" while the record holds 1 for each of the two blocks.
        QCOMPARE(works[0].blocks[kTobi].applied, std::int16_t{1});
        QCOMPARE(works[0].blocks[kNorimen].applied, std::int16_t{1});
        QVERIFY(m->setData(m->index(tobi, CompletedWorksSheet::kPermitColumn), QStringLiteral("2"),
                           Qt::EditRole));
        // A permit typed on kTobi is copied into kNorimen's record as well.
        QCOMPARE(works[0].blocks[kNorimen].permit, std::int16_t{2});
        // 0 is "not applied": the amounts are locked again, the figures kept.
        QVERIFY(m->setData(m->index(tobi, CompletedWorksSheet::kAppliedColumn), QStringLiteral("0"),
                           Qt::EditRole));
        // The cleared mark shows " 0" and kNorimen's amounts lock again.
        QCOMPARE(m->Value(tobi, CompletedWorksSheet::kAppliedColumn).toString(), QStringLiteral(" 0"));
        QVERIFY(m->IsLocked(norimen, sheet.ColumnOfSlot(1)));
    }

    void aMarkOutsideItsListOrANegativeAmountIsRefusedAndTheRowKept() {
        auto works = ThreeYears();
        CompletedWorksSheet sheet;
        sheet.Show(works, false);
        SheetModel* m = sheet.Model();
        QSignalSpy refused(&sheet, &CompletedWorksSheet::EntryRefused);
        const int doboku = CompletedWorksSheet::RowOf(kDoboku);
        const int permit = CompletedWorksSheet::kPermitColumn, applied = CompletedWorksSheet::kAppliedColumn;
        const int base = sheet.ColumnOfSlot(1);
        // Each case is typed into kDoboku's row in turn, so each shown value is what the earlier
        // cases left: " 2" is ThreeYears' permit, " 9" its applied mark of 1.
        const struct {
            int column;
            const char* typed;
            // The reason expected in EntryRefused's first argument; nullptr means the entry is
            // expected taken with no signal.
            const char* reason;  // nullptr: taken
            const char* shown;
        } cases[] = {
            {permit, "9", "一覧の中から選択して下さい。", " 2"},
            {applied, "09", "一覧の中から選択して下さい。", " 9"},
            {base, "-1", "0 以上の値を入力して下さい。", "0"},
            {permit, "1", nullptr, " 1"},
            {applied, "", nullptr, " 0"},  // a cleared mark is "not applied"
        };
        for (const auto& c : cases) {
            // Cleared per case so the count reflects only this entry.
            refused.clear();
            const bool taken =
                m->setData(m->index(doboku, c.column), QString::fromUtf8(c.typed), Qt::EditRole);
            // setData returns true exactly when no refusal is expected.
            QCOMPARE(taken, c.reason == nullptr);
            QCOMPARE(refused.count(), c.reason ? 1 : 0);
            if (c.reason)
                QCOMPARE(refused[0][0].toString(), QString::fromUtf8(c.reason));
            QCOMPARE(m->DisplayText(doboku, c.column), QString::fromUtf8(c.shown));
        }
        // Only the taken entries reach the record: permit 1, the cleared mark as 0, and the
        // refused -1 leaves the amount at 0.
        QCOMPARE(works[0].blocks[kDoboku].permit, std::int16_t{1});
        QCOMPARE(works[0].blocks[kDoboku].applied, std::int16_t{0});
        QCOMPARE(works[0].blocks[kDoboku].completed, 0.0);
    }

    // For 1 to 6 periods, slot k sits at column kFirstAmountColumn + periods − k, so with 3
    // periods slot 1 is two columns right of the first and slot 3 is the first; its caption is
    // checked on the sheet and against PeriodCaption in each style.
    void everySheetCaptionsItsPeriodsFromTheBasePeriodBack() {
        const char* const words[] = {"基準決算", "前期", "前々期", "前々々期", "前々々々期", "前々々々々期"};
        for (int periods = 1; periods <= 6; ++periods) {
            std::vector<WorkTypeRow> works(static_cast<std::size_t>(periods));
            CompletedWorksSheet sheet;
            sheet.Show(works, false);
            for (int k = 1; k <= periods; ++k) {
                const QString word = QString::fromUtf8(words[k - 1]);
                // The base period stands alone; earlier periods take the two-line prefix, as the
                // income-statement style does.
                const QString twoLines = k == 1 ? word : QStringLiteral("基準決算の\n") + word;
                QCOMPARE(sheet.Model()->DisplayText(0, sheet.ColumnOfSlot(k)), twoLines);
                QCOMPARE(sheet.Model()->DisplayText(0, CompletedWorksSheet::kFirstAmountColumn + periods - k),
                         twoLines);
                QCOMPARE(QString::fromStdString(PeriodCaption(CaptionStyle::IncomeStatement, k)), twoLines);
                QCOMPARE(QString::fromStdString(PeriodCaption(CaptionStyle::BalanceSheet, k)), word);
                // The staff style names the first slot by its own word and puts the prefix on the
                // same line for the rest.
                QCOMPARE(QString::fromStdString(PeriodCaption(CaptionStyle::Staff, k)),
                         k == 1 ? QStringLiteral("審査基準日") : QStringLiteral("基準決算の") + word);
            }
        }
    }

    // Shown as a simulation, the amounts of kTobi stay open although it is not applied, and
    // setting " 0" does not lock them; the total row stays locked.
    void aSimulationKeepsEveryAmountOpen() {
        auto works = ThreeYears();
        CompletedWorksSheet sheet;
        sheet.Show(works, true);
        SheetModel* m = sheet.Model();
        QVERIFY(!m->IsLocked(CompletedWorksSheet::RowOf(kTobi), sheet.ColumnOfSlot(1)));
        QVERIFY(m->setData(m->index(CompletedWorksSheet::RowOf(kTobi), CompletedWorksSheet::kAppliedColumn),
                           QStringLiteral(" 0"), Qt::EditRole));
        QVERIFY(!m->IsLocked(CompletedWorksSheet::RowOf(kTobi), sheet.ColumnOfSlot(1)));
        QVERIFY(m->IsLocked(CompletedWorksSheet::kTotalRow, sheet.ColumnOfSlot(1)));
    }

    // ColumnOf(2, 1) belongs to the second period, works[1]: the 4 is written to kDoboku's grade2
    // there and copied to kPrestressed, both in the record and on its grid row.
    void staffCountsOnlyForWorkTypesAppliedForAndCopiedToTheSubType() {
        auto works = ThreeYears();
        StaffSheet sheet;
        sheet.Show(works, 2);
        SheetModel* m = sheet.Model();
        const int doboku = StaffSheet::RowOf(kDoboku);
        // The applied column shows 申請 for the block applied in ThreeYears.
        QCOMPARE(m->Value(doboku, StaffSheet::kAppliedColumn).toString(), QStringLiteral("申請"));
        QVERIFY(m->IsLocked(StaffSheet::RowOf(kKenchiku), sheet.ColumnOf(1, 0)));
        QCOMPARE(m->Value(0, sheet.ColumnOf(1, 0)).toString(), QStringLiteral("審査基準日"));
        QCOMPARE(m->Value(0, sheet.ColumnOf(2, 0)).toString(), QStringLiteral("基準決算の前期"));
        QVERIFY(m->setData(m->index(doboku, sheet.ColumnOf(2, 1)), QStringLiteral("4"), Qt::EditRole));
        QCOMPARE(works[1].blocks[kDoboku].grade2, std::int16_t{4});
        QCOMPARE(works[1].blocks[kPrestressed].grade2, std::int16_t{4});
        QCOMPARE(m->Number(StaffSheet::RowOf(kPrestressed), sheet.ColumnOf(2, 1)), 4.0);
        // 10000 is refused, and setData returns false.
        QVERIFY(!m->setData(m->index(doboku, sheet.ColumnOf(1, 2)), QStringLiteral("10000"), Qt::EditRole));
        // Applying on the completed-works sheet opens the counts when the tab is shown again.
        works[0].blocks[kKenchiku].applied = 1;
        // The applied marks are read again from the record here; without this call kKenchiku's
        // counts would stay locked after the change above.
        sheet.RefreshApplications();
        QVERIFY(!m->IsLocked(StaffSheet::RowOf(kKenchiku), sheet.ColumnOf(1, 0)));
    }

    void anIncomeStatementEntryMovesItsTotalsAndTheProfitBroughtForward() {
        std::vector<IncomeStatementRow> rows(2);
        // Sets the previous period's carried-forward profit in the record before the sheet is
        // shown.
        rows[1].次期繰越利益 = 0;
        IncomeStatementSheet sheet;
        sheet.Show(rows);
        QSignalSpy unappropriated(&sheet, &IncomeStatementSheet::UnappropriatedProfitChanged);
        SheetModel* upper = sheet.Upper();
        SheetModel* lower = sheet.Lower();
        // With two periods, slot 2 is the previous period and slot 1 the base period.
        const int previous = ColumnOfSlot(2, 2), base = ColumnOfSlot(2, 1);
        QVERIFY(upper->setData(upper->index(RowOfLine(kIncomeLines, "完成工事高"), base),
                               QStringLiteral("1000"), Qt::EditRole));
        QVERIFY(upper->setData(upper->index(RowOfLine(kIncomeLines, "材料費"), base), QStringLiteral("300"),
                               Qt::EditRole));
        QVERIFY(upper->setData(upper->index(RowOfLine(kIncomeLines, "（うち労務外注費）"), base),
                               QStringLiteral("50"), Qt::EditRole));
        // 1000 − 300 = 700 before tax: the 50 of the of-which line counts in neither total.
        QCOMPARE(upper->Number(RowOfLine(kIncomeLines, "売上原価計"), base),
                 300.0);  // the of-which line is not added
        QCOMPARE(upper->Number(RowOfLine(kIncomeLines, "税引前当期純利益"), base), 700.0);
        QVERIFY(lower->setData(lower->index(RowOfLine(kIncomeLinesLower, "法人税､住民税及び事業税"), base),
                               QStringLiteral("200"), Qt::EditRole));
        // 700 − 200 = 500, also written to the base period's record.
        QCOMPARE(lower->Number(RowOfLine(kIncomeLinesLower, "当期純利益"), base), 500.0);
        QCOMPARE(rows[0].当期利益, 500.0);
        // The previous period's profit carried forward becomes the base period's brought forward.
        QVERIFY(lower->IsLocked(RowOfLine(kIncomeLinesLower, "前期繰越利益"), base));
        QVERIFY(!lower->IsLocked(RowOfLine(kIncomeLinesLower, "前期繰越利益"), previous));
        QVERIFY(lower->setData(lower->index(RowOfLine(kIncomeLinesLower, "前期繰越利益"), previous),
                               QStringLiteral("80"), Qt::EditRole));
        QCOMPARE(lower->Number(RowOfLine(kIncomeLinesLower, "次期繰越利益"), previous), 80.0);
        QCOMPARE(lower->Number(RowOfLine(kIncomeLinesLower, "前期繰越利益"), base), 80.0);
        // 500 + 80 = 580 in the base period; the previous period carries its own 80 forward.
        QCOMPARE(lower->Number(RowOfLine(kIncomeLinesLower, "当期未処分利益"), base), 580.0);
        // Both periods' unappropriated profit moved, and both are announced.
        QCOMPARE(unappropriated.size(), 5);
        QCOMPARE(unappropriated[3][0].toInt(), 1);
        QCOMPARE(unappropriated[3][1].toDouble(), 580.0);
        QCOMPARE(unappropriated[4][0].toInt(), 2);
        QCOMPARE(unappropriated[4][1].toDouble(), 80.0);
        // The previous period's net profit is 0, and is shown in black.
        QVERIFY(
            lower
                ->data(lower->index(RowOfLine(kIncomeLinesLower, "当期純利益"), previous), Qt::ForegroundRole)
                .value<QColor>() == QColor(Qt::black));
    }

    void theLinkageTakesTheCompletedWorksTotalsIntoTheStatementAndLocksThem() {
        std::vector<IncomeStatementRow> rows(2);
        IncomeStatementSheet sheet;
        sheet.Show(rows);
        // Only two periods exist, so 700 is unused; 900 and 800 go into each period's record and
        // the sales total follows.
        sheet.LinkCompletedWorks(true, {900, 800, 700});
        QCOMPARE(rows[0].完成工事高, 900.0);
        QCOMPARE(rows[1].完成工事高, 800.0);
        QCOMPARE(rows[0].売上高計, 900.0);
        // Grid row 1 of the base period is locked while the linkage is on; unlinking opens it and
        // keeps 900.
        QVERIFY(sheet.Upper()->IsLocked(1, ColumnOfSlot(2, 1)));
        sheet.LinkCompletedWorks(false, {});
        QVERIFY(!sheet.Upper()->IsLocked(1, ColumnOfSlot(2, 1)));
        QCOMPARE(rows[0].完成工事高, 900.0);
    }

    void theBalanceSheetTakesTheUnappropriatedProfitAndWarnsAboutPositiveAllowances() {
        std::vector<BalanceSheetRow> rows(2);
        BalanceSheetSheet sheet;
        sheet.Show(rows);
        // 当期未処分利益 is the income statement's in every period, edited there or not.
        const int unappropriated = kBalanceUnappropriatedLine + 1;
        for (int k = 1; k <= 2; ++k)
            QVERIFY(sheet.Liabilities()->IsLocked(unappropriated, ColumnOfSlot(2, k)));
        QSignalSpy warnings(&sheet, &BalanceSheetSheet::Warning);
        SheetModel* assets = sheet.Assets();
        const int base = ColumnOfSlot(2, 1);
        const int allowance = RowOfLine(kAssetLines, "貸倒引当金");
        QVERIFY(assets->setData(assets->index(RowOfLine(kAssetLines, "現金預金"), base),
                                QStringLiteral("100"), Qt::EditRole));
        // A positive allowance emits one Warning but is kept: 100 + 5 gives 105 current assets.
        QVERIFY(assets->setData(assets->index(allowance, base), QStringLiteral("5"), Qt::EditRole));
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(warnings[0][0].value<Notice>().text, std::string("ゼロ以下を設定して下さい。"));
        QCOMPARE(rows[0].貸倒引当金, 5.0);  // kept as typed
        QCOMPARE(assets->Number(RowOfLine(kAssetLines, "流動資産合計"), base), 105.0);
        // A negative allowance raises no warning, and the total becomes 100 − 5 = 95.
        QVERIFY(assets->setData(assets->index(allowance, base), QStringLiteral("-5"), Qt::EditRole));
        QCOMPARE(warnings.count(), 1);
        QCOMPARE(rows[0].資産合計, 95.0);

        // Slot 1's unappropriated profit is taken from the income statement: written to the record
        // and the liabilities total, with the cells still locked in both periods.
        sheet.TakeUnappropriatedProfit(1, 95);
        QVERIFY(sheet.Liabilities()->IsLocked(unappropriated, base));
        QCOMPARE(rows[0].当期末処分利益, 95.0);
        QCOMPARE(sheet.Liabilities()->Number(RowOfLine(kLiabilityLines, "負債・資本合計"), base), 95.0);
        QVERIFY(sheet.Liabilities()->IsLocked(unappropriated, ColumnOfSlot(2, 2)));

        // MarkPeriod replaces slot 1's caption with the text, shown in red; an empty text puts the
        // caption back, checked here on the liabilities grid.
        sheet.MarkPeriod(1, QStringLiteral("(貸借不一致)"));
        QCOMPARE(assets->DisplayText(0, base), QStringLiteral("(貸借不一致)"));
        QCOMPARE(assets->data(assets->index(0, base), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        sheet.MarkPeriod(1, QString());
        QCOMPARE(sheet.Liabilities()->DisplayText(0, base), QStringLiteral("基準決算"));
    }
};

QTEST_MAIN(SheetAdaptersTest)
#include "SheetAdaptersTest.moc"
