/*
 * Builds the result tab from an options bar, a hidden notice for provisional tables and a stack of
 * three pages, and refills its sheet models whenever a result arrives. Each grid is a SheetModel
 * made by MakeGrid, with caption row 0 and read-only cells below, shown through a SheetView that
 * AddGrid sizes. ShowResult fills the details and proposal grids from one ReviewResult.
 * ShowCurrentResult fills the 現行基準 grids, which CurrentPage builds on first use, so every path
 * into those grids goes through CurrentPage. Chart, mitigation, workbook and print clicks are only
 * re-emitted as the class's signals.
 */
#include "ui/sheets/ReviewResultPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "scoring/BusinessCondition.h"
#include "scoring/ProposalGrid.h"
#include "scoring/ProvisionalTables.h"
#include "scoring/ResultMarks.h"
#include "scoring/ScoringTexts.h"
#include "scoring/current/CurrentW.h"
#include "scoring/current/CurrentY.h"
#include "ui/sheets/ReviewOptionsFrame.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

namespace dorvo::ui {

namespace {

// Both work-type grids have this many data rows, and they are filled only up to here. Work types
// past the 34th are not shown, and rows past the result's count are blanked.
constexpr int kMaxWorkTypeRows = 34;
// Every row of every grid on this tab gets this height, applied in AddGrid.
const int kRowHeight = TwipsToPixels(330);

// A result figure: read only, on white, `decimals` shown.
SheetCell ResultCell(int decimals, bool grouping) {
    SheetCell c;
    c.kind = CellKind::Number;
    c.decimals = decimals;
    c.grouping = grouping;
    c.locked = true;
    c.back = kEditableBack;
    return c;
}

// Makes a model with one caption row above `rows` data rows and one column per heading. Row 0
// holds the headings, column 0 of each data row is a left-aligned caption for the labels, and the
// other cells start as empty, right-aligned, read-only text. For example, MakeGrid(3, four
// headings) gives a 4 by 4 model whose rows 1 to 3 are written later by the Show methods.
SheetModel* MakeGrid(int rows, const QStringList& heads, QObject* parent) {
    auto* m = new SheetModel(rows + 1, static_cast<int>(heads.size()), parent);
    for (int c = 0; c < heads.size(); ++c) {
        m->SetCell(0, c, CaptionCell());
        m->SetValue(0, c, heads[c]);
    }
    // The text cell is derived from the result cell so it keeps that cell's lock and background;
    // only its kind and alignment change.
    SheetCell text = ResultCell(0, false);
    text.kind = CellKind::Text;
    text.alignment = Qt::AlignVCenter | Qt::AlignRight;
    for (int r = 1; r <= rows; ++r) {
        m->SetCell(r, 0, CaptionCell(Qt::AlignVCenter | Qt::AlignLeft));
        for (int c = 1; c < heads.size(); ++c)
            m->SetCell(r, c, text);
    }
    return m;
}

// Replaces the cell's format before setting the value, so one cell can be shown with 0, 2 or 3
// decimals depending on the call. Callers that pass 0 and then overwrite the value use Put only to
// set the format.
void Put(SheetModel* m, int row, int column, double value, int decimals, bool grouping = false) {
    m->SetCell(row, column, ResultCell(decimals, grouping));
    m->SetValue(row, column, value);
}

// P, X1 and Z are shown whole; 0 shows as an empty cell.
void PutWhole(SheetModel* m, int row, int column, double value) {
    m->SetCell(row, column, ResultCell(0, false));
    m->SetValue(row, column, value == 0 ? QVariant() : QVariant(value));
}

// Converts the UTF-8 character tables used for captions and indicator names.
QString Q(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

// The order in which pages are added to the stack sets the numbers used by ShowPage and the page
// buttons: 0 details, 1 proposal, 2 an empty holder that CurrentPage fills later.
ReviewResultPage::ReviewResultPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reviewResult"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildOptions());
    provisional_ = new QLabel(this);
    provisional_->setObjectName(QStringLiteral("provisionalNotice"));
    provisional_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    // Stays hidden until ShowResult receives a non-empty list of provisional tables.
    provisional_->hide();
    layout->addWidget(provisional_);
    pages_ = new QStackedWidget(this);
    pages_->addWidget(BuildDetails());
    pages_->addWidget(BuildProposal());
    currentPlace_ = new QWidget(this);
    // The holder gets its layout now, so CurrentPage can add the built page to it without creating
    // one.
    currentPlace_->setLayout(new QVBoxLayout);
    currentPlace_->layout()->setContentsMargins(0, 0, 0, 0);
    pages_->addWidget(currentPlace_);
    layout->addWidget(pages_, 1);
}

QWidget* ReviewResultPage::BuildOptions() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    options_ = new ReviewOptionsFrame(bar);
    // Signal-to-signal connection: the frame's chosen options pass unchanged to whoever listens to
    // this page.
    connect(options_, &ReviewOptionsFrame::OptionsChanged, this, &ReviewResultPage::OptionsChanged);
    row->addWidget(options_);
    auto* pageButtons = new QVBoxLayout;
    for (const auto& [text, name, page] : {std::tuple{QStringLiteral("詳細"), "detailsPage", 0},
                                           std::tuple{QStringLiteral("サマリー"), "summaryPage", 1},
                                           std::tuple{QStringLiteral("現行基準"), "currentPage", 2}}) {
        auto* b = new QPushButton(text, bar);
        b->setObjectName(QString::fromLatin1(name));
        // The page number is copied through an init-capture, because structured bindings could not
        // be captured directly by a lambda before C++20.
        connect(b, &QPushButton::clicked, this, [this, p = page] { ShowPage(p); });
        pageButtons->addWidget(b);
    }
    row->addLayout(pageButtons);
    // Each chart button opens the chart its caption names; the last previews the mitigation list.
    struct Graph {
        const char* name;
        const char* caption;
        int mode;
    };
    // The button order differs from the mode numbers: 4要素 sends 2, 12指標 sends 1 and the
    // contribution chart sends 3.
    static const Graph kGraphs[] = {
        {"graph4", "4要素", 2}, {"graph12", "12指標", 1}, {"graph12Contribution", "12指標(寄与度)", 3}};
    auto* graphs = new QVBoxLayout;
    for (const Graph& g : kGraphs) {
        auto* b = new QPushButton(Q(g.caption), bar);
        b->setObjectName(QString::fromLatin1(g.name));
        connect(b, &QPushButton::clicked, this, [this, mode = g.mode] { emit GraphRequested(mode); });
        graphs->addWidget(b);
    }
    auto* mitigation = new QPushButton(QStringLiteral("激変緩和措置"), bar);
    mitigation->setObjectName(QStringLiteral("mitigationPreview"));
    // The button's clicked(bool) argument is dropped when it is connected to the argument-less
    // signal.
    connect(mitigation, &QPushButton::clicked, this, &ReviewResultPage::MitigationPreviewRequested);
    graphs->addWidget(mitigation);
    row->addLayout(graphs);
    row->addStretch();
    return bar;
}

// Each view takes its column widths from the caller and one kRowHeight per model row, with the
// caption row frozen. The view belongs to the page, while the model stays owned by this widget.
SheetView* ReviewResultPage::AddGrid(SheetModel* model, const std::vector<int>& widths, QWidget* parent) {
    auto* view = new SheetView(parent);
    SheetLayout layout;
    layout.columnWidths = widths;
    layout.rowHeights.assign(static_cast<std::size_t>(model->rowCount()), kRowHeight);
    layout.frozenRows = 1;
    view->SetSheet(model, layout);
    return view;
}

QWidget* ReviewResultPage::BuildDetails() {
    auto* page = new QWidget(this);
    auto* columns = new QHBoxLayout(page);
    columns->setContentsMargins(0, 0, 0, 0);
    workTypes_ = MakeGrid(
        kMaxWorkTypeRows,
        {QStringLiteral("業種"), QStringLiteral("総合評点P"), QStringLiteral("X1"), QStringLiteral("Z")},
        this);
    columns->addWidget(AddGrid(workTypes_, {130, 75, 55, 55}, page), 3);
    auto* middle = new QVBoxLayout;
    // Three data rows: equity, staff and the X2 total that ShowX2 writes.
    x2_ = MakeGrid(
        3, {QStringLiteral("X2"), QStringLiteral("数値"), QStringLiteral("比率"), QStringLiteral("点数")},
        this);
    auto* x2View = AddGrid(x2_, {130, 85, 65, 45}, page);
    // The X2 and W views are fixed at their full height so the middle column shows every row
    // without scrolling; the stretch below takes the spare space.
    x2View->setFixedHeight(x2View->FullHeight());
    middle->addWidget(x2View);
    // Five data rows, one for each entry ShowW writes (W1 to W4 and 評点（Ｗ）).
    w_ = MakeGrid(5, {QStringLiteral("W"), QStringLiteral("数値"), QStringLiteral("点数")}, this);
    auto* wView = AddGrid(w_, {175, 85, 65}, page);
    wView->setFixedHeight(wView->FullHeight());
    middle->addWidget(wView);
    middle->addStretch();
    columns->addLayout(middle, 3);
    // Rows hold the indicators, then the groups, then one row for Y, in the order ShowY fills
    // them.
    y_ = MakeGrid(static_cast<int>(kIndicators.size() + kGroupNames.size()) + 1,
                  {QStringLiteral("Y（経営状況）"), QStringLiteral("数値")}, this);
    columns->addWidget(AddGrid(y_, {210, 75}, page), 3);
    return page;
}

QWidget* ReviewResultPage::BuildProposal() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(QStringLiteral("経審のご提案"), page);
    title->setStyleSheet(QStringLiteral("font-size: 14pt; font-weight: bold;"));
    layout->addWidget(title);
    proposal_ = MakeGrid(7,
                         {QStringLiteral("評点"), QStringLiteral("点数"), QStringLiteral("ウェイト"),
                          QStringLiteral("総合評点への寄与")},
                         this);
    // Row 1's cells from column 1 are merged over three columns and centred, so one text spans the
    // score columns.
    proposal_->AddSpan({1, 1, 1, 3});
    // The cell is copied, changed and set back because SetCell replaces the whole format.
    SheetCell workType = proposal_->Cell(1, 1);
    workType.alignment = Qt::AlignCenter;
    proposal_->SetCell(1, 1, workType);
    auto* view = AddGrid(proposal_, {170, 90, 90, 130}, page);
    view->setFixedHeight(view->FullHeight());
    view->setMaximumWidth(view->DesignedWidth() + 40);
    layout->addWidget(view);
    auto* workbook = new QPushButton(QStringLiteral("エクセル保存"), page);
    workbook->setObjectName(QStringLiteral("ComDExls"));
    connect(workbook, &QPushButton::clicked, this, &ReviewResultPage::WorkbookRequested);
    auto* print = new QPushButton(QStringLiteral("印刷"), page);
    print->setObjectName(QStringLiteral("ComDExlsPrint"));
    connect(print, &QPushButton::clicked, this, &ReviewResultPage::ProposalPrintRequested);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(workbook);
    buttons->addWidget(print);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    return page;
}

