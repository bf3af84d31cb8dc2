/*
 * Builds the tax navigation window: ten tab pages of editable sheets, plus a comparison sheet and
 * a hints sheet beside them. The constructor builds each page, and each build stores its model in
 * sheets_. It then fills the entry cells from start_.sheet through ShowStart and runs Recompute
 * once. Only after that does it connect cell edits, the retained-earnings switch and the Tokyo
 * choice to handlers that set entered_ and recompute. Recompute reads every page back through
 * Worksheet, passes it to NavigateTax, and writes totals, result lines, loss figures and
 * comparison rows back into the models. closeEvent asks the close guard only once entered_ is set.
 */
#include "ui/windows/TaxNavigationWindow.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "ui/sheets/TaxSheetPage.h"
#include "ui/sheets/TaxTexts.h"

namespace dorvo::ui {

namespace {

using W = TaxNavigationWindow;

// Every row of every sheet in this window gets this one height, converted from twips once at
// static initialisation.
const int kRowHeight = TwipsToPixels(275);
// Used as a zero-based index into the CompareTax lines, so it formats model row 8, below the
// heading row.
constexpr int kRateLine = 7;  // 課税の実効税率 among the comparison lines

// The order must follow the Page enum, because the constructor adds tab p and page p in the same
// loop; the array is sized PageCount, so an extra caption does not compile.
constexpr const char* kPageCaptions[W::PageCount] = {
    "加算項目",       "減算項目",     "法人税額",       "法人税控除", "道府県民税額",
    "道府県民税控除", "市町村民税額", "市町村民税控除", "欠損金控除", "災害等損金"};

// Row heights are taken from model->rowCount() at this moment, so every model is created with its
// final row count before its view is made.
SheetView* NewView(const char* name, SheetModel* model, const std::vector<int>& widths, int frozenRows,
                   QWidget* parent) {
    auto* v = new SheetView(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    SheetLayout l;
    l.columnWidths = widths;
    l.rowHeights.assign(static_cast<std::size_t>(model->rowCount()), kRowHeight);
    l.frozenRows = frozenRows;
    v->SetSheet(model, l);
    return v;
}

// Writes each heading into row 0 as a caption cell; columns past heads.size() are left as they
// are.
void Heads(SheetModel* m, const QStringList& heads) {
    for (int c = 0; c < heads.size(); ++c) {
        m->SetCell(0, c, CaptionCell());
        m->SetValue(0, c, heads[c]);
    }
}

// The total row of a table: "合　計" over the number and text columns.
void TotalRow(SheetModel* m, int row, const QString& caption) {
    m->SetCell(row, 0, CaptionCell());
    // With three columns the caption spans columns 0 and 1 (No. and text), leaving the last for
    // the figure; with two columns there is no span. AmountCell(true) is the same cell kind that
    // BuildLines gives to rows that are not typed.
    if (m->columnCount() > 2)
        m->AddSpan({row, 0, 1, m->columnCount() - 1});
    m->SetValue(row, 0, caption);
    m->SetCell(row, m->columnCount() - 1, AmountCell(true));
}

}  // namespace

TaxNavigationWindow::TaxNavigationWindow(const TaxNavigationStart& start,
                                         const std::vector<TaxChecklistItem>& hints, QWidget* parent)
    : QWidget(parent), start_(start), tabs_(new QTabBar(this)), pages_(new QStackedWidget(this)) {
    setObjectName(QStringLiteral("taxNavigation"));
    setWindowTitle(QStringLiteral("税務ナビ"));
    tabs_->setExpanding(false);
    // Toggling this locks or unlocks the typed 留保金額 cell on the Corporation page (see the handler
    // below).
    retainedOn_ = new QCheckBox(QStringLiteral("同族会社の留保金課税を計算する"), this);
    auto* choice = new QWidget(this);
    auto* choiceLayout = new QHBoxLayout(choice);
    choiceLayout->setContentsMargins(0, 0, 0, 0);
    tokyo_ = new QRadioButton(QStringLiteral("都民税（東京都）"), choice);
    separate_ = new QRadioButton(QStringLiteral("道府県民税・市町村民税"), choice);
    // The button group makes the two radios exclusive, so checking one unchecks the other.
    auto* group = new QButtonGroup(choice);
    for (QRadioButton* b : {tokyo_, separate_}) {
        group->addButton(b);
        choiceLayout->addWidget(b);
    }
    choiceLayout->addStretch();
    const QStringList none;
    // Each Build call stores its model in sheets_[page], so this array's order must match Page.
    // Corporation types only rows Retained and Undisclosed (2 and 4) and shows the switch above
    // them. Prefectural types only InterestLevy and shows the Tokyo choice. The two loss tables
    // get their figure labels below.
    QWidget* pages[PageCount] = {
        BuildTable(Additions, TaxAdditionChoices()),
        BuildTable(Deductions, TaxDeductionChoices()),
        BuildLines(
            Corporation,
            {QStringLiteral("法人税額（税額控除前）"), QStringLiteral("課税所得"), QStringLiteral("留保金額"),
             QStringLiteral("留保金税額"), QStringLiteral("使途不明金"),
             QStringLiteral("使途不明金重課額（×40％）"), QStringLiteral("住民税の課税標準となる法人税額")},
            {Retained, Undisclosed}, retainedOn_),
        BuildTable(CorporationCredits, none),
        BuildLines(Prefectural,
                   {QStringLiteral("法人税割"), QStringLiteral("均等割"), QStringLiteral("法人事業税"),
                    QStringLiteral("利子割"), QStringLiteral("地方税計（税額控除前）")},
                   {InterestLevy}, choice),
        BuildTable(PrefecturalCredits, none),
        BuildLines(Municipal, {QStringLiteral("法人税割"), QStringLiteral("均等割")}, {}, nullptr),
        BuildTable(MunicipalCredits, none),
        BuildTable(LossesCarried, none, BuildLossFigures(LossesCarried)),
        BuildTable(DisasterLosses, none, BuildLossFigures(DisasterLosses))};
    for (int p = 0; p < PageCount; ++p) {
        tabs_->addTab(QString::fromUtf8(kPageCaptions[p]));
        pages_->addWidget(pages[p]);
    }
    // Tab index and stack index agree because both were added together in the loop above.
    connect(tabs_, &QTabBar::currentChanged, pages_, &QStackedWidget::setCurrentIndex);
    auto* right = new QVBoxLayout;
    right->addWidget(BuildComparison());
    right->addWidget(BuildHints(hints), 1);
    auto* close = new QPushButton(QStringLiteral("閉じる"), this);
    close->setObjectName(QStringLiteral("close"));
    connect(close, &QPushButton::clicked, this, &TaxNavigationWindow::CloseWindow);
    right->addWidget(close, 0, Qt::AlignRight);
    auto* pane = new QFrame(this);
    pane->setFrameStyle(QFrame::StyledPanel | QFrame::Raised);
    auto* below = new QHBoxLayout(pane);
    below->addWidget(pages_);
    below->addLayout(right);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->addWidget(tabs_);
    layout->addWidget(pane, 1);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // With this context, Escape works while focus is anywhere inside this window, not only on the
    // window itself.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &TaxNavigationWindow::CloseWindow);
    // Both calls run before the connections below, so loading the start values and the first
    // results neither marks entered_ nor triggers another Recompute.
    ShowStart();
    Recompute();
    for (SheetModel* m : sheets_) {
        // Any edit on any page recomputes the whole worksheet and marks the window as having
        // entries.
        connect(m, &SheetModel::CellChanged, this, [this] {
            entered_ = true;
            Recompute();
        });
    }
    connect(retainedOn_, &QCheckBox::toggled, this, [this](bool on) {
        entered_ = true;
        // An unchecked switch locks row Retained, column 1, the same rule ShowStart applies at
        // open.
        Sheet(Corporation)->SetLocked(Retained, 1, !on);
        Recompute();
    });
    // Only tokyo_ is connected: in the exclusive group, checking separate_ unchecks tokyo_, which
    // fires this handler too.
    connect(tokyo_, &QRadioButton::toggled, this, [this] {
        entered_ = true;
        Recompute();
    });
}

QWidget* TaxNavigationWindow::BuildTable(Page page, const QStringList& choices, QWidget* below) {
    // Rows are the heading, kNavigationRows entry rows and the total; with 25 entry rows that is
    // 27 rows, the total sitting at row 26.
    auto* m = new SheetModel(kTotalRow + 1, 3, this);
    Heads(m, {QStringLiteral("No."), choices.isEmpty() ? QStringLiteral("摘　要") : QStringLiteral("項　目"),
              QStringLiteral("金　額")});
    for (int r = 1; r < kTotalRow; ++r) {
        m->SetCell(r, 0, CaptionCell());
        m->SetValue(r, 0, r);
        // With choices, the text column is an open list offering them; without, it is a default
        // cell.
        m->SetCell(r, 1, choices.isEmpty() ? SheetCell() : OpenListCell(choices));
        m->SetCell(r, 2, AmountCell());
    }
    TotalRow(m, kTotalRow, QStringLiteral("合　計"));
    // Registered here so that Sheet(page), ShowStart and Recompute can reach the table.
    sheets_[static_cast<std::size_t>(page)] = m;
    auto* box = new QWidget(pages_);
    auto* layout = new QVBoxLayout(box);
    SheetView* v = NewView("navigationTable", m, {36, 330, 100}, 1, box);
    // The view is at least eight rows tall, grows no further than the whole sheet, and keeps the
    // width of its columns.
    v->setMinimumHeight(kRowHeight * 8);
    v->setMaximumHeight(v->FullHeight());
    v->setFixedWidth(v->sizeHint().width());
    layout->addWidget(v);
    // For the two loss pages, this is the box of loss figures from BuildLossFigures.
    if (below)
        layout->addWidget(below);
    layout->addStretch();
    return box;
}

QWidget* TaxNavigationWindow::BuildLossFigures(Page page) {
    auto* box = new QWidget(pages_);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 4, 0, 0);
    // Slot 0 belongs to LossesCarried and slot 1 to any other page, in practice DisasterLosses.
    auto& figures = lossFigures_[page == LossesCarried ? 0 : 1];
    const char* captions[LossLineCount] = {tax::kLossesUsed, tax::kLossesCarriedOver};
    for (int line = 0; line < LossLineCount; ++line) {
        grid->addWidget(new QLabel(QString::fromUtf8(captions[line]), box), line, 0);
        QLabel* figure = TaxFigureLabel(box);
        grid->addWidget(figure, line, 1);
        figures[static_cast<std::size_t>(line)] = figure;
    }
    // The empty third column takes the spare width, keeping captions and figures at the left.
    grid->setColumnStretch(2, 1);
    return box;
}

QString TaxNavigationWindow::LossText(Page page, LossLine line) const {
    // Any page other than LossesCarried reads the disaster-loss figures.
    return lossFigures_[page == LossesCarried ? 0 : 1][static_cast<std::size_t>(line)]->text();
}

QWidget* TaxNavigationWindow::BuildLines(Page page, const QStringList& captions,
                                         const std::vector<int>& typed, QWidget* above) {
    // One row per caption, with no heading; row numbers therefore match the CorporationLine and
    // PrefecturalLine values, e.g. 留保金額 is row 2, Retained.
    auto* m = new SheetModel(static_cast<int>(captions.size()), 2, this);
    for (int r = 0; r < captions.size(); ++r) {
        m->SetCell(r, 0, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
        m->SetValue(r, 0, captions[r]);
        // Rows listed in `typed` get an entry cell; all others get the computed kind used for
        // totals, filled by Recompute.
        const bool entry = std::find(typed.begin(), typed.end(), r) != typed.end();
        m->SetCell(r, 1, AmountCell(!entry));
    }
    sheets_[static_cast<std::size_t>(page)] = m;
    auto* box = new QWidget(pages_);
    auto* layout = new QVBoxLayout(box);
    if (above)
        layout->addWidget(above);
    SheetView* v = NewView("navigationLines", m, {300, 100}, 0, box);
    v->FixToDesign();
    layout->addWidget(v);
    layout->addStretch();
    return box;
}

QWidget* TaxNavigationWindow::BuildComparison() {
    const TaxNavigationResult none;
    // A default result is passed only to learn the number and captions of the comparison lines;
    // their values come from Recompute.
    const auto lines = CompareTax(start_.current, none);
    comparison_ = new SheetModel(static_cast<int>(lines.size()) + 1, 4, this);
    Heads(comparison_, {QStringLiteral("項　目"), QStringLiteral("現　在"), QStringLiteral("ナビ後"),
                        QStringLiteral("差　額")});
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        comparison_->SetCell(i + 1, 0, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
        comparison_->SetValue(i + 1, 0, QString::fromStdString(lines[static_cast<std::size_t>(i)].item));
        SheetCell figure = AmountCell(true);
        // The three figure columns of a line share one format; only the rate line shows two
        // decimals.
        figure.decimals = i == kRateLine ? 2 : 0;
        for (int c = 1; c < 4; ++c)
            comparison_->SetCell(i + 1, c, figure);
    }
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("税額の比較"), box));
    SheetView* v = NewView("navigationComparison", comparison_, {170, 90, 90, 90}, 1, box);
    v->FixToDesign();
    layout->addWidget(v);
    return box;
}

