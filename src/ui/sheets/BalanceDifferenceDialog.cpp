/*
 * Builds a question dialog for a balance-sheet period that does not balance. It shows the period,
 * its asset total, its liabilities-and-capital total and the size of the gap, then asks whether to
 * adjust. はい accepts and いいえ rejects, so the caller reads the answer from the dialog's result.
 */
#include "ui/sheets/BalanceDifferenceDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <cmath>

namespace dorvo::ui {

namespace {

QLabel* Amount(double value, QWidget* parent) {
    // Every figure is formatted by BalanceAmountText and followed by 千円.
    auto* label = new QLabel(QString::fromStdString(BalanceAmountText(value)) + QStringLiteral(" 千円"), parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

BalanceDifferenceDialog::BalanceDifferenceDialog(const BalanceSheetRow& row, BalancePeriod period, QWidget* parent)
    : QDialog(parent) {
    setWindowTitle(QStringLiteral("貸借対照表の 借方/貸方 端数の調整"));
    const double difference = BalanceDifference(row);
    auto* figures = new QFormLayout;
    figures->addRow(QStringLiteral("決算期"), new QLabel(QString::fromStdString(BalancePeriodName(period)), this));
    figures->addRow(QStringLiteral("資産合計"), Amount(row.資産合計, this));
    figures->addRow(QStringLiteral("負債・資本合計"), Amount(row.負債資本合計, this));
    // The difference is shown without its sign. The signed value goes to AdjustmentQuestion, which
    // words where the adjustment would go.
    figures->addRow(QStringLiteral("差額"), Amount(std::fabs(difference), this));
    auto* question = new QLabel(QString::fromStdString(AdjustmentQuestion(difference)), this);
    question->setObjectName(QStringLiteral("question"));
    auto* buttons = new QDialogButtonBox(this);
    QPushButton* yes = buttons->addButton(QStringLiteral("(&Y)はい"), QDialogButtonBox::YesRole);
    QPushButton* no = buttons->addButton(QStringLiteral("(&N)いいえ"), QDialogButtonBox::NoRole);
    yes->setObjectName(QStringLiteral("yes"));
    no->setObjectName(QStringLiteral("no"));
    connect(yes, &QPushButton::clicked, this, &QDialog::accept);
    connect(no, &QPushButton::clicked, this, &QDialog::reject);
    // はい is the default button, so Enter accepts.
    yes->setDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(figures);
    layout->addSpacing(8);
    layout->addWidget(question);
    layout->addWidget(buttons);
}

}  // namespace dorvo::ui
