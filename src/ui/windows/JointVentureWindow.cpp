/*
 * Puts a joint-venture member list and a hand-entry form on one window and keeps them in step with
 * the ClassJV経審 list it is given. The list table shows a copy of the members (entries_), each with
 * a check box the caller reads through Entries(). A click on a row's other cells loads that member
 * into the list's current record and from there into the work-type grid and the company fields.
 * Saving goes the other way: the fields are normalised, grid and fields are written into the
 * current record, the list stores it and the copy is rebuilt. The filling_ flag is raised whenever
 * the code writes grid cells itself, so OnBlockChanged reacts only to the user's edits.
 */
#include "ui/windows/JointVentureWindow.h"

#include <QApplication>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "base/LenientNumber.h"
#include "base/NumberMask.h"
#include "scoring/JointVentureTexts.h"
#include "scoring/TwelveMonthYears.h"
#include "ui/grid/SubWindow.h"

namespace dorvo::ui {

namespace {

// Grouped whole-number mask for every amount the window shows: the list columns, the grid's
// completed-works columns and the equity and staff fields.
constexpr const char* kAmountMask = "###,###,##0";
// Each heading array is sized by its enum's count entry, so the headings follow the enum columns
// in order and a longer list would not compile.
constexpr std::array<const char*, JointVentureWindow::ListColumns> kListHeadings = {
    "選択", "No", "企業名", "最高P点", "評点Y", "自己資本額", "評点W"};
constexpr std::array<const char*, JointVentureWindow::BlockColumns> kBlockHeadings = {
    "申請", "許可", "前期", "決算", "平均", "X1", "1級", "2級", "3級", "Z", "P"};
constexpr std::array<const char*, JointVentureWindow::FieldCount> kFieldLabels = {"企業名",
                                                                                  "評点Y",
                                                                                  "自己資本額",
                                                                                  "建設業従事職員数",
                                                                                  "W1 労働福祉の状況",
                                                                                  "W2 工事安全成績",
                                                                                  "W3 営業年数",
                                                                                  "W4 経理事務士等",
                                                                                  "評点W"};
// After the name of a member whose data file, period or dataset is gone.
constexpr const char* kNoSourceMark = "（元データなし）";
// 申請 cycles through empty and "*", 許可 through empty, "特" and "般".
const QStringList kAppliedCycle = {QString(), QStringLiteral("*")};
const QStringList kPermitCycle = {QString(), QStringLiteral("特"), QStringLiteral("般")};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Also used by OnBlockChanged to write a typed amount back, so an amount cell always ends up in
// the mask's form.
QString Amount(double v) {
    return Q(FormatMask(v, kAmountMask));
}

// The three completed-works columns: the only grid columns that are reformatted on edit and summed
// into the total row.
bool IsAmountColumn(int column) {
    return column == JointVentureWindow::Earlier || column == JointVentureWindow::Base ||
           column == JointVentureWindow::Average;
}

// The item keeps every flag except editing; right alignment is the default because most cells hold
// numbers.
QTableWidgetItem* ReadOnlyItem(const QString& text, Qt::Alignment align = Qt::AlignRight | Qt::AlignVCenter) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    item->setTextAlignment(align);
    return item;
}

// A sub-type (ＰＣ of 土木一式, 法面処理 of とび・土工, 鋼橋上部 of 鋼構造物) and its parent row.
int ParentRow(int subRow) {
    // Relies on each sub-type row lying directly below its parent row, e.g. a sub-type at row 5
    // takes its flags from row 4.
    return subRow - 1;
}

}  // namespace

