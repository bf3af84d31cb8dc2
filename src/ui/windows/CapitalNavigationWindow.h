#pragma once
// The capital-investment navigation (仕訳ナビゲーション（設備投資）): the user chooses how equipment
// is financed (自己資金 with borrowing, 割賦, ﾌｧｲﾅﾝｽﾘｰｽ, レンタル), types the amounts and chooses a
// preferential measure when the company and the amount qualify; the window shows what it derives
// (raised amounts, instalments, lease amounts, depreciation, tax credit), previews the slip's
// postings on the account balances, and hands the slip over to be issued into the journal.
#include <QCloseEvent>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "dataset/DatasetLoader.h"
#include "journal/CapitalSlip.h"


class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QStackedWidget;
class QTableWidget;
class QGroupBox;

namespace dorvo::ui {

class NumericBox;

struct CapitalNavigationServices {
    const LoadedDataset& dataset;  // the simulation: its base period's statements and capital
    CreditTaxBasis taxBasis;       // the worksheet the credit's trial run starts from
    // Dialog2: 1 for OK, 2 for Cancel (OK alone when `withCancel` is false).
    std::function<int(const Notice& notice, bool withCancel)> ask;
    // NaviDialog with the rows whose result is negative.
    std::function<void(const Notice& notice, const std::vector<PreviewRow>& rows)> shortage;
};

class CapitalNavigationWindow : public QWidget {
    Q_OBJECT
  public:
    enum Command { ShowBalances, Issue, Clear, Cancel, Close, CommandCount };

    explicit CapitalNavigationWindow(CapitalNavigationServices services, QWidget* parent = nullptr);

    QRadioButton* FinancingOption(Financing f) const { return financing_[static_cast<std::size_t>(f)]; }
    QRadioButton* MeasureOption(Measure m) const { return measures_[static_cast<std::size_t>(m)]; }
    NumericBox* PriceBox() const { return price_; }
    QSpinBox* ShareSpin(int source) const { return shares_[static_cast<std::size_t>(source)]; }
    QLineEdit* RaisedBox(int source) const { return raised_[static_cast<std::size_t>(source)]; }
    QLineEdit* RateBox(int borrowing) const { return rates_[static_cast<std::size_t>(borrowing)]; }
    NumericBox* InstalmentPriceBox() const { return instalmentPrice_; }
    QSpinBox* InstalmentsSpin() const { return instalments_; }
    NumericBox* InstalmentFeeBox() const { return instalmentFee_; }
    NumericBox* MonthlyLeaseBox() const { return monthlyLease_; }
    QSpinBox* LeaseYearsSpin() const { return leaseYears_; }
    QSpinBox* LeaseMonthsSpin() const { return leaseMonths_; }
    NumericBox* RentalBox() const { return rental_; }
    QSpinBox* MonthsOfUseSpin() const { return monthsOfUse_; }
    QSpinBox* SpecialRateSpin() const { return specialRate_; }
    QSpinBox* CreditShareSpin() const { return creditShare_; }
    QTableWidget* PreviewGrid() const { return preview_; }
    QPushButton* Button(Command c) const { return buttons_[c]; }
    // The texts the window shows for the derived amounts.
    enum Shown {
        PaidThisPeriod,
        InstalmentRate,
        LeasePeriodAmount,
        LeaseTotal,
        OrdinaryThisYear,
        OrdinaryNextYear,
        SpecialThisYear,
        SpecialNextYear,
        CreditBase,
        CorporationThisYear,
        CorporationNextYear,
        LocalThisYear,
        LocalNextYear,
        ShownCount
    };
    QString ShownText(Shown s) const;
    bool FrameShown(Measure m) const;  // 利用しない: the ordinary-depreciation frame

    const InvestmentInputs& Inputs() const { return in_; }
    const InvestmentFigures& Figures() const { return figures_; }
    const MeasureOffer& Offer() const { return offer_; }
    int CapitalClass() const { return capitalClass_; }
    // The slip as it will be issued, once a preview allowed it.
    std::optional<Slip> IssuableSlip() const;

    void SetFinancing(Financing f);
    void SetMeasure(Measure m);
    // 残高結果表示.
    void PreviewBalances();
    // クリア: inputs and spin controls back to their defaults, the preview emptied.
    void ResetToDefaults();
    // The slip was issued: the issue command stays off until the next preview.
    void MarkIssued();

  signals:
    void IssueRequested(const dorvo::Slip& slip);
    void CancelRequested();
    void CloseRequested();
    // The window is closing, by 閉じる, キャンセル or its close box: whoever ignores `event`
    // keeps it open.
    void Closing(QCloseEvent* event);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    QWidget* BuildFinancing();
    QWidget* BuildOwnFunds();
    QWidget* BuildInstalment();
    QWidget* BuildLease();
    QWidget* BuildRental();
    QWidget* BuildMeasures();
    QWidget* BuildButtons();
    void ReadInputs();
    // After any input: the measures offered, the derived amounts; the preview no longer holds.
    void Recompute();
    void ShowFigures();
    void ClearPreview();
    void OnPriceEdited();

    CapitalNavigationServices s_;
    int capitalClass_ = 1;
    InvestmentInputs in_;
    MeasureOffer offer_;
    InvestmentFigures figures_;
    std::optional<Slip> previewed_;
    bool filling_ = false;

    std::array<QRadioButton*, 4> financing_{};
    std::array<QRadioButton*, 3> measures_{};
    QStackedWidget* panels_ = nullptr;
    NumericBox* price_ = nullptr;
    std::array<QSpinBox*, kFundingSources> shares_{};
    std::array<QLineEdit*, kFundingSources> raised_{};
    std::array<QLineEdit*, kBorrowings> rates_{};
    NumericBox* instalmentPrice_ = nullptr;
    QSpinBox* instalments_ = nullptr;
    NumericBox* instalmentFee_ = nullptr;
    NumericBox* monthlyLease_ = nullptr;
    QSpinBox* leaseYears_ = nullptr;
    QSpinBox* leaseMonths_ = nullptr;
    NumericBox* rental_ = nullptr;
    QSpinBox* monthsOfUse_ = nullptr;
    QSpinBox* specialRate_ = nullptr;
    QSpinBox* creditShare_ = nullptr;
    QGroupBox* ordinaryFrame_ = nullptr;
    QGroupBox* specialFrame_ = nullptr;
    QGroupBox* creditFrame_ = nullptr;
    std::array<QLineEdit*, ShownCount> shown_{};
    QTableWidget* preview_ = nullptr;
    std::array<QPushButton*, CommandCount> buttons_{};
};

}  // namespace dorvo::ui
