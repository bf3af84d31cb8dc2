/*
 * Builds and drives the 税額表 tab: a four-column computation grid, a block of final-tax labels under
 * it, and a checklist grid with two profit figures beside it. The constructor lays out both grids
 * and their widgets once. Prepare then binds a period record, selection and variant, locks what
 * the variant does not take, fills the typed items from the plan in force and calls Rebuild.
 * Rebuild reads the typed cells back through Entries, hands them to RebuildTaxSheet and writes the
 * automatic and manual results into the grid and the final-tax labels. Cell edits reach Rebuild
 * through the two CellChanged handlers, which stay silent while preparing_ is set or before the
 * first Prepare.
 */
#include "ui/sheets/TaxSheetPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "accounts/TaxDrivers.h"
#include "base/NumberMask.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "ui/sheets/TaxTexts.h"

namespace dorvo::ui {

namespace {

using P = TaxSheetPage;

// Reads a narrow literal as UTF-8, the encoding the Japanese captions and labels in the tables
// below are written in.
QString Q(const char* s) {
    return QString::fromUtf8(s);
}

// One grid row is 275 twips high. The same height sizes every row of both grids and, plus 4
// pixels, the figure labels outside them.
const int kRowHeight = TwipsToPixels(275);
// Grey foreground for the checklist item texts when the dataset is not a simulation (see
// LockForVariant).
const QColor kUnusedFore{110, 110, 110};
// Widths of the caption, label, automatic and manual columns. The headings, the final-tax block
// and TaxFigureLabel reuse entries 0 to 2, so they line up with the grid.
const std::vector<int> kComputationWidths = {TwipsToPixels(615), TwipsToPixels(4920), TwipsToPixels(1335),
                                             TwipsToPixels(1335)};
const std::vector<int> kChecklistWidths = {TwipsToPixels(4815), TwipsToPixels(1335)};
// ShowEntries starts at the plan's second addition item, so one row fewer is typed than the plan
// holds. The row above the additions, EntertainmentRow, is filled by ShowColumn instead.
constexpr int kAdditionRows = kSheetAdditionItems - 1;
// Blank full-width rows: 16 between TaxableRow and the taxes before credits, and 22 between
// RateRow and the credits.
constexpr int kSeparatorRows[] = {16, 22};

// The vertical captions, one character a row from the row given.
struct VerticalCaption {
    int firstRow;
    const char* text;
};
// Each caption runs down the caption column one character per row, so 加算項目 starting at row 3 fills
// rows 3 to 6.
constexpr VerticalCaption kVerticalCaptions[] = {
    {3, "加算項目"}, {10, "減算項目"}, {17, "税負担額"}, {23, "税額控除"}};

struct FixedLabel {
    int row;
    const char* text;
};
// Fixed texts of the label column. The addition and deduction rows are absent here because their
// labels are typed or picked from a list.
constexpr FixedLabel kLabels[] = {
    {P::ProfitRow, "税引前当期利益"},
    {P::EntertainmentRow, kEntertainmentItemLabel},  // the non-deductible part, as the print names it
    {P::TaxableRow, "課税所得"},
    {P::FirstBurdenRow, "法人税"},
    {P::FirstBurdenRow + 1, "法人事業税"},
    {P::FirstBurdenRow + 2, "法人住民税"},
    {P::FirstBurdenRow + 3, "    合   計"},
    {P::RateRow, "税引前当期利益に対する法人課税の実効税率"},
    {P::FirstCreditRow, "1.機械等の優遇税制（税額控除額）法人税"},
    {P::FirstCreditRow + 1, "　　　　　　　 　　　　　　 　              住民税"},
    {P::FirstCreditRow + 2, "2.その他の税額控除額　 　　  　    法人税"},
    {P::FirstCreditRow + 3, "  　　　　　　　　　　　　　　              住民税"},
    {P::CreditTotalRow, "    合    計"},
};

// Captions of the five final-tax lines in FinalLine order. The last is the rate line, whose
// figures ShowColumn writes as rate text.
constexpr const char* kFinalCaptions[P::FinalLineCount] = {"法人税", "法人事業税", "法人住民税", "合　計",
                                                           "実効税率"};

// Rate cells are label cells aligned to the right like amounts, because they hold the text of
// TaxRateText rather than a number.
SheetCell RateCell() {
    SheetCell c = LabelCell();
    c.alignment = Qt::AlignVCenter | Qt::AlignRight;
    return c;
}

// An item amount: blank while nothing is entered.
QVariant ItemAmount(double amount) {
    // Zero maps to an empty QVariant, so an item entered as 0 also shows blank.
    return amount == 0 ? QVariant() : QVariant(amount);
}

}  // namespace

// Offered through OpenListCell in the label cell of each typed addition row, in this order.
QStringList TaxAdditionChoices() {
    return {Q("交際費等の損金不算入額"),
            Q("特別償却準備金取崩額"),
            Q("寄付金損金不算入額"),
            Q("法人税額から控除される所得税額"),
            Q("損金の額に算入した中間納付法人税額"),
            Q("損金の額に算入した中間納付道府県民税及び市町村民税"),
            Q("損金の額に算入した道府県民税利子割"),
            Q("損金の額に算入した納税充当金の額"),
            Q("減価償却の償却超過額"),
            Q("貸倒引当金の繰入限度額超過額"),
            Q("賞与引当金の繰入限度額超過額"),
            Q("損金経理した役員賞与額"),
            Q("過大な役員報酬"),
            Q("過大な役員退職給与金")};
}

// Offered the same way in the label cell of each typed deduction row.
QStringList TaxDeductionChoices() {
    return {Q("特別償却準備金積立額"),
            Q("特別償却準備金"),
            Q("減価償却超過額の当期認容額"),
            Q("納税充当金から支出した前期分事業税等"),
            Q("受取配当等の益金不算入額"),
            Q("法人税等の中間納付額及び過誤納に関わる還付金金額"),
            Q("所得税額等及び欠損金の繰り戻しによる還付金額等"),
            Q("前期貸倒引当金繰入超過額の当期容認額"),
            Q("前期賞与引当金繰入超過額の当期容認額")};
}

// Used for the figure labels of this page: the four final-tax amounts and the two profit figures.
QString TaxAmountText(double amount) {
    return QString::fromStdString(FormatMask(amount, "###,###,##0"));
}

// Goes both into the two RateRow grid cells and into the FinalRate labels: two decimals followed
// by a percent sign.
QString TaxRateText(double rate) {
    return QString::fromStdString(FormatMask(rate, "#0.00")) + QStringLiteral(" %");
}

// Sized to the automatic column's width and one grid row plus 4 pixels, so the final-tax figures
// sit under the grid's figure columns. The caller sets the text and the object name.
QLabel* TaxFigureLabel(QWidget* parent) {
    auto* l = new QLabel(parent);
    l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    l->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    l->setFixedSize(kComputationWidths[2], kRowHeight + 4);
    return l;
}

// Both models are created here, before LayOutComputation fills them and the Build methods attach
// views. The checklist has one row per item plus the total row, and two columns: item text and
// amount.
TaxSheetPage::TaxSheetPage(QWidget* parent)
    : QWidget(parent),
      computation_(new SheetModel(RowCount, ColumnCount, this)),
      checklist_(new SheetModel(kSheetChecklistItems + 1, 2, this)) {
    setObjectName(QStringLiteral("taxSheet"));
    LayOutComputation();
    // The note stays hidden until LockForVariant shows it for the variant that takes no entries.
    automaticNote_ = new QLabel(Q(tax::kAutomaticPlanNote), this);
    automaticNote_->setObjectName(QStringLiteral("automaticPlanNote"));
    automaticNote_->setWordWrap(true);
    automaticNote_->setFrameStyle(QFrame::StyledPanel);
    automaticNote_->setMargin(4);
    automaticNote_->hide();
    auto* page = new QVBoxLayout(this);
    page->addWidget(automaticNote_);
    auto* layout = new QHBoxLayout;
    page->addLayout(layout, 1);
    auto* left = new QVBoxLayout;
    left->addWidget(BuildComputation());
    left->addWidget(BuildFinalTaxes());
    left->addStretch();
    auto* right = new QVBoxLayout;
    right->addWidget(BuildChecklist());
    right->addStretch();
    layout->addLayout(left);
    layout->addSpacing(16);
    layout->addLayout(right);
    layout->addStretch();
    // Edits in either grid go to the handlers below. Refused entries from either grid are passed
    // on with their row and column dropped.
    connect(computation_, &SheetModel::CellChanged, this, &TaxSheetPage::OnComputationChanged);
    connect(checklist_, &SheetModel::CellChanged, this, &TaxSheetPage::OnChecklistChanged);
    for (SheetModel* m : {computation_, checklist_})
        connect(m, &SheetModel::EntryRefused, this,
                [this](int, int, const QString& why) { emit EntryRefused(why); });
}

// Every row first gets the plain shapes, with AmountCell(true) in both figure columns. The loops
// after it replace only the typed cells with AmountCell() and list cells, so any row they do not
// name keeps the first shapes.
void TaxSheetPage::LayOutComputation() {
    for (int r = 0; r < RowCount; ++r) {
        computation_->SetCell(r, CaptionColumn, CaptionCell());
        computation_->SetCell(r, LabelColumn, LabelCell());
        computation_->SetCell(r, AutomaticColumn, AmountCell(true));
        computation_->SetCell(r, ManualColumn, AmountCell(true));
    }
    // Additions and deductions are laid out as one unbroken run of rows from FirstAdditionRow. For
    // example, with seven addition rows, i = 6 is row 8 and i = 7 is the first deduction row, 9.
    for (int i = 0; i < kAdditionRows + kSheetDeductionItems; ++i) {
        const int row = FirstAdditionRow + i;
        computation_->SetCell(row, LabelColumn,
                              OpenListCell(i < kAdditionRows ? TaxAdditionChoices() : TaxDeductionChoices()));
        computation_->SetCell(row, ManualColumn, AmountCell());
    }
    for (int row = FirstCreditRow; row < CreditTotalRow; ++row)
        computation_->SetCell(row, ManualColumn, AmountCell());
    // The rate row holds text, so its two figure cells take RateCell's label shape instead of an
    // amount shape.
    for (int column : {AutomaticColumn, ManualColumn})
        computation_->SetCell(RateRow, column, RateCell());
    // Separator rows take the window colour and one span over all four columns, so they read as
    // gaps between the blocks.
    SheetCell separator = LabelCell();
    separator.back = palette().color(QPalette::Window);
    for (int row : kSeparatorRows) {
        computation_->SetCell(row, CaptionColumn, separator);
        computation_->AddSpan({row, 0, 1, ColumnCount});
    }
    for (const VerticalCaption& v : kVerticalCaptions) {
        const QString text = Q(v.text);
        for (int i = 0; i < text.size(); ++i)
            computation_->SetValue(v.firstRow + i, CaptionColumn, text.mid(i, 1));
    }
    for (const FixedLabel& l : kLabels)
        computation_->SetValue(l.row, LabelColumn, Q(l.text));
    // Each checklist item row gets a label cell for the text set by SetChecklistItems and an
    // amount cell. Whether the amount cells are locked follows the variant in LockForVariant.
    for (int r = 0; r < kSheetChecklistItems; ++r) {
        checklist_->SetCell(r, 0, LabelCell());
        checklist_->SetCell(r, 1, AmountCell(true));
    }
    checklist_->SetCell(kChecklistTotalRow, 0, LabelCell());
    checklist_->SetCell(kChecklistTotalRow, 1, AmountCell(true));
    checklist_->SetValue(kChecklistTotalRow, 0, Q("合　         　　　計"));
}

// The spacing before the headings equals the view's frame plus the first two column widths, which
// puts the two headings over columns 2 and 3. Both figure columns have the same width, so
// kComputationWidths[2] sizes each heading.
QWidget* TaxSheetPage::BuildComputation() {
    auto* box = new QWidget(this);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    computationView_ = new SheetView(box);
    computationView_->setObjectName(QStringLiteral("taxComputation"));
    computationView_->setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    SheetLayout l;
    l.columnWidths = kComputationWidths;
    l.rowHeights.assign(RowCount, kRowHeight);
    computationView_->SetSheet(computation_, l);
    computationView_->FixToDesign();
    // The headings over the two columns of figures.
    auto* heads = new QHBoxLayout;
    heads->setSpacing(0);
    heads->addSpacing(computationView_->frameWidth() + kComputationWidths[0] + kComputationWidths[1]);
    for (const char* text : {"自動計算", "手入力"}) {
        auto* head = new QLabel(Q(text), box);
        head->setAlignment(Qt::AlignCenter);
        head->setFixedWidth(kComputationWidths[2]);
        heads->addWidget(head);
    }
    heads->addStretch();
    layout->addLayout(heads);
    layout->addWidget(computationView_);
    return box;
}

// Lines up with the grid above. The vertical caption takes the caption column's width and spans
// all five lines, the names take the label column's width, and the figures go in grid columns 2
// and 3. Column 4 stretches so the rest stay packed to the left.
QWidget* TaxSheetPage::BuildFinalTaxes() {
    auto* box = new QWidget(this);
    auto* grid = new QGridLayout(box);
    grid->setContentsMargins(0, 8, 0, 0);
    grid->setHorizontalSpacing(0);
    grid->setVerticalSpacing(2);
    auto* caption = new QLabel(QStringLiteral("最\n終\n税\n額"), box);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFixedWidth(kComputationWidths[0]);
    grid->addWidget(caption, 0, 0, FinalLineCount, 1);
    for (int line = 0; line < FinalLineCount; ++line) {
        auto* name = new QLabel(Q(kFinalCaptions[line]), box);
        name->setFixedWidth(kComputationWidths[1]);
        grid->addWidget(name, line, 1);
        for (int c = 0; c < 2; ++c) {
            QLabel* figure = TaxFigureLabel(box);
            figure->setObjectName(
                QStringLiteral("finalTax%1%2").arg(line).arg(c == 0 ? "Automatic" : "Manual"));
            grid->addWidget(figure, line, 2 + c);
            // finals_ is indexed [line][0 automatic, 1 manual], as FinalText and ShowColumn
            // expect.
            finals_[static_cast<std::size_t>(line)][static_cast<std::size_t>(c)] = figure;
        }
    }
    grid->setColumnStretch(4, 1);
    return box;
}

// The fixed vertical size policy keeps the checklist box at its content height, and the stretch
// under it in the right column takes the remaining space.
QWidget* TaxSheetPage::BuildChecklist() {
    auto* box = new QWidget(this);
    box->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(QStringLiteral("税務の勘どころ"), box));
    checklistView_ = new SheetView(box);
    checklistView_->setObjectName(QStringLiteral("taxChecklist"));
    checklistView_->setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    SheetLayout l;
    l.columnWidths = kChecklistWidths;
    l.rowHeights.assign(kSheetChecklistItems + 1, kRowHeight);
    checklistView_->SetSheet(checklist_, l);
    checklistView_->FixToDesign();
    layout->addWidget(checklistView_);
    auto* profits = new QGridLayout;
    profits->setContentsMargins(0, 8, 0, 0);
    baseProfit_ = TaxFigureLabel(box);
    baseProfit_->setObjectName(QStringLiteral("baseProfit"));
    adjustedProfit_ = TaxFigureLabel(box);
    adjustedProfit_->setObjectName(QStringLiteral("adjustedProfit"));
    profits->addWidget(new QLabel(QStringLiteral("税引前当期利益"), box), 0, 0);
    profits->addWidget(baseProfit_, 0, 1);
    profits->addWidget(new QLabel(QStringLiteral("勘どころ計上後の税引前当期利益"), box), 1, 0);
    profits->addWidget(adjustedProfit_, 1, 1);
    profits->setColumnStretch(2, 1);
    layout->addLayout(profits);
    return box;
}

