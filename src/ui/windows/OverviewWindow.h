#pragma once
// The overview of every data file (全社一覧): while the batch review runs, a progress bar with 中止;
// then a sortable grid of file, company, fiscal year, dataset, X2, Y, W, the best P and its work
// type, and one column per work type's P. A filter box keeps the rows whose file or company name
// holds its text. A file that could not be reviewed keeps its row with the reason. Double-clicking
// a row asks for that file; CSV出力 asks for the rows as shown to be written.
#include <QStandardItemModel>
#include <QWidget>
#include <string>
#include <vector>

#include "exchange/ReviewSummaryCsv.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSortFilterProxyModel;
class QTableView;

namespace dorvo::ui {

struct OverviewRow {
    ReviewSummaryLine line;
    std::string dataset;  // the dataset reviewed ("実データ")
};

class OverviewWindow : public QWidget {
    Q_OBJECT
  public:
    // The fixed columns; the work types' P follow, then the reason a file could not be reviewed.
    enum Column { File, Company, FiscalYear, Dataset, X2, Y, W, BestP, BestWorkType, FixedColumns };
    enum Button { Cancel, Csv, Close, ButtonCount };

    explicit OverviewWindow(QWidget* parent = nullptr);

    // The run: `done` of `total` files reviewed, `name` the one under way.
    void ShowProgress(int done, int total, const QString& name);
    // The run ended (cancelled: after `rows.size()` files): the grid shows the rows.
    void ShowRows(std::vector<OverviewRow> rows, bool cancelled, int total);

    const std::vector<OverviewRow>& Rows() const { return rows_; }
    // The rows in the order and with the filter shown.
    std::vector<const OverviewRow*> ShownRows() const;
    QStandardItemModel* Grid() const { return model_; }
    int ErrorColumn() const { return model_->columnCount() - 1; }
    QSortFilterProxyModel* Shown() const { return proxy_; }
    QTableView* GridView() const { return view_; }
    QLineEdit* Filter() const { return filter_; }
    QProgressBar* Progress() const { return progress_; }
    QPushButton* CommandButton(Button button) const { return buttons_[button]; }
    QLabel* Status() const { return status_; }

  signals:
    void CancelRequested();
    void CsvRequested();
    void FileRequested(const QString& file);
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    std::vector<OverviewRow> rows_;
    QLabel* status_;
    QLineEdit* filter_;
    QProgressBar* progress_;
    QStandardItemModel* model_;
    QSortFilterProxyModel* proxy_;
    QTableView* view_;
    QPushButton* buttons_[ButtonCount]{};
};

}  // namespace dorvo::ui
