/*
 * Builds and runs the dialog that asks for the of-which part of a slip line's amount. The
 * constructor lays out the parent amount, the sub-item's balance and an amount box. The event
 * filter turns Enter in that box into accept. accept tests the number first against the range 0 to
 * parentAmount_, then against the caller's check, and stores it in taken_ only when both tests
 * pass.
 */
#include "ui/journal/OfWhichDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/NumberMask.h"
#include "ui/journal/JournalTexts.h"
#include "ui/grid/NumericBox.h"

namespace dorvo::ui {

namespace {

// Both labels use the same grouping mask, so the parent amount and the balance read alike.
QString AmountText(double v) {
    return QString::fromStdString(FormatMask(v, "###,###,##0"));
}

}  // namespace

OfWhichDialog::OfWhichDialog(const QString& parentAccount, double parentAmount, const QString& subItem,
                             double balance, Check check, Prompter& prompter, QWidget* parent)
    : QDialog(parent), parentAmount_(parentAmount), check_(std::move(check)), prompter_(prompter) {
    setObjectName(QStringLiteral("ofWhich"));
    setWindowTitle(QString::fromUtf8(journal::kOfWhichTitle));
    amount_ = new NumericBox(NumericBox::kAmountLimit, this);
    amount_->setObjectName(QStringLiteral("ofWhichAmount"));
    // Starting at 0 means an OK with nothing typed passes the range test and takes 0, unless the
    // caller's check refuses it.
    amount_->SetNumber(0);
    balance_ = new QLabel(AmountText(balance), this);
    balance_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* parentLabel = new QLabel(AmountText(parentAmount), this);
    parentLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* form = new QFormLayout;
    form->addRow(parentAccount, parentLabel);
    form->addRow(subItem + QStringLiteral("の残高"), balance_);
    form->addRow(subItem + QStringLiteral("の金額"), amount_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("OK"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("ｷｬﾝｾﾙ"));
    connect(buttons, &QDialogButtonBox::accepted, this, &OfWhichDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &OfWhichDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
    // The amount box swallows Enter, as number boxes do: here Enter is OK.
    amount_->installEventFilter(this);
    amount_->setFocus();
}

bool OfWhichDialog::eventFilter(QObject* watched, QEvent* event) {
    // Only key presses on the amount box are intercepted; every other event goes on to the base
    // filter.
    if (watched == amount_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            accept();
            // Returning true keeps the box from consuming Enter itself; accept still validates, so
            // a bad amount leaves the dialog open.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void OfWhichDialog::accept() {
    const double typed = amount_->Number();
    // The range is inclusive: with a parent amount of 5000, both 0 and 5000 pass, while -1 and
    // 5001 are refused and left selected for mending.
    if (typed < 0 || typed > parentAmount_) {
        prompter_.Show({journal::kOfWhichRange, journal::kOfWhichTitle, NoticeIcon::Exclamation});
        amount_->setFocus();
        amount_->selectAll();
        return;
    }
    // An empty check_ means there is no second test. A Notice it returns is shown and the box is
    // reset to 0, unlike the range refusal, which keeps the typed number.
    if (const auto refused = check_ ? check_(typed) : std::nullopt) {
        prompter_.Show(*refused);
        amount_->SetNumber(0);
        amount_->setFocus();
        return;
    }
    // taken_ is set only here, so Amount() stays 0 after Cancel or a refusal.
    taken_ = typed;
    QDialog::accept();
}

}  // namespace dorvo::ui
