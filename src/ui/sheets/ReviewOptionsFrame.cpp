/*
 * Shows the three review options as three titled pairs of radio buttons and converts between them
 * and ReviewOptions. Button id 0 stands for a zero field and id 1 for a non-zero one. A click on
 * any button emits OptionsChanged with all three options read back. SetOptions only checks buttons
 * and emits nothing, because setChecked does not trigger idClicked.
 */
#include "ui/sheets/ReviewOptionsFrame.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>

namespace dorvo::ui {

ReviewOptionsFrame::ReviewOptionsFrame(QWidget* parent) : QWidget(parent) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    auto group = [&](const QString& title, const QString& a, const QString& b, const char* name) {
        auto* box = new QGroupBox(title, this);
        auto* buttons = new QButtonGroup(box);
        auto* line = new QHBoxLayout(box);
        int id = 0;
        for (const QString& text : {a, b}) {
            auto* radio = new QRadioButton(text, box);
            // Each button is named after its group plus its id, e.g. "worksAverage0" and
            // "worksAverage1".
            radio->setObjectName(QString::fromLatin1(name) + QString::number(id));
            buttons->addButton(radio, id++);
            line->addWidget(radio);
        }
        connect(buttons, &QButtonGroup::idClicked, this, [this] { emit OptionsChanged(Options()); });
        row->addWidget(box);
        return buttons;
    };
    completedWorks_ =
        group(QStringLiteral("完工高"), QStringLiteral("2年平均"), QStringLiteral("3年平均"), "worksAverage");
    equity_ = group(QStringLiteral("自己資本額"), QStringLiteral("基準決算"), QStringLiteral("2期平均"),
                    "equityBasis");
    staff_ = group(QStringLiteral("職員数"), QStringLiteral("審査基準日"), QStringLiteral("2期平均"),
                   "staffBasis");
}

void ReviewOptionsFrame::SetOptions(const ReviewOptions& options) {
    // Any non-zero value selects the second button, so 2 and 1 read back the same way, as 1.
    completedWorks_->button(options.KanAvrg != 0 ? 1 : 0)->setChecked(true);
    equity_->button(options.jikoshn != 0 ? 1 : 0)->setChecked(true);
    staff_->button(options.shokuin != 0 ? 1 : 0)->setChecked(true);
}

ReviewOptions ReviewOptionsFrame::Options() const {
    // checkedId is -1 while no button in a group is checked, and that reads as 0, the same as the
    // first button.
    return {static_cast<std::int16_t>(completedWorks_->checkedId() == 1),
            static_cast<std::int16_t>(equity_->checkedId() == 1),
            static_cast<std::int16_t>(staff_->checkedId() == 1)};
}

}  // namespace dorvo::ui
