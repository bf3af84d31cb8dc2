/*
 * Builds the overview window: a filter box with CSV and close buttons, a progress bar with a
 * cancel button, a status line and a sortable table. ShowProgress updates the bar while a run is
 * under way. ShowRows keeps the finished rows in rows_ and rebuilds the whole QStandardItemModel
 * from them in one pass, then disables cancel and enables CSV. The model is shown through the
 * NameFilter proxy, which filters and sorts it. Each file cell carries its row's index in rows_
 * under kRowRole, so double-clicks and ShownRows map proxy rows back to rows_ whatever the sort
 * and filter.
 */
#include "ui/windows/OverviewWindow.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QVBoxLayout>
#include <map>

#include "base/NumberMask.h"
#include "storage/WorkTypes.h"
#include "ui/grid/SubWindow.h"

namespace dorvo::ui {
namespace {

// Sort key stored beside the display text; the proxy sorts by this role (set in the constructor),
// so numeric cells compare by value: 1,000 sorts after 999 rather than before it as text would.
constexpr int kSortRole = Qt::UserRole + 1;
constexpr int kRowRole = Qt::UserRole + 2;  // the row's index in rows_
const QColor kErrorText(204, 0, 0);

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// Read-only text cell whose sort key is the same text.
QStandardItem* TextItem(const QString& text) {
    auto* item = new QStandardItem(text);
    item->setEditable(false);
    item->setData(text, kSortRole);
    return item;
}

// Read-only, right-aligned number cell: its text is formatted by FormatMask with the "#,##0" mask,
// but its sort key is the unformatted value.
QStandardItem* NumberItem(double value) {
    auto* item = new QStandardItem(Q(FormatMask(value, "#,##0")));
    item->setEditable(false);
    item->setData(value, kSortRole);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

// The file or the company name holds the filter's text.
class NameFilter : public QSortFilterProxyModel {
  public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Trims the text so that blanks alone filter nothing out, then makes the proxy run
    // filterAcceptsRow again for every source row.
    void SetText(const QString& text) {
        text_ = text.trimmed();
        invalidateFilter();
    }

  protected:
    // An empty filter accepts every row; otherwise a row stays when its File or Company cell
    // contains the text, ignoring case. Rows of files that could not be reviewed have no Company
    // item, so they match by file name only.
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
        const QString& text = text_;
        if (text.isEmpty())
            return true;
        for (int column : {OverviewWindow::File, OverviewWindow::Company}) {
            const QString cell = sourceModel()->index(row, column, parent).data().toString();
            if (cell.contains(text, Qt::CaseInsensitive))
                return true;
        }
        return false;
    }

  private:
    QString text_;
};

}  // namespace

// The cancel button sits beside the progress bar, and the CSV and close buttons sit beside the
// filter box; CSV stays disabled until ShowRows has rows to write.
OverviewWindow::OverviewWindow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("overview"));
    setWindowTitle(QStringLiteral("全社一覧"));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(new QLabel(QStringLiteral("絞り込み（ファイル名・会社名）"), this));
    filter_ = new QLineEdit(this);
    filter_->setObjectName(QStringLiteral("filter"));
    filter_->setClearButtonEnabled(true);
    top->addWidget(filter_, 1);
    // Object name and caption for each button, indexed by the Button enum, so the order here must
    // follow Cancel, Csv, Close.
    static const char* const kButtons[ButtonCount][2] = {{"cancel", "中止"}, {"csv", "CSV出力"}, {"close", "閉じる"}};
    for (int b = 0; b < ButtonCount; ++b) {
        buttons_[b] = new QPushButton(QString::fromUtf8(kButtons[b][1]), this);
        buttons_[b]->setObjectName(QString::fromLatin1(kButtons[b][0]));
    }
    top->addWidget(buttons_[Csv]);
    top->addWidget(buttons_[Close]);
    layout->addLayout(top);
    auto* run = new QHBoxLayout;
    progress_ = new QProgressBar(this);
    progress_->setObjectName(QStringLiteral("progress"));
    run->addWidget(progress_, 1);
    run->addWidget(buttons_[Cancel]);
    layout->addLayout(run);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("status"));
    layout->addWidget(status_);

    model_ = new QStandardItemModel(this);
    proxy_ = new NameFilter(this);
    proxy_->setSourceModel(model_);
    proxy_->setSortRole(kSortRole);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("overviewGrid"));
    view_->setModel(proxy_);
    view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view_->setSelectionBehavior(QAbstractItemView::SelectRows);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->verticalHeader()->setDefaultSectionSize(22);
    // Column widths from the first rows only: measuring every row of a large home stalls the window.
    view_->horizontalHeader()->setResizeContentsPrecision(100);
    view_->setSortingEnabled(true);
    layout->addWidget(view_, 1);

    // proxy_ is held as a QSortFilterProxyModel, so it is cast back to NameFilter to reach
    // SetText; every keystroke refilters.
    connect(filter_, &QLineEdit::textChanged, this,
            [this](const QString& text) { static_cast<NameFilter*>(proxy_)->SetText(text); });
    connect(buttons_[Cancel], &QPushButton::clicked, this, &OverviewWindow::CancelRequested);
    connect(buttons_[Csv], &QPushButton::clicked, this, &OverviewWindow::CsvRequested);
    connect(buttons_[Close], &QPushButton::clicked, this, [this] { CloseWindowOf(this); });
    // The clicked index belongs to the proxy, and the kRowRole of its File sibling gives the
    // position in rows_, which stays right after sorting or filtering. An index outside rows_
    // emits nothing.
    connect(view_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) {
        const int row = index.sibling(index.row(), File).data(kRowRole).toInt();
        if (row >= 0 && row < static_cast<int>(rows_.size()))
            emit FileRequested(Q(rows_[static_cast<std::size_t>(row)].line.file));
    });
    buttons_[Csv]->setEnabled(false);
    CloseOnEscape(this);
    resize(1000, 600);
}

