/*
 * Builds the capital-investment navigation window and keeps its inputs, the offered measures and
 * the derived figures in step. Every edit ends in Recompute, which reads all widgets into in_ and
 * asks OfferedMeasures what the amount and the capital class allow. It then narrows the chosen
 * measure to that offer, computes figures_, shows them and drops any earlier preview.
 * PreviewBalances runs the refusals and questions through the injected ask and shortage callbacks
 * and fills the preview grid. Only a preview that allows the slip keeps it and enables 仕訳伝票の起票.
 * filling_ mutes Recompute while the code itself sets many widgets at once.
 */
#include "ui/windows/CapitalNavigationWindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QDoubleValidator>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/NumberMask.h"
#include "ui/windows/NaviDialogs.h"
#include "ui/grid/NumericBox.h"

namespace dorvo::ui {
namespace {

constexpr const char* kWindowTitle = "仕訳ナビゲーション（設備投資）";
constexpr const char* kFinancingCaptions[] = {"自己資金", "割賦", "ﾌｧｲﾅﾝｽﾘｰｽ", "レンタル"};
constexpr const char* kMeasureCaptions[] = {"利用しない", "特別償却", "税額控除"};
constexpr const char* kSourceCaptions[] = {"現金預金", "短期借入金", "長期借入金"};
constexpr const char* kCommandCaptions[] = {"残高結果表示", "仕訳伝票の起票", "クリア", "キャンセル",
                                            "閉じる"};

// Formats every amount shown in the read-only boxes and the raised-amount column with the same
// grouping mask.
QString Amount(double v) {
    return QString::fromStdString(FormatMask(v, "###,###,##0"));
}

// The range is set before the value, so QSpinBox clamps the starting value into it.
QSpinBox* Spin(int low, int high, int step, int value, QWidget* parent) {
    auto* spin = new QSpinBox(parent);
    spin->setRange(low, high);
    spin->setSingleStep(step);
    spin->setValue(value);
    spin->setAlignment(Qt::AlignRight);
    return spin;
}

// A share's spin control: a step by its arrows or keys that would take the three shares above
// 100 % is refused (the control keeps its value); a typed share is kept as typed, and the preview
// says the rule when the shares do not add up to 100 %.
class ShareBox : public QSpinBox {
  public:
    ShareBox(std::function<bool(int value)> fits, QWidget* parent) : QSpinBox(parent), fits_(std::move(fits)) {}
    // A downward step always passes. An upward step is tested at the value it would reach, clamped
    // to the range. For example, with shares 60, 40 and 0 and a step of 10, raising the third
    // share tests 60, 40 and 10; if SharesFit rejects that, the value stays put.
    void stepBy(int steps) override {
        const int next = std::clamp(value() + steps * singleStep(), minimum(), maximum());
        if (steps < 0 || fits_(next))
            QSpinBox::stepBy(steps);
    }

