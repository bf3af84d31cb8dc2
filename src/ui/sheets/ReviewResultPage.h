#pragma once
// The 経審結果 tab: the three review options, the result grids (P, X1 and Z per work type; W;
// X2; the Y indicators) and the review proposal (経審のご提案). A change of an option is
// announced at once so that the result is recomputed; the chart buttons and the mitigation
// preview are announced for the frame to open.
#include <QWidget>
#include <string>
#include <vector>

#include "base/ReviewOptions.h"
#include "scoring/ReviewResult.h"

class QLabel;
class QStackedWidget;

namespace dorvo::ui {

class ReviewOptionsFrame;
class SheetModel;
class SheetView;

class ReviewResultPage : public QWidget {
    Q_OBJECT
  public:
    explicit ReviewResultPage(QWidget* parent = nullptr);

    void SetOptions(const ReviewOptions& options);
    // Refills every grid; names the provisional score tables when there are any.
    void ShowResult(const ReviewResult& result, const std::vector<std::string>& provisionalTables);

    SheetModel* WorkTypeGrid() const { return workTypes_; }
    SheetModel* X2Grid() const { return x2_; }
    SheetModel* WGrid() const { return w_; }
    SheetModel* YGrid() const { return y_; }
    SheetModel* ProposalGrid() const { return proposal_; }
    QLabel* ProvisionalNotice() const { return provisional_; }

  signals:
    void OptionsChanged(const ReviewOptions& options);
    // A chart button: 1 the twelve indicators, 2 the four groups, 3 the contributions.
    void GraphRequested(int mode);
    void MitigationPreviewRequested();
    // エクセル保存 and 印刷 on the proposal page.
    void WorkbookRequested();
    void ProposalPrintRequested();

  private:
    QWidget* BuildOptions();
    QWidget* BuildDetails();
    QWidget* BuildProposal();
    SheetView* AddGrid(SheetModel* model, const std::vector<int>& widths, QWidget* parent);
    void ShowWorkTypes(const ReviewResult& r);
    void ShowX2(const ReviewResult& r);
    void ShowW(const ReviewResult& r);
    void ShowY(const ReviewResult& r);
    void ShowProposal(const ReviewResult& r);

    ReviewOptionsFrame* options_;
    QStackedWidget* pages_;
    QLabel* provisional_;
    SheetModel* workTypes_;
    SheetModel* x2_;
    SheetModel* w_;
    SheetModel* y_;
    SheetModel* proposal_;
};

}  // namespace dorvo::ui
