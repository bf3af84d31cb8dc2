/*
 * Shows an appropriation slip's lines in a SlipGrid and hands the edited lines to the accept
 * callback on OK; a returned notice is shown and keeps the dialog open, while the cancel button
 * rejects.
 */
#include "ui/journal/AppropriationDialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/journal/JournalTexts.h"
#include "ui/journal/SlipGrid.h"

namespace dorvo::ui {

AppropriationDialog::AppropriationDialog(const std::vector<SlipLine>& lines, Accept take, Prompter& prompter,
                                         QWidget* parent)
    : QDialog(parent), take_(std::move(take)), prompter_(prompter) {
    setObjectName(QStringLiteral("appropriation"));
    setWindowTitle(QString::fromUtf8(journal::kAppropriationTitle));
    grid_ = new SlipGrid(kSlipLines, this);
    grid_->Show(lines);
    ok_ = new QPushButton(QStringLiteral("OK"), this);
    cancel_ = new QPushButton(QString::fromUtf8(journal::kCancel), this);
    // Kept out of the auto-default buttons, so OK is not the button that Enter presses.
    ok_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, &AppropriationDialog::accept);
    connect(cancel_, &QPushButton::clicked, this, &AppropriationDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(ok_);
    buttons->addWidget(cancel_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(grid_);
    layout->addLayout(buttons);
    layout->addStretch(1);
    resize(grid_->sizeHint().width() + 40, grid_->sizeHint().height() + 60);
}

void AppropriationDialog::accept() {
    // Lines() is read when OK is pressed, so the edits made in the grid are what the callback
    // checks.
    if (const auto refused = take_(grid_->Lines())) {
        prompter_.Show(*refused);
        return;
    }
    QDialog::accept();
}

}  // namespace dorvo::ui