// Rows past the end of items are blanked, and items beyond kSheetChecklistItems are ignored. Only
// column 0 is written, so the amounts stay as they are.
void TaxSheetPage::SetChecklistItems(const std::vector<TaxChecklistItem>& items) {
    for (int r = 0; r < kSheetChecklistItems; ++r) {
        const bool known = r < static_cast<int>(items.size());
        checklist_->SetValue(
            r, 0, known ? QString::fromStdString(items[static_cast<std::size_t>(r)].item) : QString());
    }
}

// Any column other than AutomaticColumn reads the manual label.
QString TaxSheetPage::FinalText(FinalLine line, Column column) const {
    return finals_[static_cast<std::size_t>(line)][column == AutomaticColumn ? 0 : 1]->text();
}

QString TaxSheetPage::BaseProfitText() const {
    return baseProfit_->text();
}

QString TaxSheetPage::AdjustedProfitText() const {
    return adjustedProfit_->text();
}

void TaxSheetPage::LockForVariant() {
    // 連動ON/自動 takes no entries; the linked variants take their credits from elsewhere.
    const bool entries = variant_ != TaxSheetVariant::LinkedAuto;
    // Credits need entries and a variant other than LinkedManual. LinkedAuto therefore locks both
    // blocks, while LinkedManual locks only the credit rows.
    const bool credits = entries && variant_ != TaxSheetVariant::LinkedManual;
    automaticNote_->setVisible(!entries);
    // Rows FirstAdditionRow up to TaxableRow cover every addition and deduction row. The label and
    // the manual amount of each are locked or unlocked together.
    for (int row = FirstAdditionRow; row < TaxableRow; ++row) {
        computation_->SetLocked(row, LabelColumn, !entries);
        computation_->SetLocked(row, ManualColumn, !entries);
    }
    for (int row = FirstCreditRow; row < CreditTotalRow; ++row)
        computation_->SetLocked(row, ManualColumn, !credits);
    // Checklist amounts can be typed only under UnlinkedManual, the one variant whose amounts
    // Prepare loads from the record.
    const bool checklist = variant_ == TaxSheetVariant::UnlinkedManual;
    // The checklist's items are for simulations: on real data they are shown as not in use.
    const std::optional<QColor> itemFore =
        selection_.IsSimulation() ? std::nullopt : std::optional<QColor>(kUnusedFore);
    for (int r = 0; r < kSheetChecklistItems; ++r) {
        checklist_->SetLocked(r, 1, !checklist);
        checklist_->SetFore(r, 0, itemFore);
    }
}

