/*
 * Shows a ReviewComparison as a read-only table whose rows come from ComparisonRows. Each
 * comparison column becomes a grid column of figures; each column after the first is followed by a
 * 差 column holding its difference. Show rebuilds the model from scratch and records two maps:
 * valueColumns_, from comparison column to grid column, and columnDatasets_, from grid column to
 * simulation number. ColumnOf and HeadingDoubleClicked read these maps, so they match only the
 * comparison last passed to Show. Buttons, option changes and closing are passed on as signals.
 */
#include "ui/windows/ComparisonWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>

#include "base/NumberMask.h"
#include "scoring/ComparisonRows.h"
#include "scoring/ProvisionalTables.h"
#include "ui/sheets/ReviewOptionsFrame.h"
#include "ui/grid/SubWindow.h"

namespace dorvo::ui {
namespace {

// Text color of a difference cell that IsWorse judges worse.
const QColor kWorse(204, 0, 0);
const QColor kBestBack(255, 242, 204);
const QColor kHeadingBack(242, 242, 242);

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Any nonzero decimals count gives three places, e.g. decimals 2 still formats with "#,##0.000".
QString Figure(double v, int decimals) {
    return Q(FormatMask(v, decimals == 0 ? "#,##0" : "#,##0.000"));
}

// Exact zero shows as "±0". Otherwise the sign is written by hand and the magnitude formatted,
// e.g. -12 with decimals 0 gives "−" followed by Figure(12, 0).
QString Signed(double v, int decimals) {
    if (v == 0)
        return QStringLiteral("±0");
    return (v > 0 ? QStringLiteral("+") : QStringLiteral("−")) + Figure(std::abs(v), decimals);
}

QStandardItem* Cell(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

}  // namespace

ComparisonWindow::ComparisonWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("comparison"));
    setWindowTitle(QStringLiteral("シミュレーション比較"));
    auto* layout = new QVBoxLayout(this);
    title_ = new QLabel(this);
    title_->setStyleSheet(QStringLiteral("font-size: 13pt; font-weight: bold;"));
    layout->addWidget(title_);
    auto* top = new QHBoxLayout;
    options_ = new ReviewOptionsFrame(this);
    connect(options_, &ReviewOptionsFrame::OptionsChanged, this, &ComparisonWindow::OptionsChanged);
    top->addWidget(options_);
    top->addStretch();
    // Entries follow the Button enum order so buttons_ can be indexed by it; the first string is
    // the object name, the second the caption.
    static const char* const kButtons[ButtonCount][2] = {
        {"preview", "プレビュー"}, {"print", "印刷"}, {"pdf", "PDFに保存"}, {"close", "閉じる"}};
    for (int b = 0; b < ButtonCount; ++b) {
        buttons_[b] = new QPushButton(QString::fromUtf8(kButtons[b][1]), this);
        buttons_[b]->setObjectName(QString::fromLatin1(kButtons[b][0]));
        top->addWidget(buttons_[b], 0, Qt::AlignBottom);
    }
    connect(buttons_[Preview], &QPushButton::clicked, this, &ComparisonWindow::PreviewRequested);
    connect(buttons_[Print], &QPushButton::clicked, this, &ComparisonWindow::PrintRequested);
    connect(buttons_[Pdf], &QPushButton::clicked, this, &ComparisonWindow::PdfRequested);
    connect(buttons_[Close], &QPushButton::clicked, this, [this] { CloseWindowOf(this); });
    layout->addLayout(top);
    // Hidden until Show receives at least one provisional table.
    provisional_ = new QLabel(this);
    provisional_->setObjectName(QStringLiteral("provisionalNotice"));
    provisional_->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    provisional_->hide();
    layout->addWidget(provisional_);
    model_ = new QStandardItemModel(this);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("comparisonGrid"));
    view_->setModel(model_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    view_->verticalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view_->verticalHeader()->setDefaultSectionSize(22);
    view_->horizontalHeader()->setToolTip(QStringLiteral("見出しをダブルクリックすると、そのデータを開きます"));
    // The header passes a grid column, which HeadingDoubleClicked maps to a simulation through
    // columnDatasets_.
    connect(view_->horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
            &ComparisonWindow::HeadingDoubleClicked);
    layout->addWidget(view_, 1);
    auto* hint = new QLabel(QStringLiteral("◎：業種ごとの総合評点Pが最も高いデータ　　差：実データとの差（赤は実データより悪い）"),
                            this);
    layout->addWidget(hint);
    CloseOnEscape(this);
    resize(900, 640);
}

void ComparisonWindow::SetOptions(const ReviewOptions& options) {
    options_->SetOptions(options);
}

