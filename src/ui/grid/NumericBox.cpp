/*
 * Implements the numeric box and the count box built on it. The box announces NumberEdited on each
 * user keystroke, and again on leaving when the check changes its value. Values set by the program
 * announce nothing and become before_, the text a refused entry falls back to. CountBox sets a
 * NumericBox beside two arrow buttons and forwards its announcements, adding one for each step.
 */
#include "ui/grid/NumericBox.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QToolButton>
#include <QVBoxLayout>
#include <limits>

#include "base/LenientNumber.h"
#include "base/NumberMask.h"
#include "ui/grid/NumberKeys.h"
#include "ui/grid/NumberText.h"
#include "ui/grid/SheetCell.h"

namespace dorvo::ui {

NumericBox::NumericBox(double limit, QWidget* parent, bool negatives)
    : QLineEdit(parent), lowest_(negatives ? -limit : 0), limit_(limit) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // No comma key and Enter swallowed; commas can still arrive by paste or SetNumberText, and the
    // check accepts them.
    NumberKeys::Install(this, false, true);
    connect(this, &QLineEdit::textEdited, this, [this] { emit NumberEdited(Number()); });
}

void NumericBox::SetNumber(double value) {
    setText(zeroEmpty_ && value == 0 ? QString() : QString::fromStdString(FormatMask(value, "###,###,##0")));
    before_ = text();
}

void NumericBox::SetNumberText(const QString& text) {
    const auto checked = CheckedNumberText(text.trimmed().toStdString(), limit_);
    // A text that is no number is shown as given rather than cleared.
    setText(checked ? QString::fromStdString(*checked) : text);
    before_ = this->text();
}

double NumericBox::Number() const {
    const auto value = ParsePlainNumber(text().toStdString());
    return value ? ReadBack(*value, "###,###,##0") : 0.0;
}

void NumericBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // A click that gives the focus places the cursor when it is released: the text is selected
    // after that, so that what is typed next replaces it.
    selectOnRelease_ = event->reason() == Qt::MouseFocusReason;
    if (!selectOnRelease_)
        selectAll();
}

void NumericBox::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (selectOnRelease_) {
        selectOnRelease_ = false;
        selectAll();
    }
}

void NumericBox::focusOutEvent(QFocusEvent* event) {
    selectOnRelease_ = false;
    // Checked before the box announces that editing finished, so that what follows sees the
    // value kept.
    if (!isReadOnly())
        CheckLeftText();
    QLineEdit::focusOutEvent(event);
}

void NumericBox::CheckLeftText() {
    // Checked without a limit so that a too-large number is told apart from a non-number: with
    // limit 30000, "40000" is refused and before_ comes back, while "4-0" is cleared.
    const auto checked = CheckedNumberText(text().toStdString(), std::numeric_limits<double>::infinity());
    const double typed = checked ? ParsePlainNumber(*checked).value_or(0) : 0;
    QString refusal;
    if (checked && typed > limit_)
        refusal = TooLargeText(limit_);
    else if (checked && typed < lowest_)
        refusal = TooSmallText(lowest_);
    const QString kept = !refusal.isEmpty() ? before_
                         : checked          ? QString::fromStdString(*checked)
                                            : QString();
    if (kept != text()) {
        const double shown = Number();
        setText(kept);
        // Only a changed value or a cleared box is announced: "1234" rewritten as "1,234" keeps
        // its value and stays silent.
        if (Number() != shown || kept.isEmpty())
            emit NumberEdited(Number());
    }
    before_ = text();
    if (!refusal.isEmpty())
        emit EntryRefused(refusal);
}

CountBox::CountBox(QWidget* parent) : QWidget(parent), box_(new NumericBox(NumericBox::kAmountLimit, this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(box_);
    auto* arrows = new QVBoxLayout;
    arrows->setSpacing(0);
    for (const auto& [arrow, delta] : {std::pair{Qt::UpArrow, 1}, std::pair{Qt::DownArrow, -1}}) {
        auto* b = new QToolButton(this);
        b->setArrowType(arrow);
        b->setFixedSize(16, 11);
        // The arrows take no focus, so clicking them does not run the box's leave check.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        connect(b, &QToolButton::clicked, this, [this, d = delta] { Step(d); });
        arrows->addWidget(b);
    }
    row->addLayout(arrows);
    connect(box_, &NumericBox::NumberEdited, this, &CountBox::NumberEdited);
}

void CountBox::Step(int delta) {
    // Steps start from the box's value, 0 when empty, and stop at zero: a step down from an empty
    // box gives 0.
    const double next = std::max(0.0, box_->Number() + delta);
    box_->SetNumber(next);
    // Announced here because SetNumber changes the text without emitting textEdited.
    emit NumberEdited(next);
}

}  // namespace dorvo::ui