// record is kept by pointer in record_ and used on every later edit, so it must outlive the page's
// use of it until the next Prepare. preparing_ stays set throughout, so the values written here do
// not reach the edit handlers, which would rebuild and emit Edited.
void TaxSheetPage::Prepare(PeriodRecord& record, const DatasetSelection& selection, TaxSheetVariant variant) {
    preparing_ = true;
    record_ = &record;
    selection_ = selection;
    variant_ = variant;
    LockForVariant();
    // Only 連動OFF/手動 has checklist amounts of its own; every other variant shows 0.
    const auto stored = record.taxChecklists.find(PlanTitle(selection.Title(), variant));
    // When no stored checklist exists for this plan title, all amounts show 0, as they do for the
    // other variants.
    const bool checklist = variant == TaxSheetVariant::UnlinkedManual && stored != record.taxChecklists.end();
    for (int r = 0; r < kSheetChecklistItems; ++r)
        checklist_->SetValue(r, 1, checklist ? stored->second.amounts[static_cast<std::size_t>(r)] : 0.0);
    if (variant == TaxSheetVariant::LinkedAuto) {
        // The automatic plan is in force; the manual plan is shown beside it, for comparison only.
        PeriodRecord copy = record;
        const TaxSheetResult manual = RebuildTaxSheet(copy, selection, TaxSheetVariant::LinkedManual).inForce;
        // The typed cells show the manual plan, locked under this variant. The manual column stays
        // as drawn here because Rebuild skips it under LinkedAuto.
        ShowEntries(manual.plan);
        ShowColumn(ManualColumn, manual);
    } else {
        ShowEntries(PlanInForce(record, selection.Title(), variant));
    }
    // One rebuild fills the automatic column, the checklist total and the two profits. For the
    // other variants it also redraws the manual column from the entries just shown.
    Rebuild();
    preparing_ = false;
}