  private:
    std::function<bool(int value)> fits_;
};

// A read-only box that takes no focus, so tabbing skips the derived amounts.
QLineEdit* ShownBox(QWidget* parent) {
    auto* box = new QLineEdit(parent);
    box->setReadOnly(true);
    box->setAlignment(Qt::AlignRight);
    box->setFocusPolicy(Qt::NoFocus);
    box->setStyleSheet(QStringLiteral("background: #eeeeee"));
    return box;
}

}  // namespace

// capitalClass_ comes from the 資本金 of balance entry 0 and never changes afterwards; it decides
// which measures are offered. The panels are added in Financing order because SetFinancing selects
// the page by the enum value. ResetToDefaults followed by SetFinancing(OwnFunds) leaves the window
// on 自己資金 with every figure computed.
CapitalNavigationWindow::CapitalNavigationWindow(CapitalNavigationServices services, QWidget* parent)
    : QWidget(parent), s_(std::move(services)) {
    setObjectName(QStringLiteral("capitalNavigation"));
    setWindowTitle(QString::fromUtf8(kWindowTitle));
    capitalClass_ = CapitalClassOf(s_.dataset.record.balance.at(0).資本金);
    auto* left = new QVBoxLayout;
    left->addWidget(BuildFinancing());
    left->addWidget(panels_ = new QStackedWidget(this));
    panels_->addWidget(BuildOwnFunds());
    panels_->addWidget(BuildInstalment());
    panels_->addWidget(BuildLease());
    panels_->addWidget(BuildRental());
    left->addStretch(1);
    auto* previewFrame = new QGroupBox(QStringLiteral("勘定残高の結果表示(千円)"), this);
    auto* previewLayout = new QVBoxLayout(previewFrame);
    preview_ = NewPreviewGrid(previewFrame);
    preview_->setObjectName(QStringLiteral("preview"));
    preview_->setMinimumSize(450, 260);
    previewLayout->addWidget(preview_);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildMeasures());
    right->addWidget(previewFrame, 1);
    auto* columns = new QHBoxLayout;
    columns->addLayout(left);
    columns->addLayout(right, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(columns, 1);
    layout->addWidget(BuildButtons());
    ResetToDefaults();
    SetFinancing(Financing::OwnFunds);
}

QWidget* CapitalNavigationWindow::BuildFinancing() {
    auto* box = new QGroupBox(QStringLiteral("資金調達方法"), this);
    auto* layout = new QHBoxLayout(box);
    auto* group = new QButtonGroup(box);
    // The button id equals the Financing value. A click goes to SetFinancing, which also zeroes
    // the typed prices.
    for (int f = 0; f < 4; ++f) {
        auto* option = new QRadioButton(QString::fromUtf8(kFinancingCaptions[f]), box);
        financing_[static_cast<std::size_t>(f)] = option;
        group->addButton(option, f);
        layout->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, f] { SetFinancing(static_cast<Financing>(f)); });
    }
    return box;
}

QWidget* CapitalNavigationWindow::BuildOwnFunds() {
    auto* panel = new QGroupBox(QString::fromUtf8(kFinancingCaptions[0]), this);
    auto* grid = new QGridLayout(panel);
    grid->addWidget(new QLabel(QStringLiteral("購入金額"), panel), 0, 0);
    // An edit to the own-funds price goes through OnPriceEdited, so it resets the measure to 利用しない
    // as well as recomputing.
    price_ = new NumericBox(NumericBox::kAmountLimit, panel);
    grid->addWidget(price_, 0, 1);
    connect(price_, &NumericBox::NumberEdited, this, &CapitalNavigationWindow::OnPriceEdited);
    const char* headers[] = {"", "比率(%)", "調達金額", "借入利息(%)"};
    for (int c = 1; c < 4; ++c)
        grid->addWidget(new QLabel(QString::fromUtf8(headers[c]), panel), 1, c);
    for (int i = 0; i < kFundingSources; ++i) {
        const auto k = static_cast<std::size_t>(i);
        grid->addWidget(new QLabel(QString::fromUtf8(kSourceCaptions[i]), panel), i + 2, 0);
        // The check puts the candidate value in this box's own slot k, takes the other shares as
        // they stand and asks SharesFit. k is captured by value, so each box tests its own slot.
        shares_[k] = new ShareBox(
            [this, k](int value) {
                std::array<double, kFundingSources> shares{};
                for (std::size_t j = 0; j < shares.size(); ++j)
                    shares[j] = j == k ? value : shares_[j]->value();
                return SharesFit(shares);
            },
            panel);
        shares_[k]->setRange(0, 100);
        shares_[k]->setSingleStep(10);
        shares_[k]->setAlignment(Qt::AlignRight);
        grid->addWidget(shares_[k], i + 2, 1);
        connect(shares_[k], &QSpinBox::valueChanged, this, &CapitalNavigationWindow::Recompute);
        raised_[k] = ShownBox(panel);
        grid->addWidget(raised_[k], i + 2, 2);
        // Only the two borrowings have a rate, so source i uses rates_[i-1] and 現金預金 has no rate
        // box.
        if (i > 0) {
            auto* rate = new QLineEdit(panel);
            // Digits and one decimal point; a rate above 100 % is refused by the preview.
            rate->setValidator(new QDoubleValidator(0, 1000, 3, rate));
            rate->setToolTip(QStringLiteral("年利率(%)"));
            rate->setAlignment(Qt::AlignRight);
            rates_[k - 1] = rate;
            grid->addWidget(rate, i + 2, 3);
            connect(rate, &QLineEdit::textEdited, this, &CapitalNavigationWindow::Recompute);
        }
    }
    return panel;
}

