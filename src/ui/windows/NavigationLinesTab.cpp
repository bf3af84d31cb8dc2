/*
 * Shows a navigation's income statement and balance sheet as columns of lines: step boxes for the
 * lines the user can change, and read-only boxes for the figures derived from them. Every box
 * holds a getter on the navigation, so Show re-reads them all. Change passes a step or typed
 * amount to the navigation, briefly disables the changed box and re-reads. Nothing is read or
 * changed until navigation_ is set, and the two balance totals turn red while the sheet does not
 * balance.
 */
#include "ui/windows/NavigationLinesTab.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include "base/LenientNumber.h"
#include "base/NumberMask.h"
#include "navigation/ReviewNavigation.h"
#include "ui/grid/StepBox.h"

namespace dorvo::ui {

namespace {

constexpr const char* kAmountMask = "###,###,##0";
// A changed line's control rests a moment, so that a held key does not run ahead of the figures;
// a change that balances the sheet rests every line a little longer.
constexpr int kLinePauseMs = 600;
constexpr int kBalancedPauseMs = 1500;

QString Amount(double v) {
    return QString::fromStdString(FormatMask(v, kAmountMask));
}

using N = ReviewNavigation;
using L = NaviLine;

}  // namespace

// The texts are in thousands of yen, as the label beside the box says; StepAmount reads the chosen
// text back as the step.
const QStringList& NavigationLinesTab::StepTexts() {
    static const QStringList kSteps = {QStringLiteral("1"),      QStringLiteral("10"),
                                       QStringLiteral("100"),    QStringLiteral("1,000"),
                                       QStringLiteral("10,000"), QStringLiteral("100,000")};
    return kSteps;
}

NavigationLinesTab::NavigationLinesTab(QWidget* parent) : QWidget(parent) {
    auto* outer = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("増減単位（千円）"), this));
    step_ = new QComboBox(this);
    step_->addItems(StepTexts());
    step_->setCurrentIndex(kDefaultStep);
    top->addWidget(step_);
    top->addStretch();
    outer->addLayout(top);

    // The income statement on the left; the two sides of the balance sheet on the right, with
    // room below them for a chart.
    auto* columns = new QHBoxLayout;
    outer->addLayout(columns, 1);
    auto* left = new QVBoxLayout;
    auto* grid = new QGridLayout;
    auto* balanceGrid = new QGridLayout;
    for (QGridLayout* g : {grid, balanceGrid}) {
        g->setHorizontalSpacing(12);
        g->setVerticalSpacing(2);
    }
    left->addLayout(grid);
    left->addStretch();
    columns->addLayout(left);
    right_ = new QVBoxLayout;
    right_->addLayout(balanceGrid);
    right_->addStretch();
    columns->addLayout(right_, 1);

    // Each helper turns a line or a statement member into a getter on the navigation, so every
    // shown value is computed when Show runs, not stored here.
    auto line = [](L l) { return [l](const N& n) { return n.LineValue(l); }; };
    auto income = [](double (損益計算書::*get)() const) {
        return [get](const N& n) { return (n.Statements().Income().*get)(); };
    };
    auto balance = [](double (貸借対照表::*get)() const) {
        return [get](const N& n) { return (n.Statements().Balance().*get)(); };
    };
    const auto Q = [](const char* s) { return QString::fromUtf8(s); };
    AddColumn(grid, 0, Q("損益計算書"),
              {{Q("完成工事高"), line(L::完成工事高), L::完成工事高},
               {Q("兼業売上高"), line(L::兼業売上高), L::兼業売上高},
               {Q("売上高計"), income(&損益計算書::p売上高計), {}},
               {Q("流出原価"), line(L::流出原価), L::流出原価},
               {Q("内部原価"), line(L::労経費), L::労経費},
               {Q("営業利益"), income(&損益計算書::p営業利益), {}},
               {Q("受取利息"), line(L::受取利息), L::受取利息},
               {Q("支払利息"), line(L::支払利息), L::支払利息},
               {Q("営業外損益"), line(L::営業外損益), L::営業外損益},
               {Q("経常利益"), income(&損益計算書::p経常利益), {}},
               {Q("特別損益"), line(L::特別損益), L::特別損益},
               {Q("法人税住民税及び事業税"), income(&損益計算書::p法人税住民税及び事業税), {}},
               {Q("当期利益"), income(&損益計算書::p当期利益), {}},
               {Q("配当賞与"), line(L::配当賞与), L::配当賞与},
               {Q("当期減価償却費"), line(L::当期減価償却費), L::当期減価償却費},
               {Q("キャッシュフロー"), income(&損益計算書::pCashuFlow), {}}});
    AddColumn(balanceGrid, 0, Q("資産"),
              {{Q("現預金"), line(L::現預金), L::現預金},
               {Q("受取勘定"), line(L::受取勘定), L::受取勘定},
               {Q("未成工事支出金"), line(L::未成工事支出金), L::未成工事支出金},
               {Q("その他流動資産"), line(L::その他流動資産), L::その他流動資産},
               {Q("流動資産合計"), balance(&貸借対照表::p流動資産合計), {}},
               {Q("固定資産"), line(L::固定資産), L::固定資産},
               {Q("繰延資産"), line(L::繰延資産), L::繰延資産},
               {Q("資産合計"), [](const N& n) { return n.Statements().AssetsTotal(); }, {}}});
    // The last read-only figure added so far is 資産合計, the asset total that Show colours.
    assets_ = figures_.back().first;
    AddColumn(
        balanceGrid, 3, Q("負債・資本"),
        {{Q("支払勘定"), line(L::支払勘定), L::支払勘定},
         {Q("短期借入金"), line(L::短期借入金), L::短期借入金},
         {Q("未成工事受入金"), line(L::未成工事受入金), L::未成工事受入金},
         {Q("その他流動負債"), line(L::その他流動負債), L::その他流動負債},
         {Q("流動負債合計"), balance(&貸借対照表::p流動負債合計), {}},
         {Q("長期借入金"), line(L::長期借入金), L::長期借入金},
         {Q("固定負債"), line(L::固定負債), L::固定負債},
         {Q("資本合計"), line(L::資本合計), L::資本合計},
         {Q("負債資本合計"), [](const N& n) { return n.Statements().LiabilitiesAndCapitalTotal(); }, {}},
         {Q("自己資本"), [](const N& n) { return n.Statements().Equity(); }, {}}});
    // The liabilities column adds three read-only figures, 流動負債合計, 負債資本合計 and 自己資本; the
    // second-last is 負債資本合計. Both picks depend on the order of the entries above.
    liabilities_ = figures_[figures_.size() - 2].first;
}