// Writes only the typed cells. The credits alternate between corporation and inhabitant rows: i =
// 0 fills rows 23 and 24, and i = 1 fills rows 25 and 26.
void TaxSheetPage::ShowEntries(const TaxPlan& plan) {
    for (int i = 0; i < kAdditionRows; ++i) {
        // The plan's first addition item is skipped, so grid row FirstAdditionRow + i shows item i
        // + 1.
        const TaxItem& item = plan.additions.items[static_cast<std::size_t>(i + 1)];
        computation_->SetValue(FirstAdditionRow + i, LabelColumn, QString::fromStdString(item.label));
        computation_->SetValue(FirstAdditionRow + i, ManualColumn, ItemAmount(item.amount));
    }
    for (int i = 0; i < kSheetDeductionItems; ++i) {
        const TaxItem& item = plan.deductions.items[static_cast<std::size_t>(i)];
        computation_->SetValue(FirstDeductionRow + i, LabelColumn, QString::fromStdString(item.label));
        computation_->SetValue(FirstDeductionRow + i, ManualColumn, ItemAmount(item.amount));
    }
    for (int i = 0; i < kSheetCredits; ++i) {
        const auto k = static_cast<std::size_t>(i);
        computation_->SetValue(FirstCreditRow + 2 * i, ManualColumn,
                               ItemAmount(plan.corporateCredits.items[k].amount));
        computation_->SetValue(FirstCreditRow + 2 * i + 1, ManualColumn,
                               ItemAmount(plan.residentCredits.items[k].amount));
    }
}

