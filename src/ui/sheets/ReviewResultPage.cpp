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
#include "ui/sheets/ReviewOptionsFrame.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

namespace dorvo::ui {

namespace {

constexpr int kMaxWorkTypeRows = 34;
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

SheetModel* MakeGrid(int rows, const QStringList& heads, QObject* parent) {
    auto* m = new SheetModel(rows + 1, static_cast<int>(heads.size()), parent);
    for (int c = 0; c < heads.size(); ++c) {
        m->SetCell(0, c, CaptionCell());
        m->SetValue(0, c, heads[c]);
    }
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

void Put(SheetModel* m, int row, int column, double value, int decimals, bool grouping = false) {
    m->SetCell(row, column, ResultCell(decimals, grouping));
    m->SetValue(row, column, value);
}

// P, X1 and Z are shown whole; 0 shows as an empty cell.
void PutWhole(SheetModel* m, int row, int column, double value) {
    m->SetCell(row, column, ResultCell(0, false));
    m->SetValue(row, column, value == 0 ? QVariant() : QVariant(value));
}

QString Q(const char* s) {
    return QString::fromUtf8(s);
}

}  // namespace

ReviewResultPage::ReviewResultPage(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("reviewResult"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildOptions());
    provisional_ = new QLabel(this);
    provisional_->setObjectName(QStringLiteral("provisionalNotice"));
    provisional_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    provisional_->hide();
    layout->addWidget(provisional_);
    pages_ = new QStackedWidget(this);
    pages_->addWidget(BuildDetails());
    pages_->addWidget(BuildProposal());
    layout->addWidget(pages_, 1);
}

QWidget* ReviewResultPage::BuildOptions() {
    auto* bar = new QWidget(this);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    options_ = new ReviewOptionsFrame(bar);
    connect(options_, &ReviewOptionsFrame::OptionsChanged, this, &ReviewResultPage::OptionsChanged);
    row->addWidget(options_);
    auto* pageButtons = new QVBoxLayout;
    for (const auto& [text, page] :
         {std::pair{QStringLiteral("詳細"), 0}, std::pair{QStringLiteral("サマリー"), 1}}) {
        auto* b = new QPushButton(text, bar);
        connect(b, &QPushButton::clicked, this, [this, p = page] { pages_->setCurrentIndex(p); });
        pageButtons->addWidget(b);
    }
    row->addLayout(pageButtons);
    // Each chart button opens the chart its caption names; the last previews the mitigation list.
    struct Graph {
        const char* name;
        const char* caption;
        int mode;
    };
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
    connect(mitigation, &QPushButton::clicked, this, &ReviewResultPage::MitigationPreviewRequested);
    graphs->addWidget(mitigation);
    row->addLayout(graphs);
    row->addStretch();
    return bar;
}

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
    x2_ = MakeGrid(
        3, {QStringLiteral("X2"), QStringLiteral("数値"), QStringLiteral("比率"), QStringLiteral("点数")},
        this);
    auto* x2View = AddGrid(x2_, {130, 85, 65, 45}, page);
    x2View->setFixedHeight(x2View->FullHeight());
    middle->addWidget(x2View);
    w_ = MakeGrid(5, {QStringLiteral("W"), QStringLiteral("数値"), QStringLiteral("点数")}, this);
    auto* wView = AddGrid(w_, {175, 85, 65}, page);
    wView->setFixedHeight(wView->FullHeight());
    middle->addWidget(wView);
    middle->addStretch();
    columns->addLayout(middle, 3);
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
    proposal_->AddSpan({1, 1, 1, 3});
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

void ReviewResultPage::SetOptions(const ReviewOptions& options) {
    options_->SetOptions(options);
}

void ReviewResultPage::ShowResult(const ReviewResult& result,
                                  const std::vector<std::string>& provisionalTables) {
    ShowWorkTypes(result);
    ShowX2(result);
    ShowW(result);
    ShowY(result);
    ShowProposal(result);
    provisional_->setText(QString::fromStdString(ProvisionalTablesLine(provisionalTables)));
    provisional_->setVisible(!provisionalTables.empty());
}

void ReviewResultPage::ShowWorkTypes(const ReviewResult& r) {
    for (int row = 1; row <= kMaxWorkTypeRows; ++row) {
        const auto i = static_cast<std::size_t>(row - 1);
        const bool shown = i < r.workTypes.size();
        workTypes_->SetValue(row, 0,
                             shown ? QVariant(QString::fromStdString(r.workTypes[i].workType)) : QVariant());
        PutWhole(workTypes_, row, 1, shown ? r.workTypes[i].P : 0);
        PutWhole(workTypes_, row, 2, shown ? r.workTypes[i].X1 : 0);
        PutWhole(workTypes_, row, 3, shown ? r.workTypes[i].Z : 0);
    }
}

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