void ComparisonWindow::Show(const ReviewComparison& comparison, const std::vector<std::string>& provisionalTables) {
    // shown_ is stored here because ColumnOf pairs shown_.columns with the valueColumns_ built
    // below, so both must come from the same call.
    shown_ = comparison;
    title_->setText(QStringLiteral("シミュレーション比較　") + Q(comparison.company) + QStringLiteral("　事業年度 ") +
                    QString::number(comparison.fiscalYear));
    provisional_->setText(Q(ProvisionalTablesLine(provisionalTables)));
    provisional_->setVisible(!provisionalTables.empty());

    const std::vector<ComparisonRow> rows = ComparisonRows(comparison);
    // clear() also drops the header labels, which are set again below.
    model_->clear();
    columnDatasets_.clear();
    valueColumns_.clear();
    QStringList headings;
    // With three comparison columns the grid runs 0 (first), 1 (second), 2 (its 差), 3 (third), 4
    // (its 差), and valueColumns_ becomes {0, 1, 3}. Each 差 column maps to its own simulation, so
    // double-clicking its heading opens that dataset too.
    for (std::size_t k = 0; k < comparison.columns.size(); ++k) {
        const ComparisonColumn& column = comparison.columns[k];
        // Read before the push, so the size is the grid index this column's figures take.
        valueColumns_.push_back(static_cast<int>(columnDatasets_.size()));
        columnDatasets_.push_back(column.simulation);
        QString heading = Q(column.selection.Title());
        if (!column.label.empty())
            heading += QStringLiteral("\n") + Q(column.label);
        headings << heading;
        if (k > 0) {
            columnDatasets_.push_back(column.simulation);
            headings << QStringLiteral("差");
        }
    }
    model_->setColumnCount(static_cast<int>(headings.size()));
    model_->setHorizontalHeaderLabels(headings);
    model_->setRowCount(static_cast<int>(rows.size()));
    QStringList captions;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const ComparisonRow& row = rows[r];
        captions << Q(row.caption);
        for (std::size_t k = 0; k < comparison.columns.size(); ++k) {
            const int at = valueColumns_[k];
            const std::optional<double> v = ComparisonValue(row, comparison.columns[k].review);
            QStandardItem* value = Cell(v ? Figure(*v, row.decimals) : QString());
            // The best mark wins over the heading background; heading rows are bold either way.
            if (IsBestCell(row, comparison, k)) {
                value->setText(QStringLiteral("◎ ") + value->text());
                value->setBackground(kBestBack);
            } else if (row.heading) {
                value->setBackground(kHeadingBack);
            }
            if (row.heading) {
                QFont bold = value->font();
                bold.setBold(true);
                value->setFont(bold);
            }
            model_->setItem(static_cast<int>(r), at, value);
            // The first column gets no difference. Later columns put theirs right after their
            // figures, at at + 1.
            if (k == 0)
                continue;
            const std::optional<double> d = DifferenceFromReal(row, comparison, k);
            QStandardItem* difference = Cell(d ? Signed(*d, row.decimals) : QString());
            // Red only when a difference exists and IsWorse judges it so; a missing difference
            // leaves the cell empty.
            if (d && IsWorse(row, *d))
                difference->setForeground(kWorse);
            if (row.heading)
                difference->setBackground(kHeadingBack);
            model_->setItem(static_cast<int>(r), at + 1, difference);
        }
    }
    model_->setVerticalHeaderLabels(captions);
    view_->resizeColumnsToContents();
    // Columns are sized to their content but kept at least 72 pixels wide.
    for (int c = 0; c < model_->columnCount(); ++c)
        view_->setColumnWidth(c, std::max(view_->columnWidth(c), 72));
}

// Linear search; the first comparison column with that simulation number wins.
int ComparisonWindow::ColumnOf(int simulation) const {
    for (std::size_t k = 0; k < shown_.columns.size(); ++k) {
        if (shown_.columns[k].simulation == simulation)
            return valueColumns_[k];
    }
    return -1;
}

// Matches by vertical header text and takes the first row with that caption. An unknown caption or
// an empty cell gives empty text.
QString ComparisonWindow::CellText(const QString& rowCaption, int column) const {
    for (int r = 0; r < model_->rowCount(); ++r) {
        const QStandardItem* head = model_->verticalHeaderItem(r);
        if (head && head->text() == rowCaption) {
            const QStandardItem* item = model_->item(r, column);
            return item ? item->text() : QString();
        }
    }
    return {};
}

// Double-clicks outside the known columns, e.g. before any Show, are ignored.
void ComparisonWindow::HeadingDoubleClicked(int column) {
    if (column >= 0 && column < static_cast<int>(columnDatasets_.size()))
        emit DatasetRequested(columnDatasets_[static_cast<std::size_t>(column)]);
}

void ComparisonWindow::closeEvent(QCloseEvent* event) {
    emit Closed();
    QWidget::closeEvent(event);
}

}  // namespace dorvo::ui
