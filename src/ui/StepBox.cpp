#include "ui/StepBox.h"

#include <QLineEdit>
#include <cstdlib>

namespace dorvo::ui {

StepBox::StepBox(QWidget* parent) : QAbstractSpinBox(parent) {
    // The box itself stays live so that its arrows, keys and wheel step; only its text is fixed.
    lineEdit()->setReadOnly(true);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setMinimumWidth(120);
}

void StepBox::SetText(const QString& text) {
    lineEdit()->setText(text);
}

QString StepBox::Text() const {
    return lineEdit()->text();
}

void StepBox::stepBy(int steps) {
    for (int i = 0; i < std::abs(steps); ++i)
        emit Stepped(steps > 0 ? 1 : -1);
}

}  // namespace dorvo::ui
