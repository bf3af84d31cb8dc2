/*
 * Lists each work type as a checkable "code name" row and, on OK, returns the codes ticked in list
 * order. DialogWorkTypePicker wraps the dialog in a WorkTypePicker that runs it modally over the
 * given parent and returns an empty list when the user cancels. The dialog holds a reference to
 * the caller's types, so they must outlive it; the dialog made in the lambda lives only for one
 * call.
 */
#include "app/roster/WorkTypePicker.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace dorvo::app {

WorkTypePickerDialog::WorkTypePickerDialog(const std::vector<WorkTypeCode>& types, QWidget* parent)
    : QDialog(parent), types_(types) {
    setWindowTitle(QStringLiteral("適応業種の選択"));
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("workTypes"));
    // Rows are added in the order of types, which lets Chosen map row i to types_[i].
    for (const WorkTypeCode& t : types) {
        auto* item = new QListWidgetItem(QString::fromStdString(t.コード + " " + t.工種), list_);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(Qt::Unchecked);
    }
    // Space ticks the current work type, as in the other check lists.
    auto* buttons = new QDialogButtonBox(this);
    // The "&O" and "&C" give the OK and cancel buttons their Alt+O and Alt+C accelerators.
    buttons->addButton(QStringLiteral("(&O)OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(QStringLiteral("(&C)ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("適応する業種を２つまで選んで下さい。"), this));
    layout->addWidget(list_);
    layout->addWidget(buttons);
    resize(360, 520);
}

std::vector<std::string> WorkTypePickerDialog::Chosen() const {
    std::vector<std::string> codes;
    // Bounded by both the row count and the type count; every ticked code is returned, however
    // many, and the caller decides how many to use.
    for (int i = 0; i < list_->count() && i < static_cast<int>(types_.size()); ++i) {
        if (list_->item(i)->checkState() == Qt::Checked)
            codes.push_back(types_[static_cast<std::size_t>(i)].コード);
    }
    return codes;
}

WorkTypePicker DialogWorkTypePicker(QWidget* parent) {
    return [parent](const std::vector<WorkTypeCode>& types) {
        WorkTypePickerDialog dialog(types, parent);
        return dialog.exec() == QDialog::Accepted ? dialog.Chosen() : std::vector<std::string>{};
    };
}

}  // namespace dorvo::app
