#pragma once
// The tax navigation window (税務ナビ): year-end tax measures tried on a worksheet that starts from
// the plan in force — more additions and deductions, losses carried forward and disaster losses,
// the retained-earnings and undisclosed-expenditure taxes, credits against each tax, Tokyo or
// separate inhabitant taxes — with the current tax, the navigated tax and their difference, and
// the tax-planning hints beside them. Nothing is written back to the dataset.
#include <QWidget>
#include <array>
#include <functional>
#include <vector>

#include "accounts/TaxSheet.h"
#include "dataset/Startup.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QTabBar;

namespace dorvo::ui {

class SheetModel;

class TaxNavigationWindow : public QWidget {
    Q_OBJECT
  public:
    enum Page {
        Additions,
        Deductions,
        Corporation,
        CorporationCredits,
        Prefectural,
        PrefecturalCredits,
        Municipal,
        MunicipalCredits,
        LossesCarried,
        DisasterLosses,
        PageCount
    };
    // Rows of the result lines of the tax pages that take an amount.
    enum CorporationLine {
        CorporationBefore,
        Taxable,
        Retained,
        RetainedTax,
        Undisclosed,
        UndisclosedTax,
        ForInhabitant
    };
    enum PrefecturalLine { PrefecturalLevy, PrefecturalPerCapita, Enterprise, InterestLevy, LocalBefore };
    // The figures under the two tables of losses: the losses deducted this period and the rest,
    // carried into the next period.
    enum LossLine { LossesUsed, LossesCarriedOver, LossLineCount };
    // The 25 rows to type are rows 1 to 25 of a table; row 26 is its total.
    static constexpr int kTotalRow = kNavigationRows + 1;

    TaxNavigationWindow(const TaxNavigationStart& start, const std::vector<TaxChecklistItem>& hints,
                        QWidget* parent = nullptr);

    // The ten tabs run over the whole window; the comparison and the hints stand beside every page.
    QTabBar* Tabs() const { return tabs_; }
    // The table of a page with rows to type (column 1 the text, column 2 the amount), or the
    // lines of 法人税額, 道府県民税額 and 市町村民税額 (column 1 the amount).
    SheetModel* Sheet(Page page) const { return sheets_[static_cast<std::size_t>(page)]; }
    // Item, current, navigated, difference per line of the comparison, below a heading row.
    SheetModel* Comparison() const { return comparison_; }
    SheetModel* Hints() const { return hints_; }
    QCheckBox* RetainedSwitch() const { return retainedOn_; }
    QRadioButton* TokyoChoice() const { return tokyo_; }
    QRadioButton* SeparateChoice() const { return separate_; }
    const TaxNavigationResult& Result() const { return result_; }
    // A loss figure as shown under the table of `page` (LossesCarried or DisasterLosses).
    QString LossText(Page page, LossLine line) const;
    // 閉じる and Escape: the window (inside the frame, its sub-window) closes.
    void CloseWindow();
    // Whether the user has entered anything since the window opened (entries are never stored).
    bool HasEntries() const { return entered_; }
    // Asked before the window closes while it has entries; false keeps it open.
    void SetCloseGuard(std::function<bool()> guard) { closeGuard_ = std::move(guard); }
    // The entries may go without another question (the user has agreed to it).
    void ForgetEntries() { entered_ = false; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* BuildTable(Page page, const QStringList& choices, QWidget* below = nullptr);
    QWidget* BuildLossFigures(Page page);
    QWidget* BuildLines(Page page, const QStringList& captions, const std::vector<int>& typed,
                        QWidget* above);
    QWidget* BuildComparison();
    QWidget* BuildHints(const std::vector<TaxChecklistItem>& hints);
    void ShowStart();
    TaxNavigationSheet Worksheet() const;
    std::vector<TaxItem> Items(Page page) const;
    std::vector<double> Amounts(Page page) const;
    void Recompute();

    TaxNavigationStart start_;
    TaxNavigationResult result_;
    QTabBar* tabs_;
    QStackedWidget* pages_;
    std::array<SheetModel*, PageCount> sheets_{};
    // [0] under 欠損金控除, [1] under 災害等損金; each [LossLine].
    std::array<std::array<QLabel*, LossLineCount>, 2> lossFigures_{};
    SheetModel* comparison_ = nullptr;
    SheetModel* hints_ = nullptr;
    QCheckBox* retainedOn_ = nullptr;
    QRadioButton* tokyo_ = nullptr;
    QRadioButton* separate_ = nullptr;
    bool entered_ = false;
    std::function<bool()> closeGuard_;
};

}  // namespace dorvo::ui
