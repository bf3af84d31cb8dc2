/*
 * Builds the review navigation window: option radio groups and buttons on top, then five tabs (X1
 * by work type, Z staff, X2 equity and staff, social W, business Y), then a score line. All
 * figures come from a navigation object made by the open_ callback. Each control calls a setter or
 * step method on it, and the window then rereads Result() and refreshes the affected parts through
 * the Show* methods. Restart swaps in a fresh navigation object, so Attach must hand the new
 * pointer to the tabs and set the charts' tables before anything is shown. filling_ marks
 * programmatic updates of the radio groups and the work-type list, so their handlers do not pass
 * them back to the navigation.
 */
#include "ui/windows/ReviewNavigationWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>

#include "base/LenientNumber.h"
#include "base/NumberMask.h"
#include "navigation/ReviewNavigation.h"
#include "reports/YGraphs.h"
#include "scoring/TwelveMonthYears.h"
#include "ui/windows/EquityStaffChart.h"
#include "ui/windows/NavigationLinesTab.h"
#include "ui/windows/NavigationSocialTab.h"
#include "ui/windows/PageCanvas.h"
#include "ui/windows/ScoreChart.h"
#include "ui/grid/StepBox.h"
#include "ui/grid/SubWindow.h"

namespace dorvo::ui {

namespace {

// Mask for the amount boxes; PickAverage also reads chart picks back through it.
constexpr const char* kAmountMask = "###,###,##0";
constexpr double kOku = 100000;  // thousands of yen in one 億円
// A stepped control rests a moment, so that a held key does not run ahead of the figures.
constexpr int kRestMs = 400;
// Upper bound for one grade's staff count, checked by StepStaff before it asks the navigation.
constexpr int kStaffLimit = 9999;
constexpr const char* kScoreCaption =
    "  総合評点Ｐ = 0.35 Ｘ 平均完成工事高Ｘ１＋0.1 Ｘ 評点Ｘ２＋0.2 Ｘ 評点Y＋0.2 Ｘ 評点Ｚ ＋0.15 Ｘ "
    "評点Ｗ";
constexpr const char* kEquityAboveLimit = "自己資本額の上限（999,999,999千円）を超えるため変更できません。";
constexpr const char* kEquityAtZero = "自己資本額は0未満にできません。";
constexpr const char* kStaffOutside = "職員数は0人から9,999人までです。";

QString Amount(double v) {
    return QString::fromStdString(FormatMask(v, kAmountMask));
}

QString U(const char* s) {
    return QString::fromUtf8(s);
}

// Read-only, right-aligned box used for every computed figure.
QLineEdit* Figure(QWidget* parent) {
    auto* e = new QLineEdit(parent);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(110);
    return e;
}

// Step choice filled from the lines tab's step texts; the initial position is clamped to the list,
// so an out-of-range position selects the first or last step.
QComboBox* StepChoice(QWidget* parent, int position) {
    auto* box = new QComboBox(parent);
    box->addItems(NavigationLinesTab::StepTexts());
    box->setCurrentIndex(
        std::clamp(position, 0, static_cast<int>(NavigationLinesTab::StepTexts().size()) - 1));
    return box;
}

// The step amount is parsed leniently from the text on show, so the list's texts themselves define
// the amounts.
double StepOf(const QComboBox* box) {
    return ParseLenient(box->currentText().toStdString());
}

}  // namespace

// tables_ is held by reference, so the tables must outlive the window.
ReviewNavigationWindow::ReviewNavigationWindow(Class経審Tables_Serach& tables, NavigationOpener open,
                                               NavigationSteps steps, QWidget* parent)
    : QWidget(parent), tables_(tables), open_(std::move(open)) {
    setWindowTitle(QStringLiteral("経審ナビ"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildOptions());
    tabs_ = new QTabWidget(this);
    tabs_->addTab(BuildX1Tab(), QStringLiteral("工種別完工高 X1 "));
    tabs_->addTab(BuildZTab(), QStringLiteral("技術職員数 Z"));
    tabs_->addTab(BuildX2Tab(), QStringLiteral("自己資本・職員数 X2"));
    social_ = new NavigationSocialTab(tables_, this);
    tabs_->addTab(social_, QStringLiteral("社会性 W"));
    lines_ = new NavigationLinesTab(this);
    // The Y radar is a PageCanvas placed in the lines tab; it shows yPage_, which ShowY rebuilds.
    yChart_ = new PageCanvas(lines_);
    // The radar has only the room below the balance sheet: it is drawn alone, as large as the
    // page, at least 300 pixels high, and its labels at least 10 pixels high.
    yChart_->setMinimumHeight(300);
    yChart_->SetMinimumFontPixels(10);
    lines_->SetChart(yChart_);
    tabs_->addTab(lines_, QStringLiteral("経営状況 Y"));
    layout->addWidget(tabs_, 1);
    layout->addWidget(BuildScoreLine());

    // The saved step positions are restored before the equity signal is connected, so restoring
    // them does not trigger EquityStepChanged.
    worksStep_->setCurrentIndex(steps.works);
    equityStep_->setCurrentIndex(steps.equity);
    lines_->StepChoice()->setCurrentIndex(steps.statement);
    connect(equityStep_, &QComboBox::currentIndexChanged, this, &ReviewNavigationWindow::EquityStepChanged);
    connect(lines_, &NavigationLinesTab::Changed, this, &ReviewNavigationWindow::ShowAll);
    connect(lines_, &NavigationLinesTab::Refused, this, &ReviewNavigationWindow::Message);
    connect(social_, &NavigationSocialTab::Changed, this, &ReviewNavigationWindow::ShowScores);

    // The navigation must exist before Attach, FillWorkTypes and ShowAll, since all of them read
    // it.
    navigation_ = open_();
    Attach();
    FillWorkTypes();
    ShowAll();
}

ReviewNavigationWindow::~ReviewNavigationWindow() = default;

QWidget* ReviewNavigationWindow::BuildOptions() {
    auto* top = new QWidget(this);
    auto* row = new QHBoxLayout(top);
    row->setContentsMargins(0, 0, 0, 0);
    // A caption and two choices for each option group, indexed by Option; button ids 0 and 1 are
    // the first and second choice.
    const std::array<std::array<const char*, 3>, OptionCount> frames = {{
        {"完成工事高・激変緩和措置", "２年平均", "３年平均"},
        {"職員数・激変緩和措置", "審査基準日", "２期平均"},
        {"自己資本額・激変緩和措置", "基準決算", "２期平均"},
    }};
    for (int o = 0; o < OptionCount; ++o) {
        auto* frame = new QGroupBox(U(frames[o][0]), top);
        auto* fl = new QHBoxLayout(frame);
        options_[o] = new QButtonGroup(frame);
        for (int v = 0; v < 2; ++v) {
            auto* b = new QRadioButton(U(frames[o][v + 1]), frame);
            options_[o]->addButton(b, v);
            fl->addWidget(b);
        }
        // Clicks are ignored while filling_ is set. Otherwise the first click sets optionChosen_,
        // which changes the equity caption, the id goes to the matching navigation setter, and
        // everything is redrawn.
        connect(options_[o], &QButtonGroup::idClicked, this, [this, o](int v) {
            if (filling_)
                return;
            optionChosen_ = true;
            const auto value = static_cast<std::int16_t>(v);
            if (o == AverageMode)
                navigation_->SetAverageMode(value);
            else if (o == StaffBasis)
                navigation_->SetStaffBasis(value);
            else
                navigation_->SetEquityBasis(value);
            ShowAll();
        });
        row->addWidget(frame);
    }
    row->addStretch();
    reflect_ = new QPushButton(QStringLiteral("データベース\nに反映"), top);
    undo_ = new QPushButton(QStringLiteral("元に戻す"), top);
    undo_->setToolTip(QStringLiteral("表示データを初期値に戻します"));
    auto* close = new QPushButton(QStringLiteral("閉じる"), top);
    close->setObjectName(QStringLiteral("close"));
    for (QPushButton* b : {reflect_, undo_, close}) {
        b->setMinimumSize(96, 48);
        row->addWidget(b);
    }
    connect(close, &QPushButton::clicked, this, [this] { CloseWindowOf(this); });
    connect(reflect_, &QPushButton::clicked, this, &ReviewNavigationWindow::ReflectRequested);
    // 元に戻す rebuilds the navigation through open_ and shows a wait cursor meanwhile.
    connect(undo_, &QPushButton::clicked, this, [this] {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        Restart();
        QApplication::restoreOverrideCursor();
    });
    return top;
}

QWidget* ReviewNavigationWindow::BuildX1Tab() {
    auto* tab = new QWidget(this);
    auto* row = new QHBoxLayout(tab);
    auto* choice = new QGroupBox(QStringLiteral("工種の選択"), tab);
    auto* cl = new QVBoxLayout(choice);
    workTypes_ = new QListWidget(choice);
    workTypes_->setMinimumWidth(150);
    cl->addWidget(workTypes_);
    row->addWidget(choice);
    // List row r is work type r of the result, because FillWorkTypes adds them in that order. A
    // new selection redraws only X1, Z and the scores, which depend on the chosen work type.
    connect(workTypes_, &QListWidget::currentRowChanged, this, [this](int r) {
        if (filling_ || r < 0 || r >= static_cast<int>(navigation_->Result().workTypes.size()))
            return;
        navigation_->Select(navigation_->Result().workTypes[static_cast<std::size_t>(r)].index);
        ShowX1();
        ShowZ();
        ShowScores();
    });

    auto* figures = new QWidget(tab);
    auto* g = new QGridLayout(figures);
    const std::array<const char*, 4> periods = {"基準決算", "基準決算の前期", "基準決算の前々期",
                                                "基準決算の前々々期"};
    g->addWidget(new QLabel(QStringLiteral("完成工事高（千円）"), figures), 0, 0, 1, 2);
    worksBase_ = new StepBox(figures);
    // An arrow step changes the base amount by the chosen step in the arrow's direction: a step of
    // 500 with a down arrow calls ChangeWorks(-500). Typed input also reaches ChangeWorks.
    connect(worksBase_, &StepBox::Stepped, this,
            [this](int direction) { ChangeWorks(direction * StepOf(worksStep_)); });
    worksBase_->AcceptTyping();
    connect(worksBase_, &StepBox::TypedChange, this, &ReviewNavigationWindow::ChangeWorks);
    for (int i = 0; i < 4; ++i) {
        g->addWidget(new QLabel(U(periods[static_cast<std::size_t>(i)]), figures), i + 1, 0);
        works_[static_cast<std::size_t>(i)] = Figure(figures);
        if (i == 0) {
            works_[0]->hide();
            g->addWidget(worksBase_, i + 1, 1);
        } else {
            g->addWidget(works_[static_cast<std::size_t>(i)], i + 1, 1);
        }
    }
    averageCaption_ = new QLabel(figures);
    g->addWidget(averageCaption_, 5, 0);
    // works_[4] holds the selected work type's average, and works_[5] holds the overall average.
    works_[4] = Figure(figures);
    g->addWidget(works_[4], 5, 1);
    g->addWidget(new QLabel(QStringLiteral("評点 X1"), figures), 6, 0);
    x1Shown_ = new QLabel(figures);
    x1Shown_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    g->addWidget(x1Shown_, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("増減単位（千円）"), figures), 7, 0);
    worksStep_ = StepChoice(figures, NavigationLinesTab::kDefaultStep);
    g->addWidget(worksStep_, 7, 1);
    g->addWidget(new QLabel(QStringLiteral("平均完工高合計"), figures), 8, 0);
    works_[5] = Figure(figures);
    g->addWidget(works_[5], 8, 1);
    g->setRowStretch(9, 1);
    row->addWidget(figures);

    x1Chart_ = new ScoreChart(tab);
    x1Chart_->SetTexts(
        {QStringLiteral("Ｘ１点"), QStringLiteral("平均完成工事高(億円)"), QStringLiteral("点"), {}});
    // A point picked on the X1 chart is in 億円; PickAverage turns it into a target average.
    connect(x1Chart_, &ScoreChart::ValuePicked, this, [this](double value, double) { PickAverage(value); });
    row->addWidget(x1Chart_, 1);
    return tab;
}

QWidget* ReviewNavigationWindow::BuildZTab() {
    auto* tab = new QWidget(this);
    auto* row = new QHBoxLayout(tab);
    auto* figures = new QWidget(tab);
    auto* g = new QGridLayout(figures);
    zWorkType_ = new QLabel(figures);
    g->addWidget(zWorkType_, 0, 0, 1, 4);
    g->addWidget(new QLabel(QStringLiteral("基準決算"), figures), 1, 1);
    g->addWidget(new QLabel(QStringLiteral("前期"), figures), 1, 2);
    g->addWidget(new QLabel(QStringLiteral("数値"), figures), 1, 3);
    const std::array<const char*, 3> grades = {"1級", "2級", "その他"};
    for (int i = 0; i < 3; ++i) {
        const auto at = static_cast<std::size_t>(i);
        g->addWidget(new QLabel(U(grades[at]), figures), i + 2, 0);
        // Each grade's base-period count steps one at a time through StepStaff; loop index i
        // becomes Grade i.
        staff_[at] = new StepBox(figures);
        connect(staff_[at], &StepBox::Stepped, this,
                [this, i](int direction) { StepStaff(static_cast<Grade>(i), direction); });
        g->addWidget(staff_[at], i + 2, 1);
        staffPrevious_[at] = Figure(figures);
        g->addWidget(staffPrevious_[at], i + 2, 2);
        staffShown_[at] = Figure(figures);
        g->addWidget(staffShown_[at], i + 2, 3);
    }
    g->addWidget(new QLabel(QStringLiteral("(業種別技術職員数値)"), figures), 5, 0, 1, 3);
    zValue_ = Figure(figures);
    g->addWidget(zValue_, 5, 3);
    zCaption_ = new QLabel(figures);
    g->addWidget(zCaption_, 6, 0, 1, 3);
    zShown_ = Figure(figures);
    g->addWidget(zShown_, 6, 3);
    g->setRowStretch(7, 1);
    row->addWidget(figures);
    zChart_ = new ScoreChart(tab);
    zChart_->SetTexts({QStringLiteral("Ｚ点"), QStringLiteral("(業種別技術職員数値)"), QStringLiteral("点"),
                       QStringLiteral("基準値")});
    row->addWidget(zChart_, 1);
    return tab;
}

QWidget* ReviewNavigationWindow::BuildX2Tab() {
    auto* tab = new QWidget(this);
    auto* row = new QHBoxLayout(tab);
    auto* figures = new QWidget(tab);
    auto* g = new QGridLayout(figures);
    equityCaption_ = new QLabel(figures);
    staffCaption_ = new QLabel(figures);
    g->addWidget(new QLabel(QStringLiteral("自己資本額 数値"), figures), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("職員数 数値"), figures), 0, 2);
    const std::array<const char*, 5> rows = {"評点", "数値", "審査に用いる値", "基準決算", "前期"};
    for (int r = 0; r < 5; ++r) {
        if (r == 0) {
            auto* captions = new QVBoxLayout;
            captions->addWidget(equityCaption_);
            captions->addWidget(staffCaption_);
            g->addLayout(captions, 1, 0);
        } else {
            g->addWidget(new QLabel(U(rows[static_cast<std::size_t>(r)]), figures), r + 1, 0);
        }
        for (int c = 0; c < 2; ++c) {
            QLineEdit*& f = x2Figures_[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)];
            f = Figure(figures);
            // In row 3 (the base period) both columns show a StepBox; the figure made for that
            // cell is hidden.
            if (r == 3) {
                f->hide();
                StepBox*& box = c == 0 ? equityBox_ : staffCountBox_;
                box = new StepBox(figures);
                g->addWidget(box, r + 1, c + 1);
            } else {
                g->addWidget(f, r + 1, c + 1);
            }
        }
    }
    connect(equityBox_, &StepBox::Stepped, this,
            [this](int direction) { ChangeEquity(direction * StepOf(equityStep_)); });
    equityBox_->AcceptTyping();
    connect(equityBox_, &StepBox::TypedChange, this, &ReviewNavigationWindow::ChangeEquity);
    // Staff-count steps go to StepStaffCount with the direction unchanged.
    connect(staffCountBox_, &StepBox::Stepped, this, &ReviewNavigationWindow::StepStaffCount);
    g->addWidget(new QLabel(QStringLiteral("自己資本額の増減単位（千円）"), figures), 6, 0);
    equityStep_ = StepChoice(figures, NavigationLinesTab::kDefaultStep);
    g->addWidget(equityStep_, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("評点 X2"), figures), 7, 0);
    x2Shown_ = Figure(figures);
    g->addWidget(x2Shown_, 7, 1);
    g->setRowStretch(8, 1);
    row->addWidget(figures);
    x2Chart_ = new EquityStaffChart(tab);
    x2Chart_->SetTables(tables_.X21TableTran(), tables_.X22TableTran());
    connect(x2Chart_, &EquityStaffChart::TargetPicked, this, &ReviewNavigationWindow::PickX2Target);
    row->addWidget(x2Chart_, 1);
    return tab;
}