QWidget* CapitalNavigationWindow::BuildInstalment() {
    auto* panel = new QGroupBox(QString::fromUtf8(kFinancingCaptions[1]), this);
    auto* form = new QFormLayout(panel);
    instalmentPrice_ = new NumericBox(NumericBox::kAmountLimit, panel);
    form->addRow(QStringLiteral("購入金額"), instalmentPrice_);
    // Typing recomputes with the chosen measure kept; the reset to 利用しない waits until editing ends.
    connect(instalmentPrice_, &NumericBox::NumberEdited, this, &CapitalNavigationWindow::Recompute);
    // Leaving the price offers or withdraws the measures anew, starting from 利用しない.
    connect(instalmentPrice_, &QLineEdit::editingFinished, this, &CapitalNavigationWindow::OnPriceEdited);
    // Starts at 12 instalments, the same value ResetToDefaults restores.
    instalments_ = Spin(kMinInstalments, kMaxInstalments, 1, 12, panel);
    form->addRow(QStringLiteral("割賦回数"), instalments_);
    instalmentFee_ = new NumericBox(NumericBox::kAmountLimit, panel);
    form->addRow(QStringLiteral("割賦手数料"), instalmentFee_);
    shown_[InstalmentRate] = ShownBox(panel);
    form->addRow(QString(), shown_[InstalmentRate]);
    shown_[PaidThisPeriod] = ShownBox(panel);
    form->addRow(QStringLiteral("当期支払金額"), shown_[PaidThisPeriod]);
    connect(instalments_, &QSpinBox::valueChanged, this, &CapitalNavigationWindow::Recompute);
    connect(instalmentFee_, &NumericBox::NumberEdited, this, &CapitalNavigationWindow::Recompute);
    return panel;
}

QWidget* CapitalNavigationWindow::BuildLease() {
    auto* panel = new QGroupBox(QString::fromUtf8(kFinancingCaptions[2]), this);
    auto* form = new QFormLayout(panel);
    monthlyLease_ = new NumericBox(NumericBox::kAmountLimit, panel);
    form->addRow(QStringLiteral("月間リース料"), monthlyLease_);
    leaseYears_ = Spin(kMinLeaseYears, kMaxLeaseYears, 1, 5, panel);
    form->addRow(QStringLiteral("リース期間"), leaseYears_);
    // Months of lease in the current period, 1 to 12, starting at 12.
    leaseMonths_ = Spin(1, 12, 1, 12, panel);
    form->addRow(QStringLiteral("当期リース月数"), leaseMonths_);
    shown_[LeasePeriodAmount] = ShownBox(panel);
    form->addRow(QStringLiteral("当期リース金額"), shown_[LeasePeriodAmount]);
    shown_[LeaseTotal] = ShownBox(panel);
    form->addRow(QStringLiteral("リース支払総額"), shown_[LeaseTotal]);
    connect(monthlyLease_, &NumericBox::NumberEdited, this, &CapitalNavigationWindow::Recompute);
    connect(leaseYears_, &QSpinBox::valueChanged, this, &CapitalNavigationWindow::Recompute);
    connect(leaseMonths_, &QSpinBox::valueChanged, this, &CapitalNavigationWindow::Recompute);
    return panel;
}