// Runs only through CurrentPage, once. It stores each widget it creates in current_, and a
// non-null workTypes is what marks the page as built.
QWidget* ReviewResultPage::BuildCurrent() {
    auto* page = new QWidget(this);
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* head = new QHBoxLayout;
    auto* title = new QLabel(QStringLiteral("現行基準（2023年改正）による試算"), page);
    title->setStyleSheet(QStringLiteral("font-size: 12pt; font-weight: bold;"));
    head->addWidget(title);
    current_.note = new QLabel(page);
    current_.note->setObjectName(QStringLiteral("currentNote"));
    current_.note->setStyleSheet(QStringLiteral("color: red;"));
    head->addWidget(current_.note);
    head->addStretch();
    auto* print = new QPushButton(QStringLiteral("試算表の印刷"), page);
    print->setObjectName(QStringLiteral("currentSummaryPrint"));
    connect(print, &QPushButton::clicked, this, &ReviewResultPage::CurrentSummaryRequested);
    head->addWidget(print);
    layout->addLayout(head);
    auto* columns = new QHBoxLayout;
    current_.workTypes = MakeGrid(kMaxWorkTypeRows,
                                 {QStringLiteral("業種"), QStringLiteral("P（現行）"), QStringLiteral("P（旧基準）"),
                                  QStringLiteral("X1"), QStringLiteral("Z1"), QStringLiteral("Z2"), QStringLiteral("Z")},
                                 this);
    columns->addWidget(AddGrid(current_.workTypes, {110, 62, 70, 45, 45, 45, 45}, page), 4);
    auto* middle = new QVBoxLayout;
    current_.x2 = MakeGrid(3, {QStringLiteral("X2"), QStringLiteral("数値（千円）"), QStringLiteral("点数")}, this);
    auto* x2View = AddGrid(current_.x2, {170, 85, 45}, page);
    x2View->setFixedHeight(x2View->FullHeight());
    middle->addWidget(x2View);
    // One row per current-scheme indicator, plus two rows for the A score and Y, as
    // ShowCurrentResult writes them.
    current_.y = MakeGrid(current::kIndicatorCount + 2,
                         {QStringLiteral("Y（経営状況）"), QStringLiteral("算出値"), QStringLiteral("上下限後")}, this);
    auto* yView = AddGrid(current_.y, {170, 62, 62}, page);
    yView->setFixedHeight(yView->FullHeight());
    middle->addWidget(yView);
    middle->addStretch();
    columns->addLayout(middle, 3);
    // Sized from the item list of empty figures, plus two rows for 素点合計 and 評点（Ｗ）.
    current_.w = MakeGrid(static_cast<int>(current::WItems(current::WFigures{}).size()) + 2,
                         {QStringLiteral("W（社会性等）"), QStringLiteral("点数")}, this);
    columns->addWidget(AddGrid(current_.w, {195, 45}, page), 3);
    layout->addLayout(columns, 1);
    return page;
}