QWidget* ReviewNavigationWindow::BuildScoreLine() {
    auto* line = new QGroupBox(this);
    auto* l = new QHBoxLayout(line);
    l->addWidget(new QLabel(U(kScoreCaption), line));
    const std::array<const char*, ScoreCount> names = {"X1", "X2", "Y", "Z", "W", "P"};
    for (int s = 0; s < ScoreCount; ++s) {
        l->addWidget(new QLabel(U(names[static_cast<std::size_t>(s)]), line));
        scores_[static_cast<std::size_t>(s)] = new QLabel(line);
        scores_[static_cast<std::size_t>(s)]->setFrameShape(QFrame::Panel);
        scores_[static_cast<std::size_t>(s)]->setFrameShadow(QFrame::Sunken);
        scores_[static_cast<std::size_t>(s)]->setMinimumWidth(52);
        scores_[static_cast<std::size_t>(s)]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->addWidget(scores_[static_cast<std::size_t>(s)]);
    }
    l->addStretch();
    return line;
}

// Hands the current navigation to the social and lines tabs and sets the chart tables; the X1
// table depends on the result's table version, so it is set again whenever the navigation is
// replaced.
void ReviewNavigationWindow::Attach() {
    social_->Attach(navigation_.get());
    lines_->Attach(navigation_.get());
    x1Chart_->SetTable(tables_.X1TableTran(navigation_->Result().x1TableVersion));
    zChart_->SetTable(tables_.ZTableTran());
}