QWidget* CapitalNavigationWindow::BuildRental() {
    auto* panel = new QGroupBox(QString::fromUtf8(kFinancingCaptions[3]), this);
    auto* form = new QFormLayout(panel);
    rental_ = new NumericBox(NumericBox::kAmountLimit, panel);
    form->addRow(QStringLiteral("年間レンタル料"), rental_);
    connect(rental_, &NumericBox::NumberEdited, this, &CapitalNavigationWindow::Recompute);
    return panel;
}

QWidget* CapitalNavigationWindow::BuildMeasures() {
    auto* box = new QGroupBox(QStringLiteral("優遇税制"), this);
    auto* layout = new QVBoxLayout(box);
    auto* options = new QHBoxLayout;
    auto* group = new QButtonGroup(box);
    for (int m = 0; m < 3; ++m) {
        auto* option = new QRadioButton(QString::fromUtf8(kMeasureCaptions[m]), box);
        measures_[static_cast<std::size_t>(m)] = option;
        group->addButton(option, m);
        options->addWidget(option);
        connect(option, &QRadioButton::clicked, this, [this, m] { SetMeasure(static_cast<Measure>(m)); });
    }
    layout->addLayout(options);
    auto* months = new QFormLayout;
    monthsOfUse_ = Spin(1, kMaxMonthsOfUse, 1, 12, box);
    months->addRow(QStringLiteral("導入年度の使用月数"), monthsOfUse_);
    layout->addLayout(months);
    connect(monthsOfUse_, &QSpinBox::valueChanged, this, &CapitalNavigationWindow::Recompute);

    // Creates a titled frame holding the two boxes first and first+1, so each this-year and
    // next-year pair must stay adjacent in Shown. The caller adds the rows itself, so that it can
    // put other controls before them.
    const auto pairFrame = [&](const QString& title, Shown first, QGroupBox*& frame) {
        frame = new QGroupBox(title, box);
        auto* form = new QFormLayout(frame);
        shown_[first] = ShownBox(frame);
        shown_[first + 1] = ShownBox(frame);
        layout->addWidget(frame);
        return form;
    };
    QFormLayout* ordinary = pairFrame(QStringLiteral("通常償却"), OrdinaryThisYear, ordinaryFrame_);
    ordinary->addRow(QStringLiteral("初年度実施額"), shown_[OrdinaryThisYear]);
    ordinary->addRow(QStringLiteral("次年度償却限度額"), shown_[OrdinaryNextYear]);
    QFormLayout* special = pairFrame(QStringLiteral("特別償却"), SpecialThisYear, specialFrame_);
    // Starts at 30 within 0 to kMaxSpecialRate; ResetToDefaults restores 30.
    specialRate_ = Spin(0, static_cast<int>(kMaxSpecialRate), 1, 30, specialFrame_);
    special->addRow(QStringLiteral("償却率"), specialRate_);
    special->addRow(QStringLiteral("初年度実施額"), shown_[SpecialThisYear]);
    special->addRow(QStringLiteral("次年度償却限度額"), shown_[SpecialNextYear]);
    connect(specialRate_, &QSpinBox::valueChanged, this, &CapitalNavigationWindow::Recompute);

    creditFrame_ = new QGroupBox(QStringLiteral("税額控除"), box);
    auto* credit = new QGridLayout(creditFrame_);
    // Steps by 10 and starts at 100; the label beside it shows it as a multiplier of the 7% rate.
    creditShare_ = Spin(0, static_cast<int>(kMaxCreditShare), 10, 100, creditFrame_);
    credit->addWidget(new QLabel(QStringLiteral("控除税率  7% ×"), creditFrame_), 0, 0);
    credit->addWidget(creditShare_, 0, 1);
    credit->addWidget(new QLabel(QStringLiteral("税額控除対象金額"), creditFrame_), 1, 0);
    credit->addWidget(shown_[CreditBase] = ShownBox(creditFrame_), 1, 1);
    credit->addWidget(new QLabel(QStringLiteral("初年度"), creditFrame_), 2, 1);
    credit->addWidget(new QLabel(QStringLiteral("次年度"), creditFrame_), 2, 2);
    credit->addWidget(new QLabel(QStringLiteral("法人税"), creditFrame_), 3, 0);
    credit->addWidget(shown_[CorporationThisYear] = ShownBox(creditFrame_), 3, 1);
    credit->addWidget(shown_[CorporationNextYear] = ShownBox(creditFrame_), 3, 2);
    credit->addWidget(new QLabel(QStringLiteral("地方税"), creditFrame_), 4, 0);
    credit->addWidget(shown_[LocalThisYear] = ShownBox(creditFrame_), 4, 1);
    credit->addWidget(shown_[LocalNextYear] = ShownBox(creditFrame_), 4, 2);
    layout->addWidget(creditFrame_);
    connect(creditShare_, &QSpinBox::valueChanged, this, &CapitalNavigationWindow::Recompute);
    return box;
}