void TaxSheetPage::ShowColumn(Column column, const TaxSheetResult& result) {
    const TaxMainRow& m = result.plan.main;
    const TaxShown& s = result.shown;
    // The burden total before credits is corporate tax before credits plus 控除前地方税計, both taken
    // from the shown figures rather than summed from the grid rows above.
    const std::pair<int, double> figures[] = {
        {ProfitRow, m.税引前当期利益},
        {EntertainmentRow, s.交際費不算入額},
        {TaxableRow, s.課税所得},
        {FirstBurdenRow, s.法人税控除前額},
        {FirstBurdenRow + 1, m.道府県事業税},
        {FirstBurdenRow + 2, s.地方税計_事業税除く},
        {FirstBurdenRow + 3, s.法人税控除前額 + s.控除前地方税計},
    };
    for (const auto& [row, value] : figures)
        computation_->SetValue(row, column, value);
    computation_->SetValue(RateRow, column, TaxRateText(s.控除前税率));
    // Only the manual column gets a credit total, because credits are typed only there.
    if (column == ManualColumn)
        computation_->SetValue(CreditTotalRow, column, m.法人税控除計 + m.住民税控除計);
    // Four amounts in FinalLine order, one fewer than the lines. The loop stops at FinalRate,
    // whose label takes the rate text instead.
    const double finals[FinalLineCount - 1] = {m.最終法人税額, m.最終法人事業税額, m.最終法人住民税額,
                                               m.最終合計税額};
    auto& labels = finals_;  // [line][0 automatic, 1 manual]
    const std::size_t c = column == AutomaticColumn ? 0 : 1;
    for (int line = 0; line < FinalRate; ++line)
        labels[static_cast<std::size_t>(line)][c]->setText(TaxAmountText(finals[line]));
    labels[FinalRate][c]->setText(TaxRateText(m.最終税額実行税率));
}