// Lists every scored work type except the last and makes the selected one current while filling_
// is set, so the row handler does not call Select again. If the selection is the last type or
// missing, no row is current.
void ReviewNavigationWindow::FillWorkTypes() {
    filling_ = true;
    workTypes_->clear();
    const auto& rows = navigation_->Result().workTypes;
    // The last scored work type (その他) is not chosen here.
    for (std::size_t i = 0; i + 1 < rows.size(); ++i)
        workTypes_->addItem(QString::fromStdString(rows[i].workType));
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (rows[i].index == navigation_->Selected())
            workTypes_->setCurrentRow(static_cast<int>(i));
    }
    filling_ = false;
}

// The selected work type carries over into the fresh navigation; the step choices stay as they are
// because they live in the widgets.
void ReviewNavigationWindow::Restart() {
    const int selected = navigation_->Selected();
    navigation_ = open_();
    navigation_->Select(selected);
    Attach();
    FillWorkTypes();
    ShowAll();
}

NavigationSteps ReviewNavigationWindow::Steps() const {
    return {lines_->StepChoice()->currentIndex(), worksStep_->currentIndex(), equityStep_->currentIndex()};
}

QString ReviewNavigationWindow::ScoreText(Score s) const {
    return scores_[static_cast<std::size_t>(s)]->text();
}

