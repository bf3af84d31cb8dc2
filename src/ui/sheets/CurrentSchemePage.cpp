/*
 * Builds the 現行基準 page's controls on first need and keeps them bound to the dataset row. The
 * constructor leaves only an empty vertical layout. EnsureBuilt makes the works grid and four
 * group boxes, then fills them with the row that Show stored last. Before the page is built, Show
 * only remembers the row and the work types. Each group is a Form whose grid row counter AddCheck,
 * AddNumber and AddChoice advance, so controls stack in the order they are added. Every control is
 * registered with binding_, which writes entries into the row and reports them through the Edited
 * signal.
 */
#include "ui/sheets/CurrentSchemePage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "ui/grid/NumericBox.h"
#include "ui/grid/SheetView.h"
#include "ui/sheets/CurrentWorksSheet.h"

namespace dorvo::ui {

namespace {

// Upper limit of the count boxes; the CPD total takes thirty times this, 2,999,970.
constexpr double kCountLimit = 99999;

}  // namespace

CurrentSchemePage::CurrentSchemePage(QWidget* parent)
    : QWidget(parent), binding_(this, [this] { emit Edited(); }) {
    setObjectName(QStringLiteral("currentScheme"));
    // Build later takes this layout through layout() and casts it to QVBoxLayout, so it must stay
    // a vertical box layout.
    new QVBoxLayout(this);
}

void CurrentSchemePage::EnsureBuilt() {
    // works_ stays null until Build has run, so it marks the page as built and a second call does
    // nothing.
    if (works_)
        return;
    Build();
    // Fill returns at once if Show has not been called yet, so building before any row is known
    // leaves empty controls.
    Fill();
}

void CurrentSchemePage::Build() {
    using R = CurrentSchemeRow;
    auto* outer = static_cast<QVBoxLayout*>(layout());
    auto* note = new QLabel(
        QStringLiteral("現行の審査基準（2023年改正）で試算するための入力です。試算結果は経審結果タブの「現行基準」に表示します。"),
        this);
    outer->addWidget(note);
    works_ = new CurrentWorksSheet(this);
    worksView_ = new SheetView(this);
    worksView_->setObjectName(QStringLiteral("currentWorks"));
    worksView_->setMinimumHeight(260);
    outer->addWidget(worksView_, 1);
    // The grid's edits and refusals leave through this page's own signals, so the window needs
    // only one connection for the whole page.
    connect(works_, &CurrentWorksSheet::Edited, this, &CurrentSchemePage::Edited);
    connect(works_, &CurrentWorksSheet::EntryRefused, this, &CurrentSchemePage::EntryRefused);

    auto* forms = new QHBoxLayout;
    outer->addLayout(forms);
    Form welfare = NewGroup(QStringLiteral("W1 労働福祉・担い手"));
    AddCheck(welfare, "employmentUninsured", "雇用保険 未加入", &R::雇用保険未加入);
    AddCheck(welfare, "healthUninsured", "健康保険 未加入", &R::健康保険未加入);
    AddCheck(welfare, "pensionUninsured", "厚生年金保険 未加入", &R::厚生年金保険未加入);
    AddCheck(welfare, "retirementMutualAid", "建設業退職金共済制度 加入", &R::建設業退職金共済);
    AddCheck(welfare, "retirementScheme", "退職一時金制度又は企業年金制度 導入", &R::退職一時金企業年金);
    AddCheck(welfare, "accidentCompensation", "法定外労働災害補償制度 加入", &R::法定外労災);
    AddNumber(welfare, "technicians", "技術職員数", kCountLimit, &R::技術職員数);
    AddNumber(welfare, "youngTechnicians", "若年技術職員数（35歳未満）", kCountLimit, &R::若年技術職員数);
    AddNumber(welfare, "newYoungTechnicians", "新規若年技術職員数", kCountLimit, &R::新規若年技術職員数);
    forms->addWidget(welfare.group, 0, Qt::AlignTop);

    Form skills = NewGroup(QStringLiteral("W1 知識・技術・技能、働き方"));
    // The CPD units are a sum over many people, so their limit is thirty times the count limit.
    AddNumber(skills, "cpdUnits", "CPD単位取得数の合計", kCountLimit * 30, &R::CPD単位合計);
    AddNumber(skills, "skilledWorkers", "技能者数", kCountLimit, &R::技能者数);
    AddNumber(skills, "levelUps", "技能レベル向上者数", kCountLimit, &R::技能レベル向上者数);
    AddNumber(skills, "deducted", "控除対象者数", kCountLimit, &R::控除対象者数);
    wlb_ = new QComboBox(skills.group);
    wlb_->setObjectName(QStringLiteral("wlbCertificate"));
    wlb_->setMinimumWidth(160);
    skills.grid->addWidget(new QLabel(QStringLiteral("ワーク・ライフ・バランス認定"), skills.group), skills.row, 0);
    skills.grid->addWidget(wlb_, skills.row++, 1, Qt::AlignLeft);
    // A blank first entry is always present. The certificates are read only here, so
    // SetWlbCertificates must come before the first build to change what the list offers.
    wlb_->addItem(QString());
    for (const auto& n : certificates_)
        wlb_->addItem(QString::fromStdString(n));
    binding_.ListText(wlb_, &R::WLB認定);
    AddChoice(skills, "ccus", "建設キャリアアップシステム",
              {QStringLiteral("なし"), QStringLiteral("全ての公共工事で実施"), QStringLiteral("全ての工事で実施")},
              &R::CCUS);
    forms->addWidget(skills.group, 0, Qt::AlignTop);

    Form others = NewGroup(QStringLiteral("W2〜W8"));
    AddCheck(others, "rehabilitation", "民事再生法又は会社更生法の適用", &R::民事再生会社更生);
    AddCheck(others, "disasterAgreement", "防災協定の締結", &R::防災協定);
    AddChoice(others, "compliance", "法令遵守",
              {QStringLiteral("処分なし"), QStringLiteral("指示処分"), QStringLiteral("営業停止処分")}, &R::法令遵守);
    AddChoice(others, "audit", "監査の受審",
              {QStringLiteral("なし"), QStringLiteral("経理処理の適正を確認"), QStringLiteral("会計参与"),
               QStringLiteral("会計監査人")},
              &R::監査);
    AddNumber(others, "accountants", "公認会計士等の数", kCountLimit, &R::公認会計士等数);
    AddNumber(others, "secondGradeClerks", "二級登録経理試験合格者等の数", kCountLimit, &R::二級登録経理試験合格者数);
    AddNumber(others, "research", "研究開発費（当期, 千円）", NumericBox::kAmountLimit, &R::研究開発費);
    AddNumber(others, "previousResearch", "研究開発費（前期, 千円）", NumericBox::kAmountLimit, &R::前期研究開発費);
    AddNumber(others, "machines", "建設機械の保有台数", kCountLimit, &R::建設機械台数);
    AddCheck(others, "iso9001", "ISO 9001 認証", &R::ISO9001);
    AddCheck(others, "iso14001", "ISO 14001 認証", &R::ISO14001);
    AddCheck(others, "ecoAction21", "エコアクション21 認証", &R::エコアクション21);
    forms->addWidget(others.group, 0, Qt::AlignTop);

    Form balances = NewGroup(QStringLiteral("前々期の残高（千円）"));
    AddNumber(balances, "allowance2", "貸倒引当金", NumericBox::kAmountLimit, &R::前々期貸倒引当金);
    AddNumber(balances, "receivables2", "売掛債権", NumericBox::kAmountLimit, &R::前々期売掛債権);
    AddNumber(balances, "payables2", "仕入債務", NumericBox::kAmountLimit, &R::前々期仕入債務);
    AddNumber(balances, "inventories2", "棚卸資産", NumericBox::kAmountLimit, &R::前々期棚卸資産);
    AddNumber(balances, "advances2", "未成工事受入金", NumericBox::kAmountLimit, &R::前々期未成工事受入金);
    forms->addWidget(balances.group, 0, Qt::AlignTop);
    forms->addStretch();
}

CurrentSchemePage::Form CurrentSchemePage::NewGroup(const QString& title) {
    auto* group = new QGroupBox(title, this);
    return {group, new QGridLayout(group), 0};
}

void CurrentSchemePage::AddCheck(Form& f, const char* name, const char* label,
                                 std::int16_t CurrentSchemeRow::*field) {
    auto* box = new QCheckBox(QString::fromUtf8(label), f.group);
    box->setObjectName(QString::fromLatin1(name));
    // A check box has no separate label, so it spans both grid columns.
    f.grid->addWidget(box, f.row++, 0, 1, 2);
    binding_.Check(box, field);
}

template <class Number>
void CurrentSchemePage::AddNumber(Form& f, const char* name, const char* label, double limit,
                                  Number CurrentSchemeRow::*field) {
    auto* box = new NumericBox(limit, f.group);
    box->setObjectName(QString::fromLatin1(name));
    box->setFixedWidth(110);
    f.grid->addWidget(new QLabel(QString::fromUtf8(label), f.group), f.row, 0);
    f.grid->addWidget(box, f.row++, 1, Qt::AlignLeft);
    binding_.Number(box, field);
    // The box's refusals are forwarded here because the window connects NumericBox refusals only
    // for the boxes that already exist when it is made, and these boxes are made later.
    connect(box, &NumericBox::EntryRefused, this, &CurrentSchemePage::EntryRefused);
}

QComboBox* CurrentSchemePage::AddChoice(Form& f, const char* name, const char* label, const QStringList& items,
                                        std::int16_t CurrentSchemeRow::*field) {
    auto* box = new QComboBox(f.group);
    box->setObjectName(QString::fromLatin1(name));
    box->addItems(items);
    f.grid->addWidget(new QLabel(QString::fromUtf8(label), f.group), f.row, 0);
    f.grid->addWidget(box, f.row++, 1, Qt::AlignLeft);
    // The entry's place is the stored value (0 for the first).
    binding_.Custom([box, field](CurrentSchemeRow& r) {
        // The stored value is clamped only for display. For example, a stored 5 on the three-entry
        // CCUS list shows the third entry, and a negative value shows the first; the field itself
        // keeps its value.
        box->setCurrentIndex(std::clamp<int>(r.*field, 0, box->count() - 1));
    });
    // QComboBox emits activated only for the user's choice, so the setCurrentIndex above does not
    // write back into the row.
    connect(box, &QComboBox::activated, this, [this, field](int index) {
        // Nothing is written when no row is current or while the binding is filling the controls.
        if (CurrentSchemeRow* r = binding_.Current(); r && !binding_.Filling()) {
            r->*field = static_cast<std::int16_t>(index);
            binding_.Edited();
        }
    });
    return box;
}

void CurrentSchemePage::SetWlbCertificates(const std::vector<std::string>& names) {
    // The names are only stored here; they reach the list when Build runs.
    certificates_ = names;
}

void CurrentSchemePage::Show(CurrentSchemeRow& row, const std::vector<WorkTypeRow>& works) {
    // Only pointers are kept, so the row and the work types must outlive the page or be replaced
    // by a later Show.
    row_ = &row;
    rowWorks_ = &works;
    // While the page is not built, the row is only remembered; EnsureBuilt fills it later.
    if (works_)
        Fill();
}

void CurrentSchemePage::Fill() {
    if (!row_)
        return;
    // The works sheet makes a new model on every Show, so the view must be given that model again
    // each time.
    works_->Show(*row_, *rowWorks_);
    worksView_->SetSheet(works_->Model(), CurrentWorksSheet::Layout());
    // The binding is shown the same row, so the grid and the form controls always refer to one
    // record.
    binding_.Show(*row_);
}

void CurrentSchemePage::RefreshApplications() {
    // Before the page is built there is no grid to update; the first build's Show refreshes the
    // applications anyway.
    if (works_)
        works_->RefreshApplications();
}

}  // namespace dorvo::ui