QWidget* TaxNavigationWindow::BuildHints(const std::vector<TaxChecklistItem>& hints) {
    // Same shape as a table: heading, kNavigationRows rows, total. Hints past kNavigationRows are
    // dropped and left out of the total.
    hints_ = new SheetModel(kTotalRow + 1, 2, this);
    Heads(hints_, {QStringLiteral("項　目"), QStringLiteral("計上費用")});
    double total = 0;
    for (int r = 1; r < kTotalRow; ++r) {
        hints_->SetCell(r, 0, LabelCell());
        hints_->SetCell(r, 1, AmountCell(true));
        // Rows without a hint keep their formatting but stay blank. For example, hint amounts 100
        // and 50 fill rows 1 and 2 and make a total of 150.
        if (r - 1 < static_cast<int>(hints.size())) {
            const TaxChecklistItem& hint = hints[static_cast<std::size_t>(r - 1)];
            hints_->SetValue(r, 0, QString::fromStdString(hint.item));
            hints_->SetValue(r, 1, hint.amount);
            total += hint.amount;
        }
    }
    TotalRow(hints_, kTotalRow, QStringLiteral("  合  計"));
    // TotalRow makes column 0 a caption cell; here it is overridden with a label cell, and the sum
    // is written beside it.
    hints_->SetCell(kTotalRow, 0, LabelCell());
    hints_->SetValue(kTotalRow, 1, total);
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(QStringLiteral("税務の勘どころ"), box));
    SheetView* v = NewView("navigationHints", hints_, {350, 90}, 1, box);
    v->setFixedWidth(v->sizeHint().width());
    layout->addWidget(v, 1);
    return box;
}