QRadioButton* ReviewNavigationWindow::OptionButton(Option o, int value) const {
    return qobject_cast<QRadioButton*>(options_[static_cast<std::size_t>(o)]->button(value));
}

QString ReviewNavigationWindow::WorksText(int line) const {
    return line == 0 ? worksBase_->Text() : works_[static_cast<std::size_t>(line)]->text();
}

QString ReviewNavigationWindow::ZText() const {
    return zShown_->text();
}

QString ReviewNavigationWindow::EquityCaption() const {
    return equityCaption_->text();
}

QString ReviewNavigationWindow::StaffCaption() const {
    return staffCaption_->text();
}

QString ReviewNavigationWindow::ZCaption() const {
    return zCaption_->text();
}

// Each group checks button 1 when its option value is 1 and button 0 for any other value; filling_
// is set around the changes.
void ReviewNavigationWindow::ShowOptionLabels() {
    const ReviewOptions& o = navigation_->Options();
    filling_ = true;
    options_[AverageMode]->button(o.KanAvrg == 1 ? 1 : 0)->setChecked(true);
    options_[StaffBasis]->button(o.shokuin == 1 ? 1 : 0)->setChecked(true);
    options_[EquityBasis]->button(o.jikoshn == 1 ? 1 : 0)->setChecked(true);
    filling_ = false;
    averageCaption_->setText(o.KanAvrg == 1 ? QStringLiteral("３年平均") : QStringLiteral("２年平均"));
    const QString staffBasis = o.shokuin == 1 ? QStringLiteral("(２年平均)") : QStringLiteral("(基準決算)");
    zCaption_->setText(QStringLiteral("評点 Z") + staffBasis);
    staffCaption_->setText(QStringLiteral("職員数評点") + staffBasis);
    // The equity label loses its blank after the first choice of an option.
    equityCaption_->setText(
        (optionChosen_ ? QStringLiteral("自己資本額 評点") : QStringLiteral("自己資本額評点")) +
        (o.jikoshn == 1 ? QStringLiteral("(２年平均)") : QStringLiteral("(基準決算)")));
}