// Lays out the list above the grid and the field form, then wires the signals. ClearEntry runs
// before Rebuild, so the window opens with an empty current record and a fresh list copy with no
// box checked.
JointVentureWindow::JointVentureWindow(ClassJV経審& list, Prompter& prompter,
                                       std::function<std::int16_t()> year, QWidget* parent)
    : QWidget(parent),
      jv_(list),
      prompter_(prompter),
      year_(std::move(year)),
      list_(new QTableWidget(0, ListColumns, this)),
      blocks_(new QTableWidget(kJvBlockCount, BlockColumns, this)),
      compute_(new QPushButton(QStringLiteral("(&G)JV 計算"), this)) {
    setWindowTitle(QStringLiteral("経常JV"));
    QStringList headings;
    for (const char* h : kListHeadings)
        headings << QString::fromUtf8(h);
    list_->setHorizontalHeaderLabels(headings);
    list_->verticalHeader()->hide();
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->horizontalHeader()->setSectionResizeMode(ListName, QHeaderView::Stretch);
    BuildBlockTable();

    auto* form = new QFormLayout;
    for (int f = 0; f < FieldCount; ++f) {
        auto* box = new QLineEdit(this);
        if (f != Name)
            box->setAlignment(Qt::AlignRight);
        fields_[static_cast<std::size_t>(f)] = box;
        form->addRow(QString::fromUtf8(kFieldLabels[static_cast<std::size_t>(f)]), box);
        // f is captured by value, so each box reports its own field when editing finishes; the
        // handler normalises Y, equity and staff as the user leaves them.
        connect(box, &QLineEdit::editingFinished, this, [this, f] { OnFieldLeft(static_cast<Field>(f)); });
    }
    auto* clear = new QPushButton(QStringLiteral("新規(&N)"), this);
    auto* save = new QPushButton(QStringLiteral("保存(&S)"), this);
    auto* remove = new QPushButton(QStringLiteral("削除(&D)"), this);
    auto* close = new QPushButton(QStringLiteral("閉じる(&C)"), this);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {clear, save, remove, compute_})
        buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(close);

    auto* side = new QVBoxLayout;
    side->addLayout(form);
    side->addStretch(1);
    auto* entry = new QHBoxLayout;
    entry->addWidget(blocks_, 3);
    entry->addLayout(side, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("JVリスト"), this));
    layout->addWidget(list_, 1);
    layout->addLayout(entry, 3);
    layout->addLayout(buttons);

    // A click on the check column only toggles that member's selection; a click anywhere else in
    // the row loads the member into the hand entry.
    connect(list_, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (column == ListSelected) {
            SetSelected(row, !entries_[static_cast<std::size_t>(row)].selected);
        } else {
            ShowMember(row);
        }
    });
    connect(blocks_, &QTableWidget::cellClicked, this, &JointVentureWindow::OnBlockClicked);
    connect(blocks_, &QTableWidget::cellChanged, this, &JointVentureWindow::OnBlockChanged);
    connect(clear, &QPushButton::clicked, this, &JointVentureWindow::ClearEntry);
    connect(save, &QPushButton::clicked, this, &JointVentureWindow::SaveEntry);
    connect(remove, &QPushButton::clicked, this, &JointVentureWindow::DeleteCurrent);
    // The button re-emits ComputeRequested; the window does no calculation of its own.
    connect(compute_, &QPushButton::clicked, this, &JointVentureWindow::ComputeRequested);
    connect(close, &QPushButton::clicked, this, [this] { CloseWindowOf(this); });
    CloseOnEscape(this);
    ClearEntry();
    Rebuild();
}

// Every cell gets an item up front, so SetCell and ClearEntry can call item() without a null
// check. The 申請 and 許可 columns and the whole total row are read-only: the flags change only by
// clicking, the total row only through UpdateTotals.
void JointVentureWindow::BuildBlockTable() {
    QStringList headings;
    for (const char* h : kBlockHeadings)
        headings << QString::fromUtf8(h);
    blocks_->setHorizontalHeaderLabels(headings);
    QStringList rows;
    for (int n = 1; n <= kJvBlockCount; ++n)
        rows << Q(ChangeNumTo工種(n));
    blocks_->setVerticalHeaderLabels(rows);
    blocks_->verticalHeader()->setDefaultSectionSize(20);
    blocks_->horizontalHeader()->setDefaultSectionSize(64);
    blocks_->horizontalHeader()->setStretchLastSection(true);
    for (const int c : {Applied, Permit})
        blocks_->setColumnWidth(c, 36);
    filling_ = true;
    for (int r = 0; r < kJvBlockCount; ++r) {
        for (int c = 0; c < BlockColumns; ++c) {
            const bool fixed = c == Applied || c == Permit || r == kJvTotalBlock;
            auto* item = fixed ? ReadOnlyItem({}) : new QTableWidgetItem;
            // Columns up to Permit hold the short flag texts and are centred; the figures are
            // right-aligned.
            item->setTextAlignment(c <= Permit ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter);
            blocks_->setItem(r, c, item);
        }
    }
    filling_ = false;
}

