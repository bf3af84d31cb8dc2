#include "ui/grid/StepBox.h"

#include <QLineEdit>
#include <cstdlib>

#include "base/LenientNumber.h"
#include "ui/grid/NumberKeys.h"

namespace dorvo::ui {

StepBox::StepBox(QWidget* parent) : QAbstractSpinBox(parent) {
    // The box itself stays live so that its arrows, keys and wheel step; only its text is fixed.
    lineEdit()->setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMinimumWidth(120);
}

void StepBox::AcceptTyping() {
    lineEdit()->setReadOnly(false);
    NumberKeys::Install(lineEdit(), true, false);
    connect(lineEdit(), &QLineEdit::editingFinished, this, &StepBox::TakeTyped);
}

void StepBox::SetText(const QString& text) {
    shown_ = text;
    lineEdit()->setText(text);
}

void StepBox::TakeTyped() {
    const QString typed = lineEdit()->text();
    if (typed == shown_)
        return;
    const auto number = [](const QString& text) {
        return ParseLenient(QString(text).remove(u',').trimmed().toStdString());
    };
    // Whatever the owner makes of it, the box shows the owner's amount again.
    const double change = number(typed) - number(shown_);
    lineEdit()->setText(shown_);
    if (change != 0)
        emit TypedChange(change);
}

QString StepBox::Text() const {
    return lineEdit()->text();
}

void StepBox::stepBy(int steps) {
    for (int i = 0; i < std::abs(steps); ++i)
        emit Stepped(steps > 0 ? 1 : -1);
}

}  // namespace dorvo::ui