void ReviewNavigationWindow::ShowAll() {
    ShowOptionLabels();
    ShowX1();
    ShowZ();
    ShowX2();
    social_->Show();
    lines_->Show();
    ShowScores();
}

void ReviewNavigationWindow::ShowX1() {
    const ReviewResult& r = navigation_->Result();
    const WorkTypeScore* w = navigation_->SelectedScore();
    // The base period comes from WorksBase; periods 1 to 3 come from periodAmounts and stay blank
    // when no work type is selected or the vector is shorter.
    worksBase_->SetText(Amount(navigation_->WorksBase(navigation_->Selected())));
    for (std::size_t i = 1; i < 4; ++i) {
        const bool has = w && i < w->periodAmounts.size();
        works_[i]->setText(has ? Amount(w->periodAmounts[i]) : QString());
    }
    // Averages year1..year3 according to KanAvrg; the chart marker takes the average in 億円, so
    // 250,000 (thousand yen) becomes 2.5.
    const double average = w ? YearsAverage(r.options.KanAvrg, w->year1, w->year2, w->year3) : 0;
    works_[4]->setText(Amount(average));
    works_[5]->setText(Amount(r.completedWorksAverage));
    x1Shown_->setText(Amount(w ? w->X1 : 0));
    x1Chart_->SetCurrentValue(average / kOku);
}