void TaxNavigationWindow::ShowStart() {
    const TaxNavigationSheet& s = start_.sheet;
    // Writes at most kNavigationRows rows, from row 1. A zero amount is stored as an empty
    // QVariant, so the cell shows blank; rows past the vector keep their built state.
    const auto items = [this](Page page, const std::vector<TaxItem>& rows) {
        for (int i = 0; i < static_cast<int>(rows.size()) && i < kNavigationRows; ++i) {
            const TaxItem& item = rows[static_cast<std::size_t>(i)];
            Sheet(page)->SetValue(i + 1, 1, QString::fromStdString(item.label));
            Sheet(page)->SetValue(i + 1, 2, item.amount == 0 ? QVariant() : QVariant(item.amount));
        }
    };
    const auto amounts = [this](Page page, const std::vector<double>& rows) {
        for (int i = 0; i < static_cast<int>(rows.size()) && i < kNavigationRows; ++i) {
            const double amount = rows[static_cast<std::size_t>(i)];
            Sheet(page)->SetValue(i + 1, 2, amount == 0 ? QVariant() : QVariant(amount));
        }
    };
    items(Additions, s.additions);
    // The first addition is the non-deductible entertainment expense the computation gives.
    Sheet(Additions)->SetLocked(1, 1, true);
    // Both columns of row 1 are locked, so neither its text nor its amount can be typed.
    Sheet(Additions)->SetLocked(1, 2, true);
    items(Deductions, s.deductions);
    amounts(CorporationCredits, s.creditsCorporation);
    amounts(PrefecturalCredits, s.creditsPrefectural);
    amounts(MunicipalCredits, s.creditsMunicipal);
    amounts(LossesCarried, s.lossesCarried);
    amounts(DisasterLosses, s.disasterLosses);
    Sheet(Corporation)->SetValue(Retained, 1, s.retained);
    // The lock follows the stored switch directly, because the toggled handler is not connected
    // yet.
    Sheet(Corporation)->SetLocked(Retained, 1, !s.retainedOn);
    Sheet(Corporation)->SetValue(Undisclosed, 1, s.undisclosed);
    Sheet(Prefectural)->SetValue(InterestLevy, 1, s.interestLevy);
    retainedOn_->setChecked(s.retainedOn);
    (s.tokyo ? tokyo_ : separate_)->setChecked(true);
}

