#pragma once
// The data-entry window: the open dataset on eleven tabs (企業情報, 完工高, 技術職員, 社会性,
// 損益計算書, 貸借対照表, 分析決算書, 経審結果, キャッシュ・フロー, 税額表, 現行基準). What the user enters goes
// into the dataset's record at once; the save command writes it to the data file. Every half
// second the balance watch colours empty fields and marks a balance sheet that does not balance.
#include <QMessageBox>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "base/AppSettings.h"
#include "base/Prompter.h"
#include "base/ReviewOptions.h"
#include "base/SettingsStore.h"
#include "dataset/DatasetSession.h"
#include "dataset/Startup.h"
#include "scoring/ReviewResult.h"
#include "scoring/ScoreTables.h"
#include "scoring/current/CurrentReview.h"
#include "scoring/current/CurrentTableLoad.h"
#include "ui/sheets/CompanyRules.h"

class QTabWidget;
class QTimer;

namespace dorvo::ui {

class AnalyticPage;
class BalanceSheetPage;
class BalanceSheetSheet;
class CashFlowPage;
class CompanyInfoPage;
class CompletedWorksSheet;
class CurrentSchemePage;
class IncomeStatementSheet;
class ReviewResultPage;
class SheetView;
class SocialPage;
class StaffSheet;
class TaxSheetPage;

// Yes, No or Cancel to a question.
using ThreeWayQuestion = std::function<QMessageBox::StandardButton(const Notice&)>;

struct DataEntryServices {
    DatasetSession& session;
    Class経審Tables_Serach& tables;
    ReviewOptions& options;
    Prompter& prompter;
    const std::vector<Authority>& authorities;
    CompletedWorksLinks links;      // whether the completed-works total feeds the income statement
    ThreeWayQuestion ask;           // a message box unless a test answers
    const SettingsStore& settings;  // the tax linkage (税務計算連動)
    const std::vector<TaxChecklistItem>& taxChecklist;  // 税務の勘どころ of the reference database
    // The current review scheme's tables; none when the reference database lacks them, and then
    // why, for the 経審結果 tab to say.
    const current::CurrentScheme* currentScheme = nullptr;
    std::string currentSchemeProblem = {};
};

class DataEntryWindow : public QWidget {
    Q_OBJECT
  public:
    enum Tab { Company, Works, Staff, Social, Income, Balance, Analytic, Review, CashFlow, Tax, CurrentScheme, TabCount };

    explicit DataEntryWindow(DataEntryServices services, QWidget* parent = nullptr);

    // Lays out and fills every tab for the session's dataset and shows the first tab.
    void ShowDataset();
    void SelectTab(int tab);
    int CurrentTab() const;
    static QString TabCaption(int tab);
    bool HasChanges() const { return changed_; }
    // The save command: the balance check, then the dataset written; false when nothing was saved.
    bool Save();
    // The balance check run before saving and before another function opens on the dataset: an
    // unbalanced previous period is reported, an unbalanced base period gets the tax linkage re-run
    // and is reported if it still does not balance. Each report offers OK (go on) or 戻る: false
    // when the user goes back to the balance sheet, and what was to follow does not happen.
    bool CheckBalances();
    // With unsaved changes asks whether to keep them (Yes saves, No discards); false when the user
    // cancels or the save failed, and the window stays.
    bool ConfirmClose();
    const ReviewResult& Result() const { return result_; }
    // The current scheme's result with the same options; none without its tables. It is worked
    // out when asked for or when the result tab's 現行基準 page shows, not on every keystroke.
    const std::optional<current::CurrentReviewResult>& CurrentResult();
    // Asked first when the window is about to close; false keeps it open.
    void SetBeforeClose(std::function<bool()> guard) { beforeClose_ = std::move(guard); }
    // Forgets that there are unsaved changes (the dataset is being dropped on purpose).
    void DiscardChanges() { SetChanged(false); }
    // Reads the dataset again from its file (another program changed it), dropping the edits, and
    // shows it on the tab shown; false, with the reason shown, when it cannot be read.
    bool ReloadFromFile();
    // Commits the text being typed into the record, before the dataset is saved or replaced.
    void ReleaseFocus() { CommitPendingEntry(); }
    // The completed-works links as the options set them: the income statement's 完成工事高 follows
    // the completed works (and is locked) while the dataset's link is on.
    void ApplyLinks(const CompletedWorksLinks& links);
    // The tax linkage settings changed: the tax sheet, when shown, is prepared again.
    void RebuildTaxSheet();
    // A section was read from a file into the record: the sheets show it as unsaved changes.
    void MarkImported();
    // A linked simulation's tax relinked into its statements (the save's balance check re-runs it).
    void RelinkTax();