ReviewResultPage::CurrentGrids& ReviewResultPage::CurrentPage() {
    // Only BuildCurrent sets workTypes, so it tells whether the page exists. The built page goes
    // into the holder at stack index 2.
    if (!current_.workTypes)
        currentPlace_->layout()->addWidget(BuildCurrent());
    return current_;
}

void ReviewResultPage::ShowPage(int page) {
    // Page 2 is built before it is shown, so the stack never shows the empty holder. PageChanged
    // is emitted on every call, even when the page is already showing.
    if (page == 2)
        CurrentPage();
    pages_->setCurrentIndex(page);
    emit PageChanged(page);
}

int ReviewResultPage::PageShown() const {
    return pages_->currentIndex();
}

void ReviewResultPage::ShowCurrentResult(const current::CurrentReviewResult* result, const ReviewResult& old,
                                         const QString& why) {
    // Builds the page if needed, since a result can arrive before the user ever opens it.
    CurrentPage();
    current_.note->setText(why);
    // All 34 rows are written, so rows left over from a longer earlier result are cleared; with a
    // null result every row becomes empty.
    for (int row = 1; row <= kMaxWorkTypeRows; ++row) {
        const auto i = static_cast<std::size_t>(row - 1);
        const current::CurrentWorkTypeScore* w =
            result && i < result->workTypes.size() ? &result->workTypes[i] : nullptr;
        current_.workTypes->SetValue(row, 0, w ? QVariant(QString::fromStdString(w->name)) : QVariant());
        double oldP = 0;
        // The old scheme's P is matched by work-type name. If a name occurs twice, the last entry
        // wins; no match or no result leaves 0, which PutWhole shows as empty.
        for (const auto& o : old.workTypes) {
            if (w && o.workType == w->name)
                oldP = o.P;
        }
        PutWhole(current_.workTypes, row, 1, w ? static_cast<double>(w->P) : 0);
        PutWhole(current_.workTypes, row, 2, oldP);
        PutWhole(current_.workTypes, row, 3, w ? static_cast<double>(w->X1) : 0);
        PutWhole(current_.workTypes, row, 4, w ? static_cast<double>(w->Z1) : 0);
        PutWhole(current_.workTypes, row, 5, w ? static_cast<double>(w->Z2) : 0);
        PutWhole(current_.workTypes, row, 6, w ? static_cast<double>(w->Z) : 0);
    }
    // Reads one integer field of the result through a member pointer, giving an empty value when
    // there is no result.
    const auto figure = [result](std::int64_t current::CurrentReviewResult::*f) {
        return result ? QVariant(static_cast<double>(result->*f)) : QVariant();
    };
    // The total row has no amount, so its middle cell stays empty.
    const std::initializer_list<std::tuple<QString, QVariant, QVariant>> x2 = {
        {QStringLiteral("自己資本額（X21）"), figure(&current::CurrentReviewResult::equity),
         figure(&current::CurrentReviewResult::X21)},
        {QStringLiteral("利払前税引前償却前利益（X22）"), figure(&current::CurrentReviewResult::ebitda),
         figure(&current::CurrentReviewResult::X22)},
        {QStringLiteral("評点（Ｘ２）"), QVariant(), figure(&current::CurrentReviewResult::X2)},
    };
    int row = 1;
    for (const auto& [label, amount, points] : x2) {
        current_.x2->SetValue(row, 0, label);
        // Put with 0 only sets the number format (grouped for amounts); the following SetValue
        // writes the real value, which may be empty.
        Put(current_.x2, row, 1, 0, 0, true);
        current_.x2->SetValue(row, 1, amount);
        Put(current_.x2, row, 2, 0, 0);
        current_.x2->SetValue(row++, 2, points);
    }
    row = 1;
    for (int i = 0; i < current::kIndicatorCount; ++i) {
        const auto& n = current::kIndicatorNames[static_cast<std::size_t>(i)];
        current_.y->SetValue(row, 0, Q(n.name) + QStringLiteral("（") + Q(n.unit) + QStringLiteral("）"));
        Put(current_.y, row, 1, 0, 3);
        Put(current_.y, row, 2, 0, 3);
        if (result) {
            // Indicator values are stored in thousandths and shown with 3 decimals: a stored 12345
            // shows as 12.345.
            current_.y->SetValue(row, 1, static_cast<double>(result->y.computed[static_cast<std::size_t>(i)]) / 1000.0);
            current_.y->SetValue(row, 2, static_cast<double>(result->y.clamped[static_cast<std::size_t>(i)]) / 1000.0);
        } else {
            current_.y->SetValue(row, 1, QVariant());
            current_.y->SetValue(row, 2, QVariant());
        }
        ++row;
    }
    current_.y->SetValue(row, 0, QStringLiteral("経営状況点数（A）"));
    Put(current_.y, row, 2, 0, 2);
    // The A score is stored in hundredths: a stored 85012 shows as 850.12.
    current_.y->SetValue(row++, 2, result ? QVariant(static_cast<double>(result->y.aHundredths) / 100.0) : QVariant());
    current_.y->SetValue(row, 0, QStringLiteral("評点（Ｙ）"));
    Put(current_.y, row, 2, 0, 0);
    current_.y->SetValue(row, 2, result ? QVariant(static_cast<double>(result->y.Y)) : QVariant());
    const auto items = current::WItems(result ? result->w : current::WFigures{});
    row = 1;
    // row is captured by reference, so each call writes the next row. Item rows are indented with
    // a full-width space; headings and totals are not.
    const auto putW = [this, &row, result](const QString& label, std::int64_t points, bool bold) {
        current_.w->SetValue(row, 0, bold ? label : QStringLiteral("　") + label);
        Put(current_.w, row, 1, 0, 0);
        current_.w->SetValue(row++, 1, result ? QVariant(static_cast<double>(points)) : QVariant());
    };
    for (const auto& [name, points] : items)
        putW(QString::fromStdString(name), points, name.size() == 2 && name[0] == 'W');
    // Without a result the totals pass 0, but putW still shows them empty because it checks result
    // itself.
    putW(QStringLiteral("素点合計"), result ? result->w.sum : 0, true);
    putW(QStringLiteral("評点（Ｗ）"), result ? result->w.W : 0, true);
}