QWidget* CapitalNavigationWindow::BuildButtons() {
    auto* row = new QWidget(this);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Buttons are created in Command order because buttons_ is indexed by that enum. The stretch
    // before キャンセル pushes it and 閉じる to the right.
    for (int c = 0; c < CommandCount; ++c) {
        buttons_[c] = new QPushButton(QString::fromUtf8(kCommandCaptions[c]), row);
        buttons_[c]->setAutoDefault(false);
        if (c == Cancel)
            layout->addStretch(1);
        layout->addWidget(buttons_[c]);
    }
    connect(buttons_[ShowBalances], &QPushButton::clicked, this, &CapitalNavigationWindow::PreviewBalances);
    // Emits only when IssuableSlip yields a slip, which happens after a preview that allowed it
    // and while the button is still on.
    connect(buttons_[Issue], &QPushButton::clicked, this, [this] {
        if (const auto slip = IssuableSlip())
            emit IssueRequested(*slip);
    });
    connect(buttons_[Clear], &QPushButton::clicked, this, &CapitalNavigationWindow::ResetToDefaults);
    connect(buttons_[Cancel], &QPushButton::clicked, this, &CapitalNavigationWindow::CancelRequested);
    connect(buttons_[Close], &QPushButton::clicked, this, &CapitalNavigationWindow::CloseRequested);
    return row;
}

// Copies every widget into in_ except the financing and the measure, which SetFinancing and
// SetMeasure set directly. Rates are parsed in the C locale, so the decimal point is a period;
// empty or unreadable text gives 0.
void CapitalNavigationWindow::ReadInputs() {
    in_.price = price_->Number();
    for (std::size_t i = 0; i < shares_.size(); ++i)
        in_.shares[i] = shares_[i]->value();
    for (std::size_t i = 0; i < rates_.size(); ++i)
        in_.rates[i] = QLocale::c().toDouble(rates_[i]->text());
    in_.instalmentPrice = instalmentPrice_->Number();
    in_.instalments = instalments_->value();
    in_.instalmentFee = instalmentFee_->Number();
    in_.monthlyLease = monthlyLease_->Number();
    in_.leaseYears = leaseYears_->value();
    in_.leaseMonths = leaseMonths_->value();
    in_.annualRental = rental_->Number();
    in_.monthsOfUse = monthsOfUse_->value();
    in_.specialRate = specialRate_->value();
    in_.creditShare = creditShare_->value();
}

// Returns at once while filling_ is set, so a batch of widget changes leads to a single recompute
// at the end. MeasureAllowed may replace the chosen measure when a new amount changes the offer.
void CapitalNavigationWindow::Recompute() {
    if (filling_)
        return;
    ReadInputs();
    offer_ = OfferedMeasures(in_, capitalClass_);
    in_.measure = MeasureAllowed(in_.measure, offer_);
    figures_ = FiguresOf(in_, offer_, &s_.taxBasis);
    ShowFigures();
    // What was previewed no longer matches the inputs.
    ClearPreview();
}

