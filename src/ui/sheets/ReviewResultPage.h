#pragma once
// The 経審結果 tab: the three review options, the result grids (P, X1 and Z per work type; W;
// X2; the Y indicators), the review proposal (経審のご提案) and the trial computation under the
// current review scheme (現行基準) beside the older scheme's P, with the same options. A change of
// an option is announced at once so that the result is recomputed; the chart buttons, the
// mitigation preview and the current scheme's summary page are announced for the frame to open.
#include <QWidget>
#include <string>
#include <vector>

#include "base/ReviewOptions.h"
#include "scoring/ReviewResult.h"
#include "scoring/current/CurrentReview.h"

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
    // The current scheme's page: its result beside `old`'s P, or, without a result, why there is
    // none.
    void ShowCurrentResult(const current::CurrentReviewResult* result, const ReviewResult& old,
                           const QString& why);
    // The pages of the tab: 0 詳細, 1 サマリー, 2 現行基準.
    void ShowPage(int page);
    int PageShown() const;

    SheetModel* WorkTypeGrid() const { return workTypes_; }
    SheetModel* X2Grid() const { return x2_; }
    SheetModel* WGrid() const { return w_; }
    SheetModel* YGrid() const { return y_; }
    SheetModel* ProposalGrid() const { return proposal_; }
    // The current scheme's grids (the page is built the first time it is needed).
    SheetModel* CurrentWorkTypeGrid() { return CurrentPage().workTypes; }
    SheetModel* CurrentX2Grid() { return CurrentPage().x2; }
    SheetModel* CurrentYGrid() { return CurrentPage().y; }
    SheetModel* CurrentWGrid() { return CurrentPage().w; }
    QLabel* ProvisionalNotice() const { return provisional_; }

  signals:
    void OptionsChanged(const ReviewOptions& options);
    // A chart button: 1 the twelve indicators, 2 the four groups, 3 the contributions.
    void GraphRequested(int mode);
    void MitigationPreviewRequested();
    // エクセル保存 and 印刷 on the proposal page.
    void WorkbookRequested();
    void ProposalPrintRequested();
    // 試算表の印刷 on the current scheme's page.
    void CurrentSummaryRequested();
    // Another page of the tab is shown (0 詳細, 1 サマリー, 2 現行基準).
    void PageChanged(int page);

  private:
    QWidget* BuildOptions();
    QWidget* BuildDetails();
    QWidget* BuildProposal();
    struct CurrentGrids {
        QLabel* note = nullptr;
        SheetModel* workTypes = nullptr;
        SheetModel* x2 = nullptr;
        SheetModel* y = nullptr;
        SheetModel* w = nullptr;
    };
    // The 現行基準 page, built the first time: its widgets would otherwise slow every tab switch.
    CurrentGrids& CurrentPage();
    QWidget* BuildCurrent();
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
    QWidget* currentPlace_;
    CurrentGrids current_;
};

}  // namespace dorvo::ui