void ReviewResultPage::SetOptions(const ReviewOptions& options) {
    options_->SetOptions(options);
}

void ReviewResultPage::ShowResult(const ReviewResult& result,
                                  const std::vector<std::string>& provisionalTables) {
    // Each call rewrites a separate model in full, so these calls have no order between them.
    ShowWorkTypes(result);
    ShowX2(result);
    ShowW(result);
    ShowY(result);
    ShowProposal(result);
    provisional_->setText(QString::fromStdString(ProvisionalTablesLine(provisionalTables)));
    // The text is set even for an empty list, but the notice shows only when some table is
    // provisional.
    provisional_->setVisible(!provisionalTables.empty());
}

void ReviewResultPage::ShowWorkTypes(const ReviewResult& r) {
    for (int row = 1; row <= kMaxWorkTypeRows; ++row) {
        const auto i = static_cast<std::size_t>(row - 1);
        // Rows past the result's work types are blanked, and work types beyond row 34 are dropped.
        const bool shown = i < r.workTypes.size();
        workTypes_->SetValue(row, 0,
                             shown ? QVariant(QString::fromStdString(r.workTypes[i].workType)) : QVariant());
        PutWhole(workTypes_, row, 1, shown ? r.workTypes[i].P : 0);
        PutWhole(workTypes_, row, 2, shown ? r.workTypes[i].X1 : 0);
        PutWhole(workTypes_, row, 3, shown ? r.workTypes[i].Z : 0);
    }
}