std::vector<TaxItem> TaxNavigationWindow::Items(Page page) const {
    std::vector<TaxItem> rows;
    // Always returns kNavigationRows items, blank rows included, whatever length the start vector
    // had.
    for (int r = 1; r < kTotalRow; ++r)
        rows.push_back({Sheet(page)->Value(r, 1).toString().toStdString(), Sheet(page)->Number(r, 2)});
    return rows;
}

std::vector<double> TaxNavigationWindow::Amounts(Page page) const {
    std::vector<double> rows;
    for (int r = 1; r < kTotalRow; ++r)
        rows.push_back(Sheet(page)->Number(r, 2));
    return rows;
}

TaxNavigationSheet TaxNavigationWindow::Worksheet() const {
    // Starts from the start sheet, so any field not shown keeps its start value; every field shown
    // is then overwritten from the models and controls.
    TaxNavigationSheet s = start_.sheet;
    s.additions = Items(Additions);
    s.deductions = Items(Deductions);
    s.lossesCarried = Amounts(LossesCarried);
    s.disasterLosses = Amounts(DisasterLosses);
    s.creditsCorporation = Amounts(CorporationCredits);
    s.creditsPrefectural = Amounts(PrefecturalCredits);
    s.creditsMunicipal = Amounts(MunicipalCredits);
    s.retainedOn = retainedOn_->isChecked();
    s.retained = Sheet(Corporation)->Number(Retained, 1);
    s.undisclosed = Sheet(Corporation)->Number(Undisclosed, 1);
    s.interestLevy = Sheet(Prefectural)->Number(InterestLevy, 1);
    s.tokyo = tokyo_->isChecked();
    return s;
}