// Gives an empty string when the cell has no item, so callers can parse the text either way.
QString JointVentureWindow::CellText(int row, int column) const {
    const QTableWidgetItem* item = blocks_->item(row, column);
    return item ? item->text() : QString();
}

// Saves and restores the flag instead of clearing it, so a SetCell inside ShowMember or ClearEntry
// leaves filling_ raised for the rest of that fill.
void JointVentureWindow::SetCell(int row, int column, const QString& text) {
    const bool was = filling_;
    filling_ = true;
    blocks_->item(row, column)->setText(text);
    filling_ = was;
}

void JointVentureWindow::SetSourceCheck(std::function<bool(const JvMemberRecord&)> present) {
    present_ = std::move(present);
    Rebuild();
}

// Throws away the copy and its check boxes and reads the members again, so every selection is lost
// after each save or delete. Row i of the table is member i, which DeleteCurrent relies on when it
// passes the row as the member index.
void JointVentureWindow::Rebuild() {
    entries_.clear();
    for (const JvMemberRecord& m : jv_.Members())
        entries_.push_back({m, false});
    list_->setRowCount(static_cast<int>(entries_.size()));
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
        const JvMemberRecord& m = entries_[static_cast<std::size_t>(i)].member;
        auto* check = ReadOnlyItem({}, Qt::AlignCenter);
        check->setFlags(check->flags() | Qt::ItemIsUserCheckable);
        check->setCheckState(Qt::Unchecked);
        list_->setItem(i, ListSelected, check);
        list_->setItem(i, ListNo, ReadOnlyItem(QString::number(i + 1)));
        list_->setItem(i, ListName, ReadOnlyItem(Q(m.企業名), Qt::AlignLeft | Qt::AlignVCenter));
        list_->setItem(i, ListBestP, ReadOnlyItem(Amount(HighestP(m))));
        list_->setItem(i, ListY, ReadOnlyItem(Amount(m.評点Y)));
        list_->setItem(i, ListEquity, ReadOnlyItem(Amount(m.自己資本額)));
        list_->setItem(i, ListW, ReadOnlyItem(Amount(m.評点W)));
        // Without a source check every member counts as present; a member that fails it keeps its
        // figures but gets the mark after its name and the disabled text colour in every column.
        if (present_ && !present_(m)) {
            list_->item(i, ListName)->setText(Q(m.企業名) + QString::fromUtf8(kNoSourceMark));
            for (int c = 0; c < ListColumns; ++c)
                list_->item(i, c)->setForeground(palette().brush(QPalette::Disabled, QPalette::Text));
        }
    }
}

// An out-of-range index is ignored; the check box only mirrors the stored flag, because the list
// accepts no edits.
void JointVentureWindow::SetSelected(int index, bool selected) {
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return;
    entries_[static_cast<std::size_t>(index)].selected = selected;
    list_->item(index, ListSelected)->setCheckState(selected ? Qt::Checked : Qt::Unchecked);
}

// Resets the list's current record as well as the widgets, so a following SaveEntry starts from a
// default record; UpdateTotals then refills the total row from the blank cells.
void JointVentureWindow::ClearEntry() {
    jv_.Current() = JvMemberRecord{};
    filling_ = true;
    for (int r = 0; r < kJvBlockCount; ++r) {
        for (int c = 0; c < BlockColumns; ++c)
            blocks_->item(r, c)->setText({});
    }
    for (QLineEdit* box : fields_)
        box->clear();
    filling_ = false;
    UpdateTotals();
}

