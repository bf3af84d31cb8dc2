/*
 * Builds the social-row form: labelled combo boxes and count boxes in a grid inside one group box,
 * each tied to a SocialRow field through binding_, which emits Edited on a change. Rows appear in
 * the order the Add calls run, since each call takes the next grid row. Show loads a row into the
 * binding and then marks the empty fields, using the widgets collected in fields_.
 */
#include "ui/sheets/SocialPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/grid/NumericBox.h"

namespace dorvo::ui {

// binding_ gets its callback before any widget exists, so each later binding call can report edits
// through Edited.
SocialPage::SocialPage(QWidget* parent) : QWidget(parent), binding_(this, [this] { emit Edited(); }) {
    setObjectName(QStringLiteral("social"));
    // Colours any line edit or combo box whose dynamic property empty is "true"; MarkEmpty passes
    // the fields to MarkEmptyFields for this.
    setStyleSheet(
        QStringLiteral("QLineEdit[empty=\"true\"], QComboBox[empty=\"true\"] "
                       "{ background-color: rgb(192, 255, 255); }"));
    auto* outer = new QVBoxLayout(this);
    auto* group = new QGroupBox(QStringLiteral("社会性等"), this);
    grid_ = new QGridLayout(group);
    outer->addWidget(group, 0, Qt::AlignLeft | Qt::AlignTop);
    outer->addStretch();

    using S = SocialRow;
    // Both lists start with an empty item so that no choice can be shown. The 適用除外 item is offered
    // only for the two insurance questions.
    const QStringList withExemption = {QString(), QStringLiteral("   無"), QStringLiteral("   有"),
                                       QStringLiteral("適用除外")};
    const QStringList yesNo = {QString(), QStringLiteral("   無"), QStringLiteral("   有")};
    // The first list is kept for FocusFirst.
    first_ = AddList(QStringLiteral("employmentInsurance"), QStringLiteral("雇用保険の加入"), withExemption,
                     &S::雇用保険加入の有無);
    AddList(QStringLiteral("healthPension"), QStringLiteral("健康保険及び厚生年金保険の加入"), withExemption,
            &S::健康保険及び厚生年金加入の有無);
    binding_.NumberText(AddCount(QStringLiteral("unpaidWages"), QStringLiteral("賃金不払の件数")),
                        &S::賃金不払の件数);
    AddList(QStringLiteral("retirementMutualAid"), QStringLiteral("建設業退職金共済制度の加入"), yesNo,
            &S::建設業退職金共済制度加入の有無);
    AddList(QStringLiteral("retirementLumpSum"), QStringLiteral("退職一時金制度の導入"), yesNo,
            &S::退職一時金制度導入の有無);
    AddList(QStringLiteral("corporatePension"), QStringLiteral("企業年金制度の導入"), yesNo,
            &S::企業年金制度導入の有無);
    AddList(QStringLiteral("accidentCompensation"), QStringLiteral("法定外労働災害補償制度の加入"), yesNo,
            &S::法定労働災害補償制度加入の有無);
    // Accident counts are string fields bound with NumberText, while the clerk counts below are
    // double fields bound with NumberValue.
    const std::initializer_list<std::tuple<const char*, const char*, std::string S::*>> accidents = {
        {"deathsLastYear", "業務災害による死亡者の数（前年）", &S::前年業務災害による死亡者の数},
        {"injuriesLastYear", "業務災害による負傷者の数（前年）", &S::前年業務災害による負傷者の数},
        {"deathsYearBefore", "業務災害による死亡者の数（前々年）", &S::前々年業務災害による死亡者の数},
        {"injuriesYearBefore", "業務災害による負傷者の数（前々年）", &S::前々年業務災害による負傷者の数},
    };
    for (const auto& [name, label, field] : accidents)
        binding_.NumberText(AddCount(QString::fromLatin1(name), QString::fromUtf8(label)), field);
    const std::initializer_list<std::tuple<const char*, const char*, double S::*>> clerks = {
        {"clerks1", "一級建設業経理事務士等の数", &S::建設業経理事務士1級},
        {"clerks2", "二級建設業経理事務士等の数", &S::建設業経理事務士2級},
        {"clerks3", "三級建設業経理事務士等の数", &S::建設業経理事務士3級},
    };
    for (const auto& [name, label, field] : clerks)
        binding_.NumberValue(AddCount(QString::fromLatin1(name), QString::fromUtf8(label)), field);
}

QComboBox* SocialPage::AddList(const QString& name, const QString& label, const QStringList& items,
                               std::string SocialRow::*field) {
    auto* box = new QComboBox(this);
    box->setObjectName(name);
    box->addItems(items);
    box->setMinimumWidth(110);
    grid_->addWidget(new QLabel(label, this), rows_, 0);
    // rows_ advances here, so the order of the calls decides the layout.
    grid_->addWidget(box, rows_++, 1, Qt::AlignLeft);
    binding_.ListText(box, field);
    fields_.push_back(box);
    return box;
}

CountBox* SocialPage::AddCount(const QString& name, const QString& label) {
    auto* box = new CountBox(this);
    box->setObjectName(name);
    box->Box()->setFixedWidth(90);
    grid_->addWidget(new QLabel(label, this), rows_, 0);
    grid_->addWidget(box, rows_++, 1, Qt::AlignLeft);
    // The box returned by Box() is stored, not the CountBox, so the empty marking applies to the
    // same widget that received the fixed width.
    fields_.push_back(box->Box());
    return box;
}

// Loads the row into the bound widgets first, so the empty marking sees the new values.
void SocialPage::Show(SocialRow& row) {
    binding_.Show(row);
    MarkEmpty();
}

void SocialPage::FocusFirst() {
    first_->setFocus();
}

void SocialPage::MarkEmpty() {
    MarkEmptyFields(fields_);
}

}  // namespace dorvo::ui