void TaxNavigationWindow::Recompute() {
    // Kept in result_ for Result(); totals come from the navigation result rather than being
    // summed here.
    result_ = NavigateTax(Worksheet());
    const TaxNavigationResult& r = result_;
    const std::pair<Page, double> totals[] = {
        {Additions, r.additions},
        {Deductions, r.deductions},
        {CorporationCredits, r.creditsCorporation},
        {PrefecturalCredits, r.creditsPrefectural},
        {MunicipalCredits, r.creditsMunicipal},
        {LossesCarried, r.lossesCarried},
        {DisasterLosses, r.disasterLosses},
    };
    for (const auto& [page, total] : totals)
        Sheet(page)->SetValue(kTotalRow, 2, total);
    const struct {
        Page page;
        int line;
        double value;
    } lines[] = {
        {Corporation, CorporationBefore, r.corporationBefore},
        {Corporation, Taxable, r.taxable},
        {Corporation, RetainedTax, r.retainedTax},
        {Corporation, UndisclosedTax, r.undisclosedTax},
        {Corporation, ForInhabitant, r.corporationForInhabitant},
        {Prefectural, PrefecturalLevy, r.prefectural},
        {Prefectural, PrefecturalPerCapita, 0},
        {Prefectural, Enterprise, r.enterprise},
        {Prefectural, LocalBefore, r.localBefore},
        {Municipal, 0, r.municipal},
        {Municipal, 1, 0},
    };
    // Only computed rows are written here; the typed rows Retained, Undisclosed and InterestLevy
    // are left as entered.
    for (const auto& l : lines)
        Sheet(l.page)->SetValue(l.line, 1, l.value);
    // Both loss pages show the same two figures, the losses used and carried over.
    for (auto& figures : lossFigures_) {
        figures[LossesUsed]->setText(TaxAmountText(r.lossesUsed));
        figures[LossesCarriedOver]->setText(TaxAmountText(r.lossesCarriedOver));
    }
    const auto rows = CompareTax(start_.current, r);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const TaxComparisonRow& row = rows[static_cast<std::size_t>(i)];
        // Comparison line i goes to model row i + 1, below the heading, matching the rows built in
        // BuildComparison.
        comparison_->SetValue(i + 1, 1, row.current);
        comparison_->SetValue(i + 1, 2, row.navigated);
        comparison_->SetValue(i + 1, 3, row.difference);
    }
}

void TaxNavigationWindow::CloseWindow() {
    // Inside an MDI frame the sub-window is closed, so the frame's window goes rather than only
    // this widget.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->close();
    else
        close();
}

void TaxNavigationWindow::closeEvent(QCloseEvent* event) {
    // The guard is asked only when there are entries and a guard is set; without a guard the
    // window closes.
    if (entered_ && closeGuard_ && !closeGuard_()) {
        event->ignore();
        return;
    }
    // Cleared on accept, so the window shows no entries after it has closed.
    entered_ = false;
    event->accept();
}

}  // namespace dorvo::ui
