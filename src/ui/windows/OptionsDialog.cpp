/*
 * Runs the parameter dialog's three pages over the caller's settings store and rule book. The tax
 * linkage and carry-forward modes are read into copies at construction; the pages' controls change
 * these copies. The tax column, the simulation tax link and the of-which input are written to
 * settings as soon as they are chosen, while the months, the completed-works links and the modes
 * are written only by Update. The carry page shows one section's rules at a time in a
 * CarryRuleGrid; KeepRules copies the grid back into the caller's rule book whenever the section
 * changes, on Update and whenever the dialog closes. The applying_ flag stops the handlers from
 * reacting to checks the code sets itself.
 */
#include "ui/windows/OptionsDialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "base/LenientNumber.h"
#include "base/OptionRules.h"
#include "base/PeriodMonths.h"
#include "base/Rounding.h"
#include "operations/CarryForward.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

namespace dorvo::ui {

namespace {

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

// Index i names the period that months_[i], the stored months slot i and the record's works[i] all
// refer to.
constexpr const char* kMonthCaptions[OptionsDialog::kMonthSlots] = {"基準決算", "前期",       "前々期",
                                                                    "前々々期", "前々々々期", "前々々々々期"};

struct SectionNames {
    const char* button;
    const char* caption;
};
// The order must follow CarrySection, because button ids are cast to CarrySection and used to
// index c_.rules.
constexpr SectionNames kSections[kCarrySections] = {{"企業情報", "(企業情報)"}, {"社会性等", "(社会性)"},
                                                    {"完工高", "(完工高)"},     {"技術職員", "(技術員)"},
                                                    {"損益計算書", "(PL)"},     {"貸借対照表", "(BS)"}};

// Items run from 12 down to 1, padded to width 2, so 9 is " 9" at index 3. The stored length is
// looked up in the same padded form, and a length not in the list (0 or 15, say) is shown unpadded
// as typed text.
QComboBox* MonthList(QWidget* parent, int months) {
    auto* box = new QComboBox(parent);
    // A length may be typed as well as chosen; what is not a number counts as 0.
    box->setEditable(true);
    for (int m = 12; m >= 1; --m)
        box->addItem(QStringLiteral("%1").arg(m, 2));
    const int at = box->findText(QStringLiteral("%1").arg(months, 2));
    if (at >= 0)
        box->setCurrentIndex(at);
    else
        box->setEditText(QString::number(months));
    return box;
}

SheetLayout RuleLayout() {
    SheetLayout l;
    l.columnWidths = {TwipsToPixels(2600), TwipsToPixels(1400), TwipsToPixels(900), TwipsToPixels(800),
                      TwipsToPixels(1400)};
    // The grid gets kRows + 1 rows of the same height, the first of which stays frozen.
    l.rowHeights.assign(CarryRuleGrid::kRows + 1, TwipsToPixels(300));
    l.frozenRows = 1;
    return l;
}

}  // namespace

OptionsDialog::OptionsDialog(OptionsContext context, QWidget* parent)
    : QDialog(parent), c_(std::move(context)) {
    setObjectName(QStringLiteral("FormPara"));
    setWindowTitle(QStringLiteral("パラメータの設定"));
    // Both are read before the pages are built, because BuildLinkPage checks the tax link from
    // linkage_ and the carry page's modes come from modes_.
    linkage_ = ReadTaxLinkage(c_.settings);
    modes_ = ReadCarryForwardModes(c_.settings);
    pages_ = new QTabWidget(this);
    pages_->addTab(BuildLinkPage(), QStringLiteral("連動・仕訳"));
    pages_->addTab(BuildMonthsPage(), QStringLiteral("決算月数の設定"));
    pages_->addTab(BuildCarryPage(), QStringLiteral("年度繰越"));
    update_ = new QPushButton(QStringLiteral("更新"), this);
    update_->setObjectName(QStringLiteral("CommandUpDate"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("CommandClose"));
    connect(update_, &QPushButton::clicked, this, [this] { Update(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(update_);
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    // A fixed border: the dialog keeps the size of its pages.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // This runs only after all pages exist, since it reaches into the link page's controls. The
    // first ShowSection call finds sectionShown_ false, so the still-empty grid is not kept over
    // the company-info rules.
    ApplyControls();
    ShowSection(CarrySection::CompanyInfo);
}

QWidget* OptionsDialog::BuildLinkPage() {
    auto* page = new QWidget(this);
    realFrame_ = new QGroupBox(QStringLiteral("実データ選択時"), page);
    realWorksLink_ = new QCheckBox(QStringLiteral("完工高の損益計算書への連動"), realFrame_);
    realWorksLink_->setObjectName(QStringLiteral("CheckRendow0"));
    // This check box starts from the caller's links, not from settings.
    realWorksLink_->setChecked(c_.links.real != 0);
    (new QVBoxLayout(realFrame_))->addWidget(realWorksLink_);

    simulationFrame_ = new QGroupBox(QStringLiteral("ｼﾐｭﾚｰｼｮﾝﾃﾞｰﾀ選択時"), page);
    simulationTaxLink_ = new QCheckBox(QStringLiteral("税額表と損益計算書の連動"), simulationFrame_);
    simulationTaxLink_->setObjectName(QStringLiteral("CheckCalZei1"));
    simulationTaxLink_->setChecked(linkage_.simulationLinked != 0);
    (new QVBoxLayout(simulationFrame_))->addWidget(simulationTaxLink_);
    // The box is checked before this connection is made, so building the page writes nothing to
    // settings.
    connect(simulationTaxLink_, &QCheckBox::toggled, this, &OptionsDialog::TickSimulationTaxLink);

    taxColumnFrame_ = new QGroupBox(QStringLiteral("税連動カラムの選択"), page);
    auto* columns = new QHBoxLayout(taxColumnFrame_);
    auto* columnGroup = new QButtonGroup(this);
    // The two column constants are both the button ids and the indexes into the two-slot
    // taxColumns_.
    for (int c : {kAutomaticTaxColumn, kManualTaxColumn}) {
        auto* b =
            new QRadioButton(c == kAutomaticTaxColumn ? QStringLiteral("自動計算") : QStringLiteral("手入力"),
                             taxColumnFrame_);
        b->setObjectName(QStringLiteral("OptionAnsRt%1").arg(c));
        columnGroup->addButton(b, c);
        columns->addWidget(b);
        taxColumns_[static_cast<std::size_t>(c)] = b;
    }
    // idToggled fires for the button turning off as well as the one turning on; only the latter is
    // acted on.
    connect(columnGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            ChooseTaxColumn(id);
    });

    auto* ofWhichFrame = new QGroupBox(QStringLiteral("仕訳うち数の設定"), page);
    auto* ofWhich = new QVBoxLayout(ofWhichFrame);
    auto* ofWhichGroup = new QButtonGroup(this);
    const std::int16_t stored = ReadOfWhichInput(c_.settings);
    for (int o : {0, 1}) {
        auto* b = new QRadioButton(o == 0 ? QStringLiteral("うち数がゼロの時、うち数入力を省略する")
                                          : QStringLiteral("うち数入力を行う"),
                                   ofWhichFrame);
        // If the stored value is neither 0 nor 1, neither button starts checked. Checking happens
        // before the connection below, so no write happens at construction.
        b->setChecked(o == stored);
        ofWhichGroup->addButton(b, o);
        ofWhich->addWidget(b);
        ofWhich_[static_cast<std::size_t>(o)] = b;
    }
    // The journal's of-which input is stored as soon as it is chosen.
    connect(ofWhichGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        // Written straight to settings, so closing with 閉じる keeps it as well.
        if (on)
            WriteOfWhichInput(c_.settings, static_cast<std::int16_t>(id));
    });

    auto* layout = new QVBoxLayout(page);
    layout->addWidget(realFrame_);
    layout->addWidget(simulationFrame_);
    layout->addWidget(taxColumnFrame_);
    layout->addWidget(ofWhichFrame);
    layout->addStretch();
    return page;
}

QWidget* OptionsDialog::BuildMonthsPage() {
    auto* page = new QWidget(this);
    auto* grid = new QGridLayout(page);
    const NewFilePeriodMonths stored = ReadPeriodMonths(c_.settings);
    // The lists are what a new data file starts with; beside them, for comparison, the months the
    // dataset shown has stored for its periods (they are not changed here).
    grid->setHorizontalSpacing(12);
    grid->addWidget(new QLabel(QStringLiteral("新規作成するデータファイルの決算月数"), page), 0, 0, 1, 5);
    grid->addWidget(new QLabel(QStringLiteral("新規作成時"), page), 1, 1, 1, 2);
    // The shown-data column exists only when a dataset is shown.
    if (c_.record) {
        auto* heading = new QLabel(QStringLiteral("表示中のデータ"), page);
        heading->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(heading, 1, 3);
    }
    for (int i = 0; i < kMonthSlots; ++i) {
        const int row = i + 2;
        months_[static_cast<std::size_t>(i)] = MonthList(page, stored[static_cast<std::size_t>(i)]);
        months_[static_cast<std::size_t>(i)]->setObjectName(QStringLiteral("ComboMons%1").arg(i));
        grid->addWidget(new QLabel(Q(kMonthCaptions[i]), page), row, 0);
        grid->addWidget(months_[static_cast<std::size_t>(i)], row, 1);
        grid->addWidget(new QLabel(QStringLiteral("ヶ月"), page), row, 2);
        if (c_.record) {
            const auto& works = c_.record->works;
            // The record may hold fewer than six periods; the missing ones show a dash.
            const bool held = static_cast<std::size_t>(i) < works.size();
            auto* shown = new QLabel(
                held ? QStringLiteral("%1ヶ月").arg(works[static_cast<std::size_t>(i)].months) : QStringLiteral("－"),
                page);
            shown->setObjectName(QStringLiteral("shownMonths%1").arg(i));
            shown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grid->addWidget(shown, row, 3);
        }
    }
    grid->setColumnMinimumWidth(3, 110);
    grid->setColumnStretch(4, 1);
    grid->setRowStretch(kMonthSlots + 2, 1);
    return page;
}

QWidget* OptionsDialog::BuildCarryPage() {
    auto* page = new QWidget(this);
    auto* sections = new QHBoxLayout;
    // A QButtonGroup is exclusive by default, so the checkable buttons behave like tabs, with one
    // checked at a time.
    sections_ = new QButtonGroup(this);
    for (int s = 0; s < kCarrySections; ++s) {
        auto* b = new QPushButton(Q(kSections[s].button), page);
        b->setCheckable(true);
        sections_->addButton(b, s);
        sections->addWidget(b);
    }
    // idClicked comes only from user clicks. The setChecked in ShowSection therefore does not call
    // ShowSection again.
    connect(sections_, &QButtonGroup::idClicked, this,
            [this](int id) { ShowSection(static_cast<CarrySection>(id)); });
    carryCaption_ = new QLabel(page);
    auto* modeGroup = new QButtonGroup(this);
    auto* modes = new QHBoxLayout;
    modes->addWidget(carryCaption_);
    for (int m : {0, 1}) {
        auto* b = new QRadioButton(m == 0 ? QStringLiteral("ゼロクリヤーする。")
                                          : QStringLiteral("決算期のデータを新年度にコピーする。"),
                                   page);
        modeGroup->addButton(b, m);
        modes->addWidget(b);
        carryModes_[static_cast<std::size_t>(m)] = b;
    }
    modes->addStretch();
    connect(modeGroup, &QButtonGroup::idToggled, this, [this](int id, bool on) {
        if (on)
            ChooseCarryMode(id);
    });
    // The grid model belongs to the dialog; the view below only displays it with the rule layout.
    rules_ = new CarryRuleGrid(this);
    rulesView_ = new SheetView(page);
    rulesView_->setObjectName(QStringLiteral("vaSpreadParam"));
    rulesView_->setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    rulesView_->SetSheet(rules_->Model(), RuleLayout());
    rulesView_->setFixedSize(rulesView_->sizeHint().width(), 380);
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(sections);
    layout->addLayout(modes);
    layout->addWidget(rulesView_);
    return page;
}

void OptionsDialog::ApplyControls() {
    applying_ = true;
    // OptionControlsFor decides the enabling and the shown column from the dataset kind and the
    // current linkage. The real frame and the simulation frame are never enabled together.
    const OptionControls controls = OptionControlsFor(c_.simulation, linkage_);
    realFrame_->setEnabled(!c_.simulation);
    realWorksLink_->setEnabled(controls.realWorksLink);
    simulationFrame_->setEnabled(c_.simulation);
    simulationTaxLink_->setEnabled(controls.simulationTaxLink);
    taxColumnFrame_->setEnabled(controls.taxColumnFrame);
    // This programmatic check fires idToggled. applying_ makes ChooseTaxColumn ignore it.
    taxColumns_[static_cast<std::size_t>(controls.shownColumn)]->setChecked(true);
    taxColumns_[kAutomaticTaxColumn]->setEnabled(controls.automaticColumn);
    applying_ = false;
}

void OptionsDialog::ChooseTaxColumn(int column) {
    // A column chosen while real data is shown has no effect.
    if (applying_ || !c_.simulation)
        return;
    // The column feeds the simulation's income statement from now on.
    linkage_.postingType = static_cast<std::int16_t>(column);
    // Settings are read again and only the posting type is replaced, so the other stored linkage
    // fields stay as they are. ApplyControls then enables the controls for the new choice.
    TaxLinkage stored = ReadTaxLinkage(c_.settings);
    stored.postingType = linkage_.postingType;
    WriteTaxLinkage(c_.settings, stored);
    ApplyControls();
    emit TaxLinkageChanged();
}

void OptionsDialog::TickSimulationTaxLink(bool linked) {
    if (applying_)
        return;
    // The tax sheet is computed with the link as ticked at once; 更新 stores it with the others.
    linkage_.simulationLinked = linked ? 1 : 0;
    // The same read-modify-write as the tax column: only the simulation link changes in settings,
    // and the controls are enabled again to follow it.
    TaxLinkage stored = ReadTaxLinkage(c_.settings);
    stored.simulationLinked = linkage_.simulationLinked;
    WriteTaxLinkage(c_.settings, stored);
    ApplyControls();
    emit TaxLinkageChanged();
}

// Returns a reference so callers can both read and set the mode. BalanceSheet and any value not
// listed fall through to balanceSheet.
std::int32_t& OptionsDialog::ModeOf(CarrySection section) {
    switch (section) {
        case CarrySection::CompanyInfo:
            return modes_.companyInfo;
        case CarrySection::Social:
            return modes_.social;
        case CarrySection::CompletedWorks:
            return modes_.completedWorks;
        case CarrySection::TechnicalStaff:
            return modes_.technicalStaff;
        case CarrySection::IncomeStatement:
            return modes_.incomeStatement;
        case CarrySection::BalanceSheet:
            break;
    }
    return modes_.balanceSheet;
}

void OptionsDialog::ChooseCarryMode(int mode) {
    if (applying_)
        return;
    // Only the copy in modes_ changes here; Update writes it. ShowSection runs again, first
    // keeping the grid's rules, so the carried values are recomputed under the new mode.
    ModeOf(section_) = mode;
    ShowSection(section_);
}

void OptionsDialog::KeepRules() {
    // The rules go into the caller's book under the section shown, not into settings.
    c_.rules[static_cast<std::size_t>(section_)] = rules_->Rules();
}

void OptionsDialog::ShowSection(CarrySection section) {
    // Before the first section has been shown the grid holds no section's rules, so there is
    // nothing to keep.
    if (sectionShown_)
        KeepRules();
    sectionShown_ = true;
    section_ = section;
    const int s = static_cast<int>(section);
    sections_->button(s)->setChecked(true);
    applying_ = true;
    // Mode 0 checks the clear button and any nonzero mode checks the copy button, under applying_
    // so ChooseCarryMode ignores the check.
    carryModes_[ModeOf(section) == 0 ? 0 : 1]->setChecked(true);
    applying_ = false;
    carryCaption_->setText(Q(kSections[s].caption));
    // The values carried are those the carry-forward makes, with the modes chosen here and the
    // base period's stored length.
    std::optional<PeriodRecord> carried;
    // Carried values are made only when the record has works, income and balance periods.
    // Otherwise CarryAccounts gets null. The length used is the base period's from settings, not
    // the unsaved list.
    if (c_.record && !c_.record->works.empty() && !c_.record->income.empty() && !c_.record->balance.empty())
        carried = CarriedForward(*c_.record, modes_, ReadPeriodMonths(c_.settings)[0]);
    rules_->Show(CarryAccounts(section, c_.record, carried ? &*carried : nullptr),
                 c_.rules[static_cast<std::size_t>(s)]);
}

bool OptionsDialog::Update() {
    NewFilePeriodMonths months{};
    // Each list's text is parsed leniently, turned into a whole number and clamped to 0 to 99. For
    // example, a typed 120 becomes 99 and text that is not a number becomes 0.
    for (int i = 0; i < kMonthSlots; ++i)
        months[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(std::clamp<std::int64_t>(
            CInt(ParseLenient(months_[static_cast<std::size_t>(i)]->currentText().toStdString())), 0, 99));
    // When the months are refused, the message is shown and the method returns before any other
    // setting is written.
    if (const auto refused = WritePeriodMonths(c_.settings, months)) {
        c_.prompter.Show(*refused);
        return false;
    }
    CompletedWorksLinks links = c_.links;
    links.real = realWorksLink_->isChecked() ? 1 : 0;
    WriteCompletedWorksLinks(c_.settings, links);
    // Every period's link is set from the single real-data check box.
    std::array<std::int32_t, kMonthSlots> periodLinks{};
    periodLinks.fill(links.real);
    WriteCompletedWorksPeriodLinks(c_.settings, periodLinks);
    // The caller's links are updated in the dialog too, so a second 更新 starts from what was
    // stored.
    c_.links = links;
    emit LinksApplied(links);
    // The real data's tax link has no check box of its own: it is stored off.
    TaxLinkage stored = ReadTaxLinkage(c_.settings);
    stored.realLinked = 0;
    stored.simulationLinked = linkage_.simulationLinked;
    stored.postingType = linkage_.postingType;
    WriteTaxLinkage(c_.settings, stored);
    // The grid's current section is kept before the modes are written; the rules themselves stay
    // in the caller's book.
    KeepRules();
    WriteCarryForwardModes(c_.settings, modes_);
    emit TaxLinkageChanged();
    return true;
}

void OptionsDialog::done(int result) {
    // Every close, whether 閉じる, Escape or accept, keeps the grid's edits in the rule book, even
    // without 更新. Modes not yet stored are dropped with the dialog.
    KeepRules();
    QDialog::done(result);
}

}  // namespace dorvo::ui
