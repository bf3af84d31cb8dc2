#pragma once
// The 税額表 tab: the tax computation sheet (pre-tax profit, addition and deduction items, taxable
// income, the taxes before credits and the credits) with the automatic column and the column of
// the manual plan, the final taxes of both columns, and the tax checklist whose total lowers the
// profit a simulation's tax starts from. Every edit recomputes the plan in force and keeps it in
// the dataset's record, which the dataset's save writes.
#include <QStringList>
#include <QWidget>
#include <array>
#include <vector>

#include "accounts/TaxSheet.h"
#include "dataset/Startup.h"

class QLabel;

namespace dorvo::ui {

class SheetModel;
class SheetView;

// The labels offered for the addition and the deduction items; any other text may be typed.
QStringList TaxAdditionChoices();
QStringList TaxDeductionChoices();
// An amount as the tax labels show it ("###,###,##0") and a rate ("#0.00" and " %").
QString TaxAmountText(double amount);
QString TaxRateText(double rate);
// A figure the tax windows show outside their grids: sunken, right-aligned, one row high.
QLabel* TaxFigureLabel(QWidget* parent);

class TaxSheetPage : public QWidget {
    Q_OBJECT
  public:
    // Rows of the computation sheet, from 0.
    enum Row {
        ProfitRow = 0,
        EntertainmentRow = 1,
        FirstAdditionRow = 2,   // addition items 2 to 8
        FirstDeductionRow = 9,  // deduction items 1 to 6
        TaxableRow = 15,
        FirstBurdenRow = 17,  // 法人税, 法人事業税, 法人住民税, 合計 before credits
        RateRow = 21,
        FirstCreditRow = 23,  // corporation 1, inhabitant 1, corporation 2, inhabitant 2
        CreditTotalRow = 27,
        RowCount = 28
    };
    enum Column {
        CaptionColumn = 0,
        LabelColumn = 1,
        AutomaticColumn = 2,
        ManualColumn = 3,
        ColumnCount = 4
    };
    enum FinalLine {
        FinalCorporation,
        FinalEnterprise,
        FinalInhabitant,
        FinalTotal,
        FinalRate,
        FinalLineCount
    };
    static constexpr int kChecklistTotalRow = kSheetChecklistItems;

    explicit TaxSheetPage(QWidget* parent = nullptr);

    // The reference checklist (税務の勘どころ): its first eleven items label the checklist.
    void SetChecklistItems(const std::vector<TaxChecklistItem>& items);
    // Entering the tab: shows the plan in force of `record` for `variant`, locks what the variant
    // does not take, and computes the plan once.
    void Prepare(PeriodRecord& record, const DatasetSelection& selection, TaxSheetVariant variant);

    SheetView* ComputationView() const { return computationView_; }
    // The line above the grid that says why nothing can be typed and where that is changed;
    // shown only while the plan in force takes no entries.
    QLabel* AutomaticPlanNote() const { return automaticNote_; }
    SheetView* ChecklistView() const { return checklistView_; }
    SheetModel* Computation() const { return computation_; }
    SheetModel* Checklist() const { return checklist_; }
    // A final tax as shown: `column` is AutomaticColumn or ManualColumn.
    QString FinalText(FinalLine line, Column column) const;
    QString BaseProfitText() const;
    QString AdjustedProfitText() const;

  signals:
    // The user changed the plan or the checklist.
    void Edited();
    void EntryRefused(const QString& reason);

  private:
    QWidget* BuildComputation();
    QWidget* BuildFinalTaxes();
    QWidget* BuildChecklist();
    void LayOutComputation();
    void LockForVariant();
    void ShowEntries(const TaxPlan& plan);
    void ShowColumn(Column column, const TaxSheetResult& result);
    TaxSheetEntries Entries() const;
    void Rebuild();
    void OnComputationChanged(int row, int column);
    void OnChecklistChanged(int row, int column);

    SheetModel* computation_;
    SheetModel* checklist_;
    SheetView* computationView_ = nullptr;
    SheetView* checklistView_ = nullptr;
    std::array<std::array<QLabel*, 2>, FinalLineCount> finals_{};
    QLabel* automaticNote_ = nullptr;
    QLabel* baseProfit_ = nullptr;
    QLabel* adjustedProfit_ = nullptr;
    PeriodRecord* record_ = nullptr;
    DatasetSelection selection_;
    TaxSheetVariant variant_ = TaxSheetVariant::RealData;
    bool preparing_ = false;
};

}  // namespace dorvo::ui