// Relies on the stretch added in the constructor still being the last item of right_.
void NavigationLinesTab::SetChart(QWidget* chart) {
    // The chart takes the room the stretch held.
    right_->takeAt(right_->count() - 1);
    right_->addWidget(chart, 1);
}

// A line with a NaviLine gets a StepBox wired to Change and keyed by that line in boxes_, so a
// line listed twice keeps only its later box; a line without one gets a read-only figure. The
// heading spans the caption and value columns, and the column after them keeps a gap, e.g. column
// 2 between the asset pair at 0 and the liabilities pair at 3.
void NavigationLinesTab::AddColumn(QGridLayout* grid, int column, const QString& heading,
                                   const std::vector<Shown>& lines) {
    auto* head = new QLabel(heading, this);
    QFont bold = head->font();
    bold.setBold(true);
    head->setFont(bold);
    grid->addWidget(head, 0, column, 1, 2);
    int row = 1;
    for (const Shown& s : lines) {
        grid->addWidget(new QLabel(s.caption, this), row, column);
        if (s.line) {
            auto* box = new StepBox(this);
            const NaviLine l = *s.line;
            // A step passes its direction times the chosen step; a typed value is passed as the
            // change itself.
            connect(box, &StepBox::Stepped, this, [this, l](int direction) { Change(l, direction * StepAmount()); });
            box->AcceptTyping();
            connect(box, &StepBox::TypedChange, this, [this, l](double change) { Change(l, change); });
            boxes_[l] = box;
            grid->addWidget(box, row, column + 1);
        } else {
            auto* figure = new QLineEdit(this);
            figure->setReadOnly(true);
            figure->setAlignment(Qt::AlignRight);
            figure->setMinimumWidth(120);
            figure->setAutoFillBackground(true);
            figures_.emplace_back(figure, s.value);
            grid->addWidget(figure, row, column + 1);
        }
        ++row;
    }
    // The changeable lines read their value from the navigation as well.
    for (const Shown& s : lines) {
        if (s.line)
            lineValues_.emplace_back(*s.line, s.value);
    }
    grid->setColumnMinimumWidth(column + 2, 16);
}

double NavigationLinesTab::StepAmount() const {
    return ParseLenient(step_->currentText().toStdString());
}

void NavigationLinesTab::Show() {
    if (!navigation_)
        return;
    // boxes_.at finds every line here, because AddColumn fills boxes_ and lineValues_ from the
    // same lines.
    for (const auto& [line, value] : lineValues_)
        boxes_.at(line)->SetText(Amount(value(*navigation_)));
    for (const auto& [figure, value] : figures_)
        figure->setText(Amount(value(*navigation_)));
    // marked_ records whether the totals are now shown in red.
    marked_ = !navigation_->Balanced();
    for (QLineEdit* total : {assets_, liabilities_}) {
        QPalette p = total->palette();
        p.setColor(QPalette::Base, marked_ ? Qt::red : Qt::white);
        total->setPalette(p);
    }
}

// A refused step beeps, reports the navigation's refusal text when there is one and leaves the
// screen unchanged. An accepted step disables the changed box for 600 ms; when that step is the
// one that balanced the sheet, every box is also paused for 1.5 s. The timers use the box or the
// tab as context, so they are dropped if it is destroyed.
void NavigationLinesTab::Change(NaviLine line, double change) {
    if (!navigation_)
        return;
    const bool balancedBefore = navigation_->Balanced();
    if (!navigation_->StepStatement(line, change)) {
        QApplication::beep();
        if (!navigation_->Refusal().empty())
            emit Refused(QString::fromStdString(navigation_->Refusal()));
        return;
    }
    StepBox* box = boxes_.at(line);
    box->setEnabled(false);
    QTimer::singleShot(kLinePauseMs, box, [box] { box->setEnabled(true); });
    if (!balancedBefore && navigation_->Balanced())
        PauseLines(kBalancedPauseMs);
    Show();
    emit Changed();
}

// All boxes are enabled again together when the delay ends.
void NavigationLinesTab::PauseLines(int milliseconds) {
    for (const auto& [line, box] : boxes_)
        box->setEnabled(false);
    QTimer::singleShot(milliseconds, this, [this] {
        for (const auto& [line, box] : boxes_)
            box->setEnabled(true);
    });
}

}  // namespace dorvo::ui