void ReviewNavigationWindow::ShowZ() {
    const WorkTypeScore* w = navigation_->SelectedScore();
    const bool average = navigation_->Options().shokuin == 1;
    zWorkType_->setText(w ? QStringLiteral("工種  ") + QString::fromStdString(w->workType) : QString());
    for (std::size_t g = 0; g < 3; ++g) {
        const double base = w ? w->staff1[g] : 0;
        const double previous = w ? w->staff2[g] : 0;
        staff_[g]->SetText(Amount(base));
        staffPrevious_[g]->setText(Amount(previous));
        // Under the two-period option the shown count is the mean of base and previous, so 3 and 4
        // show 3.5; otherwise the base count shows.
        staffShown_[g]->setText(QString::number(average ? (base + previous) / 2 : base));
    }
    zValue_->setText(Amount(w ? w->zValue : 0));
    zShown_->setText(Amount(w ? w->Z : 0));
    zChart_->SetCurrentValue(w ? w->zValue : 0);
}

void ReviewNavigationWindow::ShowX2() {
    const X2Figures& x = navigation_->Result().x2;
    const CompanyInfoRow& c = navigation_->Company();
    auto set = [this](int column, int row, const QString& text) {
        x2Figures_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)]->setText(text);
    };
    set(0, 0, Amount(x.equityPoints));
    set(0, 1, Amount(x.equityRatio));
    set(0, 2, Amount(x.equity));
    // The base and previous equity come from the navigation, while the row above shows x.equity,
    // the value used in the review.
    equityBox_->SetText(Amount(navigation_->EquityBase()));
    set(0, 4, Amount(navigation_->EquityPrevious()));
    set(1, 0, Amount(x.staffPoints));
    set(1, 1, Amount(x.staffRatio));
    set(1, 2, QString::number(x.staff));
    staffCountBox_->SetText(Amount(c.建設業に従事する職員の数A));
    set(1, 4, Amount(c.建設業に従事する職員の数B));
    x2Shown_->setText(Amount(x.X2));
    x2Chart_->SetCurrent(x.equityRatio, x.staffRatio, x.X2);
}

// Rebuilds the radar page from the result and points the canvas at yPage_, which must stay alive
// while the canvas shows it.
void ReviewNavigationWindow::ShowY() {
    yPage_ = reports::BuildIndicatorRadar(navigation_->Result());
    yChart_->SetPage(&yPage_);
}