// Reads the typed cells back in the layout ShowEntries writes: the label text and manual amount of
// each addition and deduction row, and the credits from the alternating corporation and inhabitant
// rows.
TaxSheetEntries TaxSheetPage::Entries() const {
    const auto item = [this](int row) {
        return TaxItem{computation_->Value(row, LabelColumn).toString().toStdString(),
                       computation_->Number(row, ManualColumn)};
    };
    TaxSheetEntries e;
    for (int i = 0; i < kAdditionRows; ++i)
        e.additions[static_cast<std::size_t>(i)] = item(FirstAdditionRow + i);
    for (int i = 0; i < kSheetDeductionItems; ++i)
        e.deductions[static_cast<std::size_t>(i)] = item(FirstDeductionRow + i);
    for (int i = 0; i < kSheetCredits; ++i) {
        e.creditsCorporation[static_cast<std::size_t>(i)] =
            computation_->Number(FirstCreditRow + 2 * i, ManualColumn);
        e.creditsInhabitant[static_cast<std::size_t>(i)] =
            computation_->Number(FirstCreditRow + 2 * i + 1, ManualColumn);
    }
    return e;
}

// Recomputes through RebuildTaxSheet on the bound record. Its only callers are Prepare and the two
// handlers, which have all bound record_ first, since it is dereferenced here without a check.
void TaxSheetPage::Rebuild() {
    std::optional<TaxSheetEntries> typed;
    // Under LinkedAuto no typed entries are passed, since that variant's cells are locked.
    if (variant_ != TaxSheetVariant::LinkedAuto)
        typed = Entries();
    const TaxSheetView view = RebuildTaxSheet(*record_, selection_, variant_, typed);
    // The automatic column follows the profit the sheet starts from; the manual column is the
    // plan in force, except under 連動ON/自動, where it keeps the manual plan shown on entering.
    ShowColumn(AutomaticColumn, view.automatic);
    if (variant_ != TaxSheetVariant::LinkedAuto)
        ShowColumn(ManualColumn, view.inForce);
    // The checklist total row is filled from the result, not summed in the grid.
    checklist_->SetValue(kChecklistTotalRow, 1, view.checklistTotal);
    baseProfit_->setText(TaxAmountText(view.baseProfit));
    adjustedProfit_->setText(TaxAmountText(view.adjustedProfit));
}

// Any cell change rebuilds the whole sheet. Changes made during Prepare, or before any Prepare,
// are ignored.
void TaxSheetPage::OnComputationChanged(int, int) {
    if (preparing_ || !record_)
        return;
    Rebuild();
    emit Edited();
}

void TaxSheetPage::OnChecklistChanged(int row, int) {
    // Only the item rows are entries; the total row, which Rebuild fills, is ignored. All item
    // amounts are read together and handed to SetChecklist, and when it refuses them nothing is
    // rebuilt and Edited is not sent.
    if (preparing_ || !record_ || row >= kSheetChecklistItems)
        return;
    std::array<double, kSheetChecklistItems> amounts{};
    for (int r = 0; r < kSheetChecklistItems; ++r)
        amounts[static_cast<std::size_t>(r)] = checklist_->Number(r, 1);
    if (!SetChecklist(*record_, selection_, variant_, amounts))
        return;
    Rebuild();
    emit Edited();
}

}  // namespace dorvo::ui