// The total row leaves the ratio column as the empty text cell from MakeGrid and shows the points
// sum in the figure column.
void ReviewResultPage::ShowX2(const ReviewResult& r) {
    const X2Figures& x = r.x2;
    x2_->SetValue(1, 0, QStringLiteral("自己資本額（千円）"));
    Put(x2_, 1, 1, x.equity, 0, true);
    Put(x2_, 1, 2, x.equityRatio, 2);
    Put(x2_, 1, 3, x.equityPoints, 0);
    x2_->SetValue(2, 0, QStringLiteral("建設業従事職員数"));
    Put(x2_, 2, 1, x.staff, 0, true);
    Put(x2_, 2, 2, x.staffRatio, 2);
    Put(x2_, 2, 3, x.staffPoints, 0);
    x2_->SetValue(3, 0, QStringLiteral("評点（Ｘ２）"));
    Put(x2_, 3, 1, x.pointsSum, 0);
    Put(x2_, 3, 3, x.X2, 0);
}

void ReviewResultPage::ShowW(const ReviewResult& r) {
    const WFigures& w = r.w;
    // The safety metric and the weighted clerk count have decimals; the sum of the points has none.
    const std::initializer_list<std::tuple<QString, std::optional<double>, int, double>> rows = {
        {QStringLiteral("労働福祉の状況（W1）"), std::nullopt, 0, w.W1},
        {QStringLiteral("工事安全成績（W2）"), w.safetyMetric, 2, w.W2},
        {QStringLiteral("営業年数（W3）"), std::nullopt, 0, w.W3},
        {QStringLiteral("建設業経理事務士数等（W4）"), w.clerkCount, 2, w.W4},
        {QStringLiteral("評点（Ｗ）"), w.sum, 0, w.W},
    };
    int row = 1;
    for (const auto& [label, figure, decimals, points] : rows) {
        w_->SetValue(row, 0, label);
        if (figure)
            Put(w_, row, 1, *figure, decimals);
        Put(w_, row++, 2, points, 0);
    }
}