void JointVentureWindow::ShowMember(int index) {
    // When the list cannot open member index, nothing changes: the grid, the fields and the
    // selected row stay as they were.
    if (!jv_.GetHandOpen(index))
        return;
    list_->selectRow(index);
    const JvMemberRecord& m = jv_.Current();
    filling_ = true;
    // Stops before the total row, which UpdateTotals recomputes from the loaded rows at the end.
    for (int r = 0; r < kJvTotalBlock; ++r) {
        const JvWorkTypeBlock& b = m.blocks[static_cast<std::size_t>(r)];
        SetCell(r, Applied, Q(b.申請区分));
        SetCell(r, Permit, Q(b.許可区分));
        SetCell(r, Earlier, Amount(b.基準決算以前));
        SetCell(r, Base, Amount(b.基準決算));
        SetCell(r, Average, Amount(b.二年平均));
        SetCell(r, X1, QString::number(b.評点X1));
        SetCell(r, Grade1, QString::number(b.一級));
        SetCell(r, Grade2, QString::number(b.二級));
        SetCell(r, Grade3, QString::number(b.その他));
        SetCell(r, Z, QString::number(b.評点Z));
        SetCell(r, P, QString::number(b.総合評点P));
    }
    FieldBox(Name)->setText(Q(m.企業名));
    FieldBox(Y)->setText(QString::number(m.評点Y));
    FieldBox(Equity)->setText(Amount(m.自己資本額));
    FieldBox(Staff)->setText(Amount(m.建設業従事職員数));
    FieldBox(W1)->setText(QString::number(m.労働福祉の状況));
    FieldBox(W2)->setText(QString::number(m.工事安全成績));
    FieldBox(W3)->setText(QString::number(m.営業年数点数));
    FieldBox(W4)->setText(QString::number(m.経理事務士点数));
    FieldBox(W)->setText(QString::number(m.評点W));
    filling_ = false;
    UpdateTotals();
}

// Only the two flag columns of a row above the total react. The next value of the cycle is
// written; an unknown text gives index -1, so (-1 + 1) % size restarts at the empty value. E.g. 許可
// holding 般 is index 2, and (2 + 1) % 3 = 0 empties it.
void JointVentureWindow::OnBlockClicked(int row, int column) {
    if (row >= kJvTotalBlock || (column != Applied && column != Permit))
        return;
    const QStringList& cycle = column == Applied ? kAppliedCycle : kPermitCycle;
    const int at = static_cast<int>(cycle.indexOf(CellText(row, column)));
    SetCell(row, column, cycle[(at + 1) % cycle.size()]);
}

// Ignores the code's own writes and the total row. A typed completed-works amount is parsed
// leniently, rewritten through the mask and the totals follow; the other columns stay as typed and
// are only parsed on save.
void JointVentureWindow::OnBlockChanged(int row, int column) {
    if (filling_ || row >= kJvTotalBlock)
        return;
    if (IsAmountColumn(column)) {
        SetCell(row, column, Amount(ParseLenient(CellText(row, column).toStdString())));
        UpdateTotals();
    }
}

// Sums each completed-works column over the rows above the total row, leaving out the sub-type
// rows, and writes each sum through SetCell so no change handler runs.
void JointVentureWindow::UpdateTotals() {
    for (const int c : {Earlier, Base, Average}) {
        double sum = 0;
        for (int r = 0; r < kJvTotalBlock; ++r) {
            if (!IsSubWorkType(r))
                sum += ParseLenient(CellText(r, c).toStdString());
        }
        SetCell(kJvTotalBlock, c, Amount(sum));
    }
}

// Name and empty boxes are left alone. Y is clamped to 0..kHighestY with a beep when it had to
// move, e.g. 1500 becomes 1430 and -3 becomes 0. Equity and staff beep when negative and are
// always rewritten through the amount mask, a negative as 0. The W fields are not checked here.
void JointVentureWindow::OnFieldLeft(Field f) {
    QLineEdit* box = FieldBox(f);
    if (f == Name || box->text().isEmpty())
        return;
    const double v = ParseLenient(box->text().toStdString());
    if (f == Y) {
        const double clamped = std::clamp(v, 0.0, static_cast<double>(kHighestY));
        if (clamped != v) {
            QApplication::beep();
            box->setText(QString::number(clamped));
        }
    } else if (f == Equity || f == Staff) {
        if (v < 0)
            QApplication::beep();
        box->setText(Amount(std::max(v, 0.0)));
    }
}

