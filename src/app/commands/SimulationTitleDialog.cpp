/*
 * Builds the modal dialog that asks for a new simulation's title and the dataset to copy it from.
 * The source list shows the real data in row 0 and then each simulation of the period, and
 * numbers_ keeps each row's number so Source() can turn the selected row back into a number.
 * accept() checks the title against the period and closes only when the check passes; otherwise
 * the refusal is shown through the prompter.
 */
#include "app/commands/SimulationTitleDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "dataset/DatasetTitle.h"
#include "operations/OperationTexts.h"
#include "operations/SimulationOps.h"

namespace dorvo::app {

SimulationTitleDialog::SimulationTitleDialog(const CataloguePeriod& period, int preselected,
                                             Prompter& prompter, QWidget* parent)
    : QDialog(parent), period_(period), prompter_(prompter) {
    setWindowTitle(QStringLiteral("ｼﾐｭﾚｰｼｮﾝﾃﾞｰﾀのﾀｲﾄﾙ設定"));
    title_ = new QLineEdit(this);
    title_->setObjectName(QStringLiteral("title"));
    title_->setMaxLength(60);
    sources_ = new QListWidget(this);
    sources_->setObjectName(QStringLiteral("sources"));
    sources_->addItem(QString::fromUtf8(kRealDataTitle));
    // Row 0 is the real data with number 0, so numbers_ stays in step with the list rows.
    numbers_.push_back(0);
    for (const auto& sim : period.simulations) {
        sources_->addItem(QString::fromStdString(sim.label));
        numbers_.push_back(sim.number);
    }
    // A row whose number equals preselected becomes current. If nothing matches (say preselected
    // is 7 and the period has no simulation 7), no row is selected and Source() returns 0.
    for (std::size_t i = 0; i < numbers_.size(); ++i) {
        if (numbers_[i] == preselected)
            sources_->setCurrentRow(static_cast<int>(i));
    }
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("(&O)OK"), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(QStringLiteral("(&C)ｷｬﾝｾﾙ"), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Enter in the title box also goes through accept(), so the title check runs there too.
    connect(title_, &QLineEdit::returnPressed, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("ｼﾐｭﾚｰｼｮﾝﾀｲﾄﾙ（30文字以内）"), this));
    layout->addWidget(title_);
    layout->addWidget(new QLabel(QStringLiteral("コピー元"), this));
    layout->addWidget(sources_);
    layout->addWidget(buttons);
    resize(420, 320);
}

QString SimulationTitleDialog::Title() const {
    // The title returned is the trimmed text, while accept() checks the text as typed.
    return QString::fromStdString(TrimTitle(title_->text().toStdString()));
}

int SimulationTitleDialog::Source() const {
    const int row = sources_->currentRow();
    // With no row selected (currentRow is -1), the source counts as the real data.
    return row < 0 ? 0 : numbers_[static_cast<std::size_t>(row)];
}

void SimulationTitleDialog::accept() {
    // A returned notice means the title is refused: the dialog stays open and focus goes back to
    // the title.
    if (const auto bad = CheckSimulationTitle(period_, title_->text().toStdString(), kTitleSimulationTitle)) {
        prompter_.Show(*bad);
        title_->setFocus();
        return;
    }
    QDialog::accept();
}

}  // namespace dorvo::app