    QTabWidget* Tabs() const { return tabs_; }
    CompanyInfoPage* CompanyPage() const { return companyPage_; }
    SocialPage* SocialTab() const { return socialPage_; }
    SheetView* WorksView() const { return worksView_; }
    SheetView* StaffView() const { return staffView_; }
    SheetView* IncomeUpperView() const { return incomeUpper_; }
    SheetView* IncomeLowerView() const { return incomeLower_; }
    BalanceSheetPage* BalancePage() const { return balancePage_; }
    ReviewResultPage* ReviewPage() const { return reviewPage_; }
    TaxSheetPage* TaxPage() const { return taxPage_; }
    AnalyticPage* AnalyticTab() const { return analyticPage_; }
    CashFlowPage* CashFlowTab() const { return cashFlowPage_; }
    CurrentSchemePage* CurrentSchemeTab() const { return currentPage_; }

  signals:
    // A short notice for the status bar (three seconds).
    void Message(const QString& text);
    void TabShown(int tab);
    // Another dataset (or the same one reloaded) is shown on the tabs.
    void DatasetShown();
    void ChangedStateChanged(bool changed);
    // The window is closing for good (after the question about unsaved changes).
    void Closing();
    // The dataset was written to its data file.
    void Saved();
    // A save found the dataset deleted by another program: nothing was written.
    void DatasetGone();
    // The user typed another fiscal year for the open period (of a file that has a name).
    void FiscalYearChangeRequested(int year);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    // The tab shown filled again from the session's record.
    void ShowAgain();
    QWidget* BuildWorksTab();
    QWidget* BuildStaffTab();
    QWidget* BuildIncomeTab();
    void ConnectSheets();
    void OnTabChanged(int tab);
    void EnterTab(int tab);
    void Watch();
    void WatchBalance();
    // The sheets are the window in front of the document area (or stand alone).
    bool InFront() const;
    void AdjustBalance(int slot);
    void CommitPendingEntry();
    void MarkChanged();
    void SetChanged(bool changed);
    void RecomputeReview();
    // The current scheme's result worked out again when it is out of date, and shown.
    void ShowCurrentResult();
    void TakeMonthsIntoWorks();
    void LinkCompletedWorks();
    bool WorksLinked() const;
    void Warn(const Notice& notice);
    void Refused(const QString& reason);
    PeriodRecord& Record();

    DataEntryServices s_;
    std::function<bool()> beforeClose_;
    QTabWidget* tabs_;
    QTimer* watch_;
    CompanyInfoPage* companyPage_;
    SocialPage* socialPage_;
    SheetView* worksView_;
    SheetView* staffView_;
    SheetView* incomeUpper_;
    SheetView* incomeLower_;
    BalanceSheetPage* balancePage_;
    ReviewResultPage* reviewPage_;
    TaxSheetPage* taxPage_;
    AnalyticPage* analyticPage_;
    CashFlowPage* cashFlowPage_;
    CurrentSchemePage* currentPage_;
    CompletedWorksSheet* works_;
    StaffSheet* staff_;
    IncomeStatementSheet* income_;
    BalanceSheetSheet* balance_;
    ReviewResult result_;
    std::optional<current::CurrentReviewResult> currentResult_;
    bool currentStale_ = true;
    PeriodRecord pristine_;  // the dataset as loaded or last saved, for discarding edits
    bool changed_ = false;
    bool filling_ = false;
    bool closing_ = false;
    int shownTab_ = Company;
};

}  // namespace dorvo::ui