// Copies every grid row, the total row included, and every field into the list's current record.
// The work type is numbered from 1, hence r + 1. 完工高 comes from the total row's two-year average,
// so it is only right when UpdateTotals has run on the current grid.
void JointVentureWindow::FillCurrentFromEntry() {
    JvMemberRecord& m = jv_.Current();
    const auto whole = [](const QString& text) { return ParseLenientWhole(text.toStdString()); };
    const auto amount = [](const QString& text) { return ParseLenient(text.toStdString()); };
    for (int r = 0; r < kJvBlockCount; ++r) {
        JvWorkTypeBlock& b = m.blocks[static_cast<std::size_t>(r)];
        // A sub-type is applied for and permitted as its parent work type is.
        const int flagsRow = IsSubWorkType(r) ? ParentRow(r) : r;
        b.申請区分 = CellText(flagsRow, Applied).toStdString();
        b.許可区分 = CellText(flagsRow, Permit).toStdString();
        b.工事の種類 = ChangeNumTo工種(r + 1);
        b.基準決算以前 = amount(CellText(r, Earlier));
        b.基準決算 = amount(CellText(r, Base));
        b.二年平均 = amount(CellText(r, Average));
        b.評点X1 = whole(CellText(r, X1));
        b.一級 = whole(CellText(r, Grade1));
        b.二級 = whole(CellText(r, Grade2));
        b.その他 = whole(CellText(r, Grade3));
        b.評点Z = whole(CellText(r, Z));
        b.総合評点P = whole(CellText(r, P));
    }
    m.企業名 = FieldBox(Name)->text().trimmed().toStdString();
    // Without a year provider the record is stored with year 0.
    m.年度 = year_ ? year_() : 0;
    m.DataSource = kJvEnteredByHand;
    m.評点Y = whole(FieldBox(Y)->text());
    m.自己資本額 = amount(FieldBox(Equity)->text());
    m.建設業従事職員数 = amount(FieldBox(Staff)->text());
    m.完工高 = m.blocks[kJvTotalBlock].二年平均;
    m.労働福祉の状況 = whole(FieldBox(W1)->text());
    m.工事安全成績 = whole(FieldBox(W2)->text());
    m.営業年数点数 = whole(FieldBox(W3)->text());
    m.経理事務士点数 = whole(FieldBox(W4)->text());
    m.評点W = whole(FieldBox(W)->text());
}

// Runs the leave-field checks from Y onward first, so a value still being typed is clamped and
// formatted before it is read. A blank name shows the missing-name notice and stores nothing.
// After the store, a notice raised by the list is shown, the copy is rebuilt and the row holding
// the saved name, when RcDoubleCheck finds one, is selected.
bool JointVentureWindow::SaveEntry() {
    // What is being typed belongs to the entry.
    for (int f = Y; f < FieldCount; ++f)
        OnFieldLeft(static_cast<Field>(f));
    if (FieldBox(Name)->text().trimmed().isEmpty()) {
        prompter_.Show({kJvNameMissing, kJvSaveTitle});
        return false;
    }
    FillCurrentFromEntry();
    const std::string name = jv_.Current().企業名;
    jv_.PutHandClose();
    if (auto problem = jv_.TakeNotice())
        prompter_.Show(*problem);
    Rebuild();
    if (const auto index = jv_.RcDoubleCheck(name))
        list_->selectRow(*index);
    return true;
}

// Closed is emitted before the base handler runs.
void JointVentureWindow::closeEvent(QCloseEvent* event) {
    emit Closed();
    QWidget::closeEvent(event);
}

// Works on the table's current row, not on the record in the hand entry. Nothing happens without a
// current row or when either of the two questions is answered no.
bool JointVentureWindow::DeleteCurrent() {
    const int index = list_->currentRow();
    if (index < 0 || index >= static_cast<int>(entries_.size()))
        return false;
    const std::string name = entries_[static_cast<std::size_t>(index)].member.企業名;
    if (!prompter_.Confirm({name + kJvDeleteQuestion, kJvDeleteTitle, NoticeIcon::Exclamation}) ||
        !prompter_.Confirm({name + kJvDeleteAgainQuestion, kJvDeleteAgainTitle, NoticeIcon::Exclamation}))
        return false;
    // The row is passed as the member index, which holds because Rebuild lays out the rows in the
    // list's order. Afterwards the copy is rebuilt and the hand entry emptied.
    jv_.jv経審BufDelete(index);
    if (auto problem = jv_.TakeNotice())
        prompter_.Show(*problem);
    Rebuild();
    ClearEntry();
    return true;
}

}  // namespace dorvo::ui