// ShowY runs first, so every score refresh also redraws the Y radar. X1, Z and P come from the
// selected work type and are 0 when none is selected.
void ReviewNavigationWindow::ShowScores() {
    ShowY();
    const ReviewResult& r = navigation_->Result();
    const WorkTypeScore* w = navigation_->SelectedScore();
    const std::array<double, ScoreCount> values = {w ? w->X1 : 0, r.x2.X2, r.y.Y,
                                                   w ? w->Z : 0,  r.w.W,   w ? w->P : 0};
    for (std::size_t s = 0; s < values.size(); ++s)
        scores_[s]->setText(Amount(values[s]));
}

// Disables the control for kRestMs; the timer uses the control as its context, so the call is
// dropped if the control is destroyed first.
void ReviewNavigationWindow::Rest(QWidget* control) {
    control->setEnabled(false);
    QTimer::singleShot(kRestMs, control, [control] { control->setEnabled(true); });
}

// Every refusal beeps; a message is emitted only for a non-empty reason.
void ReviewNavigationWindow::Refuse(const QString& reason) {
    QApplication::beep();
    if (!reason.isEmpty())
        emit Message(reason);
}

void ReviewNavigationWindow::ChangeWorks(double change) {
    // The core keeps the base amount within its range and posts the change to the statements.
    navigation_->StepWorks(change);
    Rest(worksBase_);
    ShowAll();
}

void ReviewNavigationWindow::StepStaff(Grade g, int direction) {
    const WorkTypeScore* w = navigation_->SelectedScore();
    if (!w)
        return;
    // A count of 9999 stepped up gives 10000, which is refused before anything changes.
    const int next = w->staff1[static_cast<std::size_t>(g)] + direction;
    if (next < 0 || next > kStaffLimit) {
        Refuse(U(kStaffOutside));
        return;
    }
    // The grade is passed one-based, so 1級 is 1.
    navigation_->SetStaff(static_cast<int>(g) + 1, static_cast<std::int16_t>(next));
    Rest(staff_[static_cast<std::size_t>(g)]);
    ShowZ();
    ShowScores();
}

void ReviewNavigationWindow::ChangeEquity(double change) {
    // Tested before the step, because the step moves the base: with a base of 300 and a change of
    // -500 the step is accepted, and the zero-limit message is given as well.
    const bool raisedToZero = navigation_->EquityBase() + change < 0;
    // A false return is reported as the upper limit, and nothing is redrawn.
    if (!navigation_->StepEquity(change)) {
        Refuse(U(kEquityAboveLimit));
        return;
    }
    if (raisedToZero)
        Refuse(U(kEquityAtZero));
    Rest(equityBox_);
    ShowX2();
    ShowScores();
}

void ReviewNavigationWindow::StepStaffCount(int direction) {
    // A false return means the count would leave 0..9,999, and nothing is redrawn.
    if (!navigation_->StepStaffCount(direction)) {
        Refuse(U(kStaffOutside));
        return;
    }
    Rest(staffCountBox_);
    ShowX2();
    ShowScores();
}

void ReviewNavigationWindow::PickAverage(double valueOku) {
    // Without a selected work type, a chart pick does nothing.
    if (!navigation_->SelectedScore())
        return;
    // The target is taken as the amount box shows it: whole thousands of yen.
    navigation_->TargetAverage(ReadBack(valueOku * kOku, kAmountMask));
    ShowAll();
}

// The chart column decides whether the equity or the staff points are targeted.
void ReviewNavigationWindow::PickX2Target(int column, double points) {
    const TargetRequirement t = column == EquityStaffChart::Equity ? navigation_->TargetEquityPoints(points)
                                                                   : navigation_->TargetStaffPoints(points);
    // Points no bracket but the last one gives change nothing.
    if (!t.found)
        return;
    ShowX2();
    ShowScores();
}

bool ReviewNavigationWindow::HasUnreflectedChanges() const {
    // Reflect is applied to a copy of the original record, so the check itself stores nothing.
    PeriodRecord probe = navigation_->Original();
    return navigation_->Reflect(probe).changed();
}

void ReviewNavigationWindow::closeEvent(QCloseEvent* event) {
    // With unreflected changes the window asks closeGuard_, and a false answer cancels the close
    // without emitting Closing. With no guard set the window closes directly, and Closing passes
    // on the current step choices.
    if (closeGuard_ && HasUnreflectedChanges() && !closeGuard_()) {
        event->ignore();
        return;
    }
    emit Closing(Steps());
    QWidget::closeEvent(event);
}

}  // namespace dorvo::ui