// The bar's maximum is set on every call, so total may change mid-run; done 3 of total 10 fills
// the bar to 30 % and the status names the file under way.
void OverviewWindow::ShowProgress(int done, int total, const QString& name) {
    progress_->setRange(0, total);
    progress_->setValue(done);
    status_->setText(QStringLiteral("経審の計算中です（%1 / %2）　%3").arg(done).arg(total).arg(name));
}

// The columns are the nine fixed ones, then one P column per work type applied in any reviewed
// file, ordered by work-type index, then the error column. Work types with indices 2 and 5 give
// columns 9 and 10, and the error column becomes 11.
void OverviewWindow::ShowRows(std::vector<OverviewRow> rows, bool cancelled, int total) {
    rows_ = std::move(rows);
    // The work types scored in any file, in work-type order, one column each.
    std::map<int, std::string> workTypes;
    for (const OverviewRow& row : rows_) {
        // A file without a review adds no column.
        if (!row.line.review)
            continue;
        for (const WorkTypeScore& s : row.line.review->workTypes) {
            // A work type counts only when applied is non-zero; emplace keeps the first name seen
            // for an index, so files sharing an index share one column.
            if (s.applied != 0)
                workTypes.emplace(s.index, s.workType);
        }
    }
    // Maps a work-type index to its model column, filled as the headings are appended.
    std::map<int, int> columnOf;
    QStringList headings = {QStringLiteral("ファイル"), QStringLiteral("会社名"), QStringLiteral("事業年度"),
                            QStringLiteral("データ"),   QStringLiteral("X2"),     QStringLiteral("Y"),
                            QStringLiteral("W"),        QStringLiteral("最高P"),  QStringLiteral("最高Pの業種")};
    for (const auto& [index, name] : workTypes) {
        columnOf[index] = static_cast<int>(headings.size());
        headings << Q(name) + QStringLiteral(" P");
    }
    // The error heading goes last, and ErrorColumn relies on that (column count minus one).
    headings << QStringLiteral("エラー");
    // Filled while detached from the view: a thousand rows in one go, not a signal per cell.
    view_->setSortingEnabled(false);
    // Turning sorting off and detaching the source model keeps the proxy and the view from
    // reacting to each setItem; both are restored after the fill.
    proxy_->setSourceModel(nullptr);
    // clear also drops the headings, so the column count and labels are set again below.
    model_->clear();
    model_->setColumnCount(static_cast<int>(headings.size()));
    model_->setHorizontalHeaderLabels(headings);
    // Model row n is rows_[n]; the proxy reorders only its own view, and kRowRole on the file item
    // keeps the link.
    model_->setRowCount(static_cast<int>(rows_.size()));
    for (std::size_t n = 0; n < rows_.size(); ++n) {
        const OverviewRow& row = rows_[n];
        const int at = static_cast<int>(n);
        QStandardItem* file = TextItem(Q(row.line.file));
        file->setData(at, kRowRole);
        model_->setItem(at, File, file);
        // A file that could not be reviewed gets only the file and error cells, both in red, with
        // the full message as a tooltip; its other cells stay empty.
        if (!row.line.review) {
            QStandardItem* error = TextItem(Q(row.line.error));
            error->setForeground(kErrorText);
            error->setToolTip(Q(row.line.error));
            file->setForeground(kErrorText);
            model_->setItem(at, ErrorColumn(), error);
            continue;
        }
        const ReviewResult& r = *row.line.review;
        model_->setItem(at, Company, TextItem(Q(r.company)));
        QStandardItem* year = TextItem(Q(r.fiscalYear));
        // The year sorts by its integer value; text that does not parse as an integer sorts as 0.
        year->setData(QString::fromStdString(r.fiscalYear).toInt(), kSortRole);
        year->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        model_->setItem(at, FiscalYear, year);
        model_->setItem(at, Dataset, TextItem(Q(row.dataset)));
        model_->setItem(at, X2, NumberItem(r.x2.X2));
        model_->setItem(at, Y, NumberItem(r.y.Y));
        model_->setItem(at, W, NumberItem(r.w.W));
        // The highest P among the applied work types; only a strictly larger P replaces the
        // current one, so on a tie the first in r.workTypes is kept.
        const WorkTypeScore* best = nullptr;
        for (const WorkTypeScore& s : r.workTypes) {
            if (s.applied == 0)
                continue;
            // columnOf holds every applied index, because the loop above used the same applied
            // test to build it.
            model_->setItem(at, columnOf[s.index], NumberItem(s.P));
            if (!best || s.P > best->P)
                best = &s;
        }
        // A reviewed file with no applied work type leaves both best-P cells empty.
        if (best) {
            model_->setItem(at, BestP, NumberItem(best->P));
            model_->setItem(at, BestWorkType, TextItem(Q(best->workType)));
        }
    }
    // The model is reattached before sorting is enabled, so the proxy takes in all new rows in one
    // reset.
    proxy_->setSourceModel(model_);
    view_->setSortingEnabled(true);
    // Column -1 means no sort, so the rows first appear in rows_ order until a header is clicked.
    view_->sortByColumn(-1, Qt::AscendingOrder);
    proxy_->sort(-1);
    view_->resizeColumnsToContents();
    // A maximum of at least 1 keeps a total of 0 from giving a 0–0 range, which Qt draws as a busy
    // indicator; a cancelled run leaves the bar at the share it reached, e.g. 40 of 100.
    progress_->setRange(0, std::max(total, 1));
    progress_->setValue(static_cast<int>(rows_.size()));
    buttons_[Cancel]->setEnabled(false);
    buttons_[Csv]->setEnabled(!rows_.empty());
    int failed = 0;
    for (const OverviewRow& row : rows_)
        failed += row.line.review ? 0 : 1;
    // A cancelled run reports how many of the total files it reached; a finished run reports the
    // count only.
    QString text = cancelled ? QStringLiteral("中止しました（%1 / %2 ファイル）").arg(rows_.size()).arg(total)
                             : QStringLiteral("%1 ファイルの経審を計算しました").arg(rows_.size());
    // The count of unreadable files is appended only when it is non-zero.
    if (failed > 0)
        text += QStringLiteral("　読めないファイル %1").arg(failed);
    status_->setText(text);
}

// Walks the proxy's rows from top to bottom, so the result follows the current sort and filter;
// each row's kRowRole names the entry in rows_. The pointers stay valid until ShowRows replaces
// rows_.
std::vector<const OverviewRow*> OverviewWindow::ShownRows() const {
    std::vector<const OverviewRow*> shown;
    for (int r = 0; r < proxy_->rowCount(); ++r) {
        const int row = proxy_->index(r, File).data(kRowRole).toInt();
        shown.push_back(&rows_[static_cast<std::size_t>(row)]);
    }
    return shown;
}

// Emits Closed for every close event that reaches the window, whatever closed it, then hands the
// event to QWidget.
void OverviewWindow::closeEvent(QCloseEvent* event) {
    emit Closed();
    QWidget::closeEvent(event);
}

}  // namespace dorvo::ui