// Only 自己資金 and 割賦 are depreciated. レンタル disables even 利用しない, and special depreciation and tax
// credit also need the offer. The radio button for in_.measure is checked here, so the shown
// choice follows any narrowing done in Recompute.
void CapitalNavigationWindow::ShowFigures() {
    const bool depreciated = in_.financing == Financing::OwnFunds || in_.financing == Financing::Instalment;
    measures_[0]->setEnabled(in_.financing != Financing::Rental);
    measures_[1]->setEnabled(depreciated && offer_.specialDepreciation);
    measures_[2]->setEnabled(in_.financing != Financing::Rental && offer_.taxCredit);
    measures_[static_cast<std::size_t>(in_.measure)]->setChecked(true);
    monthsOfUse_->setEnabled(depreciated);
    ordinaryFrame_->setVisible(depreciated);
    specialFrame_->setVisible(in_.measure == Measure::SpecialDepreciation);
    creditFrame_->setVisible(in_.measure == Measure::TaxCredit);

    for (std::size_t i = 0; i < raised_.size(); ++i)
        raised_[i]->setText(Amount(figures_.raised[i]));
    // Fee as a percentage of the instalment price, set to 0 when either is 0 so that nothing is
    // divided by zero. For example, a fee of 30,000 on 1,000,000 shows 3.00 %.
    const double rate = in_.instalmentFee == 0 || in_.instalmentPrice == 0
                            ? 0
                            : in_.instalmentFee / in_.instalmentPrice * 100;
    shown_[InstalmentRate]->setText(QString::fromStdString(FormatMask(rate, "#0.00")) + QStringLiteral(" %"));
    shown_[PaidThisPeriod]->setText(Amount(figures_.instalmentsPaid));
    shown_[LeasePeriodAmount]->setText(Amount(figures_.leasePeriodAmount));
    shown_[LeaseTotal]->setText(Amount(figures_.leaseTotal));
    const Depreciation& d = figures_.depreciation;
    shown_[OrdinaryThisYear]->setText(Amount(d.ordinary));
    shown_[OrdinaryNextYear]->setText(Amount(d.ordinaryNext));
    shown_[SpecialThisYear]->setText(Amount(d.special));
    // When there is no next-year special limit, the box is left empty rather than showing 0.
    shown_[SpecialNextYear]->setText(d.specialNext ? Amount(*d.specialNext) : QString());
    shown_[CreditBase]->setText(Amount(offer_.creditBase));
    const InvestmentTaxCredit& c = figures_.credit;
    shown_[CorporationThisYear]->setText(Amount(c.corporation));
    shown_[CorporationNextYear]->setText(Amount(c.corporationNext));
    shown_[LocalThisYear]->setText(Amount(c.local));
    shown_[LocalNextYear]->setText(Amount(c.localNext));
}

QString CapitalNavigationWindow::ShownText(Shown s) const {
    return shown_[static_cast<std::size_t>(s)]->text();
}

// None maps to the ordinary-depreciation frame. isHidden is used instead of isVisible, so the
// answer does not depend on whether the window itself is on screen.
bool CapitalNavigationWindow::FrameShown(Measure m) const {
    const QGroupBox* frame = m == Measure::None                  ? ordinaryFrame_
                             : m == Measure::SpecialDepreciation ? specialFrame_
                                                                 : creditFrame_;
    return !frame->isHidden();
}

// Forgets the kept slip, empties the grid and disables issuing. Every Recompute calls this.
void CapitalNavigationWindow::ClearPreview() {
    previewed_.reset();
    preview_->setRowCount(0);
    buttons_[Issue]->setEnabled(false);
}

