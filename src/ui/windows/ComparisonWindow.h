#pragma once
// The comparison of a period's datasets (シミュレーション比較): one column per dataset, the real data
// first, then each simulation with a column of its difference from the real data (red when for
// the worse); rows as the comparison rows give them, the best P of each work type marked ◎. The
// review options above the grid apply to every column. Double-clicking a column's heading asks for
// that dataset on the data sheets.
#include <QWidget>
#include <string>
#include <vector>

#include "base/ReviewOptions.h"
#include "scoring/ReviewComparison.h"

class QLabel;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace dorvo::ui {

class ReviewOptionsFrame;

class ComparisonWindow : public QWidget {
    Q_OBJECT
  public:
    enum Button { Preview, Print, Pdf, Close, ButtonCount };

    explicit ComparisonWindow(QWidget* parent = nullptr);

    void SetOptions(const ReviewOptions& options);
    // Fills the grid; names the provisional score tables while any is in use.
    void Show(const ReviewComparison& comparison, const std::vector<std::string>& provisionalTables);

    const ReviewComparison& Shown() const { return shown_; }
    QStandardItemModel* Grid() const { return model_; }
    QTableView* GridView() const { return view_; }
    ReviewOptionsFrame* OptionsFrame() const { return options_; }
    QPushButton* CommandButton(Button button) const { return buttons_[button]; }
    QLabel* ProvisionalNotice() const { return provisional_; }
    // The grid column of the dataset's figures; -1 when it is not shown.
    int ColumnOf(int simulation) const;
    // The shown text of row `row` (its caption, as the comparison rows give it) in `column`.
    QString CellText(const QString& rowCaption, int column) const;

  signals:
    void OptionsChanged(const ReviewOptions& options);
    void DatasetRequested(int simulation);
    void PreviewRequested();
    void PrintRequested();
    void PdfRequested();
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void HeadingDoubleClicked(int column);

    ReviewComparison shown_;
    std::vector<int> columnDatasets_;  // per grid column, the simulation number it belongs to
    std::vector<int> valueColumns_;    // per comparison column, its grid column
    QLabel* title_;
    QLabel* provisional_;
    ReviewOptionsFrame* options_;
    QStandardItemModel* model_;
    QTableView* view_;
    QPushButton* buttons_[ButtonCount]{};
};

}  // namespace dorvo::ui
