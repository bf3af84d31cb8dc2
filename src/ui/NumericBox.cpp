/*
 * Implements the numeric box and its spin-button wrapper. Qt's textEdited fires only for user
 * edits, so typing announces NumberEdited at once. SetNumber, SetNumberText and the rewrite on
 * leaving the box go through setText, so they are announced only where the code emits explicitly.
 * CountBox forwards the inner box's signal and emits its own after each arrow step.
 */
#include "ui/NumericBox.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "base/LenientNumber.h"
#include "base/NumberMask.h"
#include "ui/CompanyRules.h"
#include "ui/NumberKeys.h"

namespace dorvo::ui {

NumericBox::NumericBox(double limit, QWidget* parent) : QLineEdit(parent), limit_(limit) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    NumberKeys::Install(this, false, true);
    connect(this, &QLineEdit::textEdited, this, [this] { emit NumberEdited(Number()); });
}

void NumericBox::SetNumber(double value) {
    setText(QString::fromStdString(FormatMask(value, "###,###,##0")));
}

void NumericBox::SetNumberText(const QString& text) {
    const auto checked = CheckedNumberText(text.trimmed().toStdString(), limit_);
    // A text that fails the check is shown unchanged; it is cleared when the user later leaves an
    // editable box.
    setText(checked ? QString::fromStdString(*checked) : text);
}

double NumericBox::Number() const {
    const auto value = ParsePlainNumber(text().toStdString());
    return value ? ReadBack(*value, "###,###,##0") : 0.0;
}

void NumericBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Selected after the focus settles, or the mouse click that gave it would deselect it again.
    QTimer::singleShot(0, this, &QLineEdit::selectAll);
}

void NumericBox::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    if (isReadOnly())
        return;
    const auto checked = CheckedNumberText(text().toStdString(), limit_);
    const QString kept = checked ? QString::fromStdString(*checked) : QString();
    if (kept == text())
        return;
    const double before = Number();
    setText(kept);
    // A pure reformat that leaves the value equal stays silent, but clearing always emits: "abc"
    // reads as 0 before and 0 after, yet 0 is emitted.
    if (Number() != before || kept.isEmpty())
        emit NumberEdited(Number());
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
        // NoFocus keeps a click on an arrow from taking the focus away from the box.
        b->setFocusPolicy(Qt::NoFocus);
        b->setAutoRepeat(true);
        // The init-capture is needed because a structured binding cannot be captured by a lambda
        // in C++17.
        connect(b, &QToolButton::clicked, this, [this, d = delta] { Step(d); });
        arrows->addWidget(b);
    }
    row->addLayout(arrows);
    connect(box_, &NumericBox::NumberEdited, this, &CountBox::NumberEdited);
}

void CountBox::Step(int delta) {
    // The value is clamped at zero: stepping down from 0 gives max(0, -1) = 0, and 0 is still
    // emitted.
    const double next = std::max(0.0, box_->Number() + delta);
    box_->SetNumber(next);
    emit NumberEdited(next);
}

}  // namespace dorvo::ui