// Rows follow BuildDetails: each indicator, then each group, with 3 decimals, then Y as a whole
// number; the grid has exactly that many rows.
void ReviewResultPage::ShowY(const ReviewResult& r) {
    int row = 1;
    for (std::size_t i = 0; i < kIndicators.size(); ++i) {
        y_->SetValue(row, 0, Q(kIndicators[i].label));
        Put(y_, row++, 1, r.y.indicators[i].value, 3);
    }
    for (std::size_t g = 0; g < kGroupNames.size(); ++g) {
        y_->SetValue(row, 0, Q(kGroupNames[g]));
        Put(y_, row++, 1, r.y.groups[g].value, 3);
    }
    y_->SetValue(row, 0, QStringLiteral("評点（Ｙ）"));
    Put(y_, row, 1, r.y.Y, 0);
}

void ReviewResultPage::ShowProposal(const ReviewResult& r) {
    const dorvo::ProposalGrid cells = ProposalCells(r);
    // The grid's caption row is the model's header; the cells follow from row 1.
    for (std::size_t row = 1; row < cells.size(); ++row) {
        for (std::size_t column = 0; column < cells[row].size(); ++column) {
            const ProposalCell& cell = cells[row][column];
            const int at = static_cast<int>(row), col = static_cast<int>(column);
            if (cell.number) {
                Put(proposal_, at, col, *cell.number, cell.decimals);
            } else if (!cell.text.empty() || !(row == 1 && column > 0)) {
                proposal_->SetValue(at, col, cell.text.empty() ? QVariant() : QVariant(QString::fromStdString(cell.text)));
            }
        }
    }
}

}  // namespace dorvo::ui