// Zeroes the four price-type amounts under filling_ while keeping the fee and every other input,
// resets the measure and then recomputes once.
void CapitalNavigationWindow::SetFinancing(Financing f) {
    in_.financing = f;
    financing_[static_cast<std::size_t>(f)]->setChecked(true);
    panels_->setCurrentIndex(static_cast<int>(f));
    filling_ = true;
    for (NumericBox* box : {price_, instalmentPrice_, monthlyLease_, rental_})
        box->SetNumber(0);
    filling_ = false;
    in_.measure = Measure::None;
    Recompute();
}

// Recompute may still replace m when the current offer does not allow it.
void CapitalNavigationWindow::SetMeasure(Measure m) {
    in_.measure = m;
    Recompute();
}

void CapitalNavigationWindow::OnPriceEdited() {
    in_.measure = Measure::None;
    Recompute();
}

// Sets all widgets under filling_, so their valueChanged signals are ignored until the single
// Recompute at the end. The financing choice is kept, the shares go back to 100, 0 and 0, and the
// rates are cleared.
void CapitalNavigationWindow::ResetToDefaults() {
    filling_ = true;
    for (NumericBox* box : {price_, instalmentPrice_, instalmentFee_, monthlyLease_, rental_})
        box->SetNumber(0);
    const int shares[] = {100, 0, 0};
    for (std::size_t i = 0; i < shares_.size(); ++i)
        shares_[i]->setValue(shares[i]);
    for (QLineEdit* rate : rates_)
        rate->clear();
    instalments_->setValue(12);
    leaseYears_->setValue(5);
    leaseMonths_->setValue(12);
    monthsOfUse_->setValue(12);
    specialRate_->setValue(30);
    creditShare_->setValue(100);
    filling_ = false;
    in_.measure = Measure::None;
    Recompute();
}

// The event starts accepted, so a Closing listener that calls ignore() keeps the window open. Only
// an event that is still accepted reaches QWidget's handling.
void CapitalNavigationWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closing(event);
    if (event->isAccepted())
        QWidget::closeEvent(event);
}

// Leaves previewed_ in place but disables Issue, which IssuableSlip checks, so the same slip
// cannot be issued again without a new preview.
void CapitalNavigationWindow::MarkIssued() {
    buttons_[Issue]->setEnabled(false);
}

// Needs both a kept slip and the Issue button enabled.
std::optional<Slip> CapitalNavigationWindow::IssuableSlip() const {
    if (!previewed_ || !buttons_[Issue]->isEnabled())
        return std::nullopt;
    return IssuedSlip(in_, *previewed_);
}

// Drops any earlier preview and recomputes from the current widgets first. The checks run in
// order: the own-funds refusal, then a missing period amount, then each zero-rate question, where
// any answer other than OK stops.
void CapitalNavigationWindow::PreviewBalances() {
    ClearPreview();
    Recompute();
    if (const auto refused = OwnFundsRefusal(in_)) {
        s_.ask(*refused, false);
        return;
    }
    const auto P = PeriodAmount(in_, figures_);
    if (!P) {
        s_.ask(FinancingRefusal(), false);
        return;
    }
    for (const Notice& question : ZeroRateQuestions(in_, figures_)) {
        if (s_.ask(question, true) != Dialog2::Ok)
            return;
    }
    const Slip slip = InvestmentSlip(in_, figures_, *P);
    const PeriodRecord& r = s_.dataset.record;
    // The slip is previewed against income entries 0 and 1, balance entry 0 and the current-asset
    // base. The grid is filled even when the slip is refused, so the shortage stays visible.
    const SlipPreview preview =
        PreviewSlip(slip, {r.income.at(0), r.income.at(1), r.balance.at(0), r.link.currentAssetBase});
    FillPreviewGrid(preview_, preview.rows);
    if (!preview.Issuable()) {
        // Relies on blocking being set whenever Issuable() is false; it indexes the row that
        // prevents issuing.
        s_.shortage(ShortageRefusal(preview.rows[*preview.blocking]), preview.rows);
        return;
    }
    previewed_ = slip;
    buttons_[Issue]->setEnabled(true);
}

}  // namespace dorvo::ui
