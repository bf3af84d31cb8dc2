/*
 * Hosts the tabs of one period record and carries it between the sheets, the session and the
 * review computation. The constructor makes every sheet and page, wraps each page in a scroll
 * area, and connects their edits, refusals and links. ShowDataset fills every tab from the
 * session's current record with filling_ set, so filling never counts as a change, and keeps a
 * pristine_ copy for a later discard. Any edit goes through MarkChanged to ChangedStateChanged. A
 * 500 ms timer refreshes the marks of the tab in front. Save commits the cell being typed in,
 * checks the balance sheet, and saves through the session, asking the user when another program
 * changed the same data.
 */
#include "ui/sheets/DataEntryWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QScrollArea>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "accounts/BalanceCheck.h"
#include "dataset/DataMessages.h"
#include "dataset/DatasetLoader.h"
#include "journal/TaxLinkageOnSheets.h"
#include "operations/OperationTexts.h"
#include "storage/DbError.h"
#include "ui/sheets/AnalyticPage.h"
#include "ui/sheets/BalanceDifferenceDialog.h"
#include "ui/sheets/BalanceSheetPage.h"
#include "ui/sheets/BalanceSheetSheet.h"
#include "ui/sheets/CashFlowPage.h"
#include "ui/sheets/CompanyInfoPage.h"
#include "ui/sheets/CompletedWorksSheet.h"
#include "ui/sheets/CurrentSchemePage.h"
#include "ui/sheets/IncomeStatementSheet.h"
#include "ui/grid/NumericBox.h"
#include "ui/sheets/ReviewResultPage.h"
#include "ui/grid/SheetView.h"
#include "ui/sheets/SocialPage.h"
#include "ui/sheets/StaffSheet.h"
#include "ui/grid/StatementGrid.h"
#include "ui/sheets/TaxSheetPage.h"

namespace dorvo::ui {

namespace {

constexpr int kWatchMilliseconds = 500;
constexpr int kStatementPoints = 12;
constexpr int kWorksPoints = 13;

// The base period's balance as the sheet holds it; re-running the tax linkage relinks a linked
// simulation's tax into its statements.
class SheetBalance : public BaseBalanceRepair {
  public:
    // Only a reference to the row is held, so the repair must not outlive the record;
    // CheckBalances keeps it local.
    SheetBalance(const BalanceSheetRow& base, std::function<void()> relink)
        : base_(base), relink_(std::move(relink)) {}
    void RerunTaxLinkage() override { relink_(); }
    void Wait(int) override {}
    // The difference is recomputed on every call, so it reflects a relinking that has just run.
    double Difference() override { return BalanceDifference(base_); }

  private:
    const BalanceSheetRow& base_;
    std::function<void()> relink_;
};

// Provisions of a period: 引当金（流動負債） + 引当金(固定負債) − 貸倒引当金(固定資産) − 貸倒引当金.
double Provisions(const BalanceSheetRow& b) {
    // For example, 100 + 50 − 10 − 20 gives 120.
    return b.引当金1 + b.引当金2 - b.引当金固定資産 - b.貸倒引当金;
}

QFont SheetFont(int points) {
    return QFont(QStringLiteral("IPAPGothic"), points);
}

SheetView* NewSheetView(const char* name, int points, QWidget* parent) {
    auto* v = new SheetView(parent);
    v->setObjectName(QString::fromLatin1(name));
    v->setFont(SheetFont(points));
    return v;
}

}  // namespace

DataEntryWindow::DataEntryWindow(DataEntryServices services, QWidget* parent)
    : QWidget(parent), s_(std::move(services)) {
    setObjectName(QStringLiteral("dataEntry"));
    works_ = new CompletedWorksSheet(this);
    staff_ = new StaffSheet(this);
    income_ = new IncomeStatementSheet(this);
    balance_ = new BalanceSheetSheet(this);
    tabs_ = new QTabWidget(this);
    tabs_->setObjectName(QStringLiteral("sheets"));
    companyPage_ = new CompanyInfoPage(s_.authorities, tabs_);
    socialPage_ = new SocialPage(tabs_);
    balancePage_ = new BalanceSheetPage(tabs_);
    balancePage_->AssetsView()->setFont(SheetFont(kStatementPoints));
    balancePage_->LiabilitiesView()->setFont(SheetFont(kStatementPoints));
    reviewPage_ = new ReviewResultPage(tabs_);
    taxPage_ = new TaxSheetPage(tabs_);
    taxPage_->SetChecklistItems(s_.taxChecklist);
    analyticPage_ = new AnalyticPage(tabs_);
    cashFlowPage_ = new CashFlowPage(tabs_);
    currentPage_ = new CurrentSchemePage(tabs_);
    // With no current scheme loaded, the work-life-balance list offers only its blank entry.
    if (s_.currentScheme) {
        std::vector<std::string> certificates;
        // Only the certificate names are passed on; the points stay in the tables.
        for (const auto& [name, points] : s_.currentScheme->tables.wlb)
            certificates.push_back(name);
        currentPage_->SetWlbCertificates(certificates);
    }
    // The position in this array is the tab index that TabCaption and the tab constants refer to,
    // so the two must stay in the same order. The Build calls also create worksView_ and
    // staffView_, which ConnectSheets needs.
    QWidget* pages[TabCount] = {companyPage_,     BuildWorksTab(), BuildStaffTab(), socialPage_,
                                BuildIncomeTab(), balancePage_,    analyticPage_,   reviewPage_,
                                cashFlowPage_,    taxPage_,        currentPage_};
    // A window smaller than a tab's content scrolls it rather than squeezing it.
    for (int t = 0; t < TabCount; ++t) {
        auto* scroll = new QScrollArea(tabs_);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(true);
        // The scroll area takes the page over, and setWidgetResizable lets the page grow with the
        // window.
        scroll->setWidget(pages[t]);
        tabs_->addTab(scroll, TabCaption(t));
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    watch_ = new QTimer(this);
    watch_->setInterval(kWatchMilliseconds);
    // The timer is only configured here; ShowDataset starts it.
    connect(watch_, &QTimer::timeout, this, &DataEntryWindow::Watch);
    connect(tabs_, &QTabWidget::currentChanged, this, &DataEntryWindow::OnTabChanged);
    // Sheets are connected after every page exists, because findChildren there finds only the
    // NumericBoxes made so far.
    ConnectSheets();
}

QString DataEntryWindow::TabCaption(int tab) {
    static const char* const kCaptions[TabCount] = {
        "企業情報",   "完工高",   "技術職員",           "社会性", "損益計算書", "貸借対照表",
        "分析決算書", "経審結果", "キャッシュ・フロー", "税額表", "現行基準"};
    // An index outside the tabs gives an empty caption.
    return tab >= 0 && tab < TabCount ? QString::fromUtf8(kCaptions[tab]) : QString();
}

QWidget* DataEntryWindow::BuildWorksTab() {
    auto* page = new QWidget(tabs_);
    auto* layout = new QVBoxLayout(page);
    worksView_ = NewSheetView("completedWorks", kWorksPoints, page);
    layout->addWidget(worksView_);
    return page;
}

QWidget* DataEntryWindow::BuildStaffTab() {
    auto* page = new QWidget(tabs_);
    auto* layout = new QVBoxLayout(page);
    staffView_ = NewSheetView("technicalStaff", kWorksPoints, page);
    layout->addWidget(staffView_);
    return page;
}

QWidget* DataEntryWindow::BuildIncomeTab() {
    auto* page = new QWidget(tabs_);
    auto* layout = new QHBoxLayout(page);
    incomeUpper_ = NewSheetView("incomeUpper", kStatementPoints, page);
    incomeLower_ = NewSheetView("incomeLower", kStatementPoints, page);
    // The upper income grid keeps its height at the top; ShowDataset fixes that height to its full
    // content.
    layout->addWidget(incomeUpper_, 0, Qt::AlignTop);
    layout->addWidget(incomeLower_);
    return page;
}

void DataEntryWindow::ConnectSheets() {
    connect(works_, &CompletedWorksSheet::Edited, this, &DataEntryWindow::MarkChanged);
    connect(staff_, &StaffSheet::Edited, this, &DataEntryWindow::MarkChanged);
    connect(income_, &IncomeStatementSheet::Edited, this, &DataEntryWindow::MarkChanged);
    connect(balance_, &BalanceSheetSheet::Edited, this, &DataEntryWindow::MarkChanged);
    connect(balancePage_, &BalanceSheetPage::IndicatorClicked, this, &DataEntryWindow::AdjustBalance);
    connect(companyPage_, &CompanyInfoPage::Edited, this, &DataEntryWindow::MarkChanged);
    connect(companyPage_, &CompanyInfoPage::FiscalYearEdited, this, [this](int year) {
        // A new file takes the year with its first save; a named file's period is renumbered in
        // the file, which is not this window's to do.
        if (s_.session.IsNewFile()) {
            // A year outside 0 to kHighestFiscalYear is refused with a beep, and the box is reset
            // to the year the record holds.
            if (year < 0 || year > kHighestFiscalYear) {
                QApplication::beep();
                Warn({kFiscalYearRange, FailureTitle("事業年度の入力"), NoticeIcon::Exclamation});
                companyPage_->ShowFiscalYear(Record().company.key.事業年度);
                return;
            }
            Record().company.key.事業年度 = static_cast<std::int16_t>(year);
            companyPage_->ShowFiscalYear(year);
            MarkChanged();
        } else if (!closing_) {
            emit FiscalYearChangeRequested(year);
        }
    });
    connect(socialPage_, &SocialPage::Edited, this, &DataEntryWindow::MarkChanged);
    connect(currentPage_, &CurrentSchemePage::Edited, this, &DataEntryWindow::MarkChanged);
    connect(currentPage_, &CurrentSchemePage::EntryRefused, this, &DataEntryWindow::Refused);
    connect(taxPage_, &TaxSheetPage::Edited, this, &DataEntryWindow::MarkChanged);
    connect(taxPage_, &TaxSheetPage::EntryRefused, this, &DataEntryWindow::Refused);
    for (NumericBox* box : findChildren<NumericBox*>())
        connect(box, &NumericBox::EntryRefused, this, &DataEntryWindow::Refused);
    connect(works_, &CompletedWorksSheet::EntryRefused, this, &DataEntryWindow::Refused);
    connect(staff_, &StaffSheet::EntryRefused, this, &DataEntryWindow::Refused);
    connect(income_, &IncomeStatementSheet::EntryRefused, this, &DataEntryWindow::Refused);
    connect(balance_, &BalanceSheetSheet::EntryRefused, this, &DataEntryWindow::Refused);
    connect(balance_, &BalanceSheetSheet::Warning, this, &DataEntryWindow::Warn);
    connect(works_, &CompletedWorksSheet::TotalsChanged, this, &DataEntryWindow::LinkCompletedWorks);
    connect(income_, &IncomeStatementSheet::UnappropriatedProfitChanged, balance_,
            &BalanceSheetSheet::TakeUnappropriatedProfit);
    // Only a click on the label column highlights; the sheet receives the view's row as it is.
    connect(worksView_, &SheetView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == 1)
            works_->Highlight(i.row());
    });
    connect(staffView_, &SheetView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == 1)
            staff_->Highlight(i.row());
    });
    connect(reviewPage_, &ReviewResultPage::PageChanged, this, [this](int page) {
        // The current-scheme result is computed only on the page with index 2, the same page that
        // RecomputeReview checks.
        if (page == 2)
            ShowCurrentResult();
    });
    connect(reviewPage_, &ReviewResultPage::OptionsChanged, this, [this](const ReviewOptions& options) {
        // The options are stored before recomputing, so the computation uses the new ones.
        s_.options = options;
        RecomputeReview();
    });
}

PeriodRecord& DataEntryWindow::Record() {
    // The record lives in the session's current dataset, so after a reload this returns the new
    // record.
    return s_.session.Current().record;
}

void DataEntryWindow::ShowDataset() {
    // With filling_ set, MarkChanged and OnTabChanged ignore everything the filling raises.
    filling_ = true;
    watch_->stop();
    PeriodRecord& rec = Record();
    const DatasetSelection& sel = s_.session.Current().selection;
    companyPage_->Show(rec.company);
    socialPage_->Show(rec.social);
    works_->Show(rec.works, sel.IsSimulation());
    // The number of periods is the number of work-type rows the record holds.
    worksView_->SetSheet(works_->Model(), CompletedWorksSheet::Layout(static_cast<int>(rec.works.size())));
    staff_->Show(rec.works, sel.staffSlots);
    // The staff grid shows no more periods than the record holds, even if more staff slots are
    // selected.
    staffView_->SetSheet(staff_->Model(), StaffSheet::Layout(std::min<int>(
                                              sel.staffSlots, static_cast<int>(rec.works.size()))));
    income_->Show(rec.income);
    incomeUpper_->SetSheet(income_->Upper(),
                           StatementLayout(static_cast<int>(kIncomeLines.size()), income_->Slots()));
    incomeLower_->SetSheet(income_->Lower(),
                           StatementLayout(static_cast<int>(kIncomeLinesLower.size()), income_->Slots()));
    incomeUpper_->setFixedHeight(incomeUpper_->FullHeight());
    balance_->Show(rec.balance);
    balancePage_->ShowSheet(balance_);
    currentPage_->Show(rec.currentScheme, rec.works);
    // The income sheet receives the completed-works totals only after both have been shown from
    // the same record.
    LinkCompletedWorks();
    reviewPage_->SetOptions(s_.options);
    RecomputeReview();
    // Later discards restore this copy, so it is taken after all pages have shown the record.
    pristine_ = rec;
    SetChanged(false);
    // Because filling_ is still set, this tab switch does not pass through OnTabChanged; shownTab_
    // is set by hand.
    tabs_->setCurrentIndex(Company);
    shownTab_ = Company;
    filling_ = false;
    emit TabShown(Company);
    emit DatasetShown();
    // The timer restarts only after filling is done, so Watch never sees a half-shown record.
    watch_->start();
}

void DataEntryWindow::RelinkTax() {
    const DatasetSelection& sel = s_.session.Current().selection;
    const TaxLinkage linkage = ReadTaxLinkage(s_.settings);
    // Linking runs only for a simulation whose tax linkage setting is switched on.
    if (!sel.IsSimulation() || linkage.simulationLinked == 0)
        return;
    LoadedDataset real;
    try {
        real = LoadDataset(sel.RealData(), LoadCause::Other);
    } catch (const DbError&) {
        return;  // without the real data there is nothing to link against; the check reports
    }
    PeriodRecord& rec = Record();
    // A copy is taken so the code can tell whether relinking changed the statements.
    const PeriodRecord before = rec;
    RelinkSimulationTax(rec, sel, real.record, linkage);
    // When nothing changed, the tabs are not redisplayed and the changed flag stays as it was.
    if (rec.income == before.income && rec.balance == before.balance)
        return;
    // ShowDataset jumps to the company tab and clears the changed flag, so the tab is restored and
    // the flag set afterwards.
    const int tab = CurrentTab();
    ShowDataset();
    SelectTab(tab);
    SetChanged(true);
}

void DataEntryWindow::MarkImported() {
    SetChanged(true);
}

int DataEntryWindow::CurrentTab() const {
    return tabs_->currentIndex();
}

void DataEntryWindow::SelectTab(int tab) {
    if (tab >= 0 && tab < TabCount && tabs_->isTabEnabled(tab))
        tabs_->setCurrentIndex(tab);
}

void DataEntryWindow::OnTabChanged(int tab) {
    // Switches made while filling, including the forced return below, are not handled again.
    if (filling_)
        return;
    const int left = shownTab_;
    // Leaving the company tab without a corporate or individual kind sends the user back.
    // currentChanged fires at once, so filling_ blocks a second pass.
    if (left == Company && tab != Company && companyPage_->KindMissing()) {
        Warn({"法人または個人を選択して下さい。", FailureTitle("企業情報データの入力"),
              NoticeIcon::Exclamation});
        filling_ = true;
        tabs_->setCurrentIndex(Company);
        filling_ = false;
        companyPage_->FocusKind();
        return;
    }
    shownTab_ = tab;
    emit TabShown(tab);
    // A zero month count is only warned about; the tab is still entered.
    if (tab != Company && Record().company.決算月数 == 0) {
        Warn({"決算月数が不正です、期首・期末の設定を確認して下さい。", FailureTitle("企業情報の設定"),
              NoticeIcon::Exclamation});
    }
    EnterTab(tab);
}

void DataEntryWindow::EnterTab(int tab) {
    switch (tab) {
        case Company:
            companyPage_->FocusFiscalYear();
            break;
        case Works:
            TakeMonthsIntoWorks();
            // The view is scrolled to the column of period slot 1 on the first work-type row.
            worksView_->scrollTo(works_->Model()->index(1, works_->ColumnOfSlot(1)));
            break;
        case Staff:
            staff_->RefreshApplications();
            break;
        case Social:
            socialPage_->FocusFirst();
            break;
        case Income:
            incomeUpper_->scrollTo(income_->Upper()->index(1, income_->Slots()));
            break;
        case Analytic:
            analyticPage_->Show(Record());
            break;
        case Review:
            RecomputeReview();
            break;
        case CashFlow:
            cashFlowPage_->Show(Record(), s_.session.Current().selection.IsSimulation());
            break;
        case CurrentScheme:
            // The first visit builds the page, and the applications are taken over on every visit.
            currentPage_->EnsureBuilt();
            currentPage_->RefreshApplications();
            break;
        case Tax: {
            const DatasetSelection& sel = s_.session.Current().selection;
            taxPage_->Prepare(Record(), sel, VariantInForce(sel.IsSimulation(), ReadTaxLinkage(s_.settings)));
            break;
        }
        default:
            break;
    }
}

void DataEntryWindow::TakeMonthsIntoWorks() {
    PeriodRecord& rec = Record();
    // The base period's works take the month count from the company data before they are shown or
    // computed.
    if (!rec.works.empty())
        rec.works.front().months = rec.company.決算月数;
}

void DataEntryWindow::RecomputeReview() {
    TakeMonthsIntoWorks();
    result_ = ComputeReviewResult(s_.tables, s_.options, ReviewInputsOf(Record()));
    reviewPage_->ShowResult(result_, s_.tables.ProvisionalTables());
    // The current-scheme result is only marked stale; it is computed when its page is shown or
    // CurrentResult is asked.
    currentStale_ = true;
    if (reviewPage_->PageShown() == 2)
        ShowCurrentResult();
}

const std::optional<current::CurrentReviewResult>& DataEntryWindow::CurrentResult() {
    ShowCurrentResult();
    return currentResult_;
}

void DataEntryWindow::ShowCurrentResult() {
    // A result that is not stale is neither recomputed nor shown again.
    if (!currentStale_)
        return;
    currentStale_ = false;
    if (s_.currentScheme) {
        currentResult_ = current::ComputeCurrentReview(s_.currentScheme->tables, s_.options, Record(),
                                                       s_.currentScheme->provisional);
    } else {
        // Without current tables, the page is given a null result and the problem text.
        currentResult_.reset();
    }
    reviewPage_->ShowCurrentResult(currentResult_ ? &*currentResult_ : nullptr, result_,
                                   QString::fromStdString(s_.currentSchemeProblem));
}

bool DataEntryWindow::WorksLinked() const {
    const bool simulation = s_.session.Current().selection.IsSimulation();
    // Real data and simulations have separate link switches.
    return (simulation ? s_.links.simulation : s_.links.real) != 0;
}

void DataEntryWindow::LinkCompletedWorks() {
    income_->LinkCompletedWorks(WorksLinked(), works_->Totals());
}

void DataEntryWindow::ApplyLinks(const CompletedWorksLinks& links) {
    s_.links = links;
    LinkCompletedWorks();
}

void DataEntryWindow::RebuildTaxSheet() {
    // An invisible tax sheet is prepared again the next time the tab is entered.
    if (tabs_->currentIndex() == Tax)
        EnterTab(Tax);
}

void DataEntryWindow::Watch() {
    switch (tabs_->currentIndex()) {
        case Company:
            companyPage_->MarkEmpty();
            break;
        case Social:
            socialPage_->MarkEmpty();
            break;
        case Balance:
            WatchBalance();
            break;
        case CashFlow:
            // The status line speaks of the window in front: another window (the break-even
            // analysis, a navigation) over the sheets has its own.
            if (InFront())
                emit Message(cashFlowPage_->NextStatus());
            break;
        default:
            break;
    }
}

bool DataEntryWindow::InFront() const {
    const auto* sub = qobject_cast<const QMdiSubWindow*>(parentWidget());
    // Outside an MDI sub-window, or without an area, the window counts as in front.
    return !sub || !sub->mdiArea() || sub->mdiArea()->activeSubWindow() == sub;
}

void DataEntryWindow::WatchBalance() {
    const auto& b = Record().balance;
    std::optional<std::string> status;
    // Slots run from the previous period down to the base period, so when both are unbalanced, the
    // base period's status text is the one shown.
    for (int slot = std::min<int>(2, static_cast<int>(b.size())); slot >= 1; --slot) {
        const auto period = slot == 1 ? BalancePeriod::Base : BalancePeriod::Previous;
        const auto marks = MarkUnbalanced(b[static_cast<std::size_t>(slot - 1)], period);
        balance_->MarkPeriod(slot, marks ? QString::fromStdString(marks->headerCaption) : QString());
        balancePage_->MarkPeriod(slot, marks);
        if (marks)
            status = marks->statusText;
    }
    if (status && InFront())
        emit Message(QString::fromStdString(*status));
    if (b.size() >= 2)
        income_->SetProvisionChange(Provisions(b[0]) - Provisions(b[1]));
}

void DataEntryWindow::AdjustBalance(int slot) {
    auto& rows = Record().balance;
    // A slot outside the record or an already balanced period is left alone.
    if (slot < 1 || slot > static_cast<int>(rows.size()) ||
        IsBalanced(rows[static_cast<std::size_t>(slot - 1)]))
        return;
    BalanceSheetRow& row = rows[static_cast<std::size_t>(slot - 1)];
    const auto period = slot == 1 ? BalancePeriod::Base : BalancePeriod::Previous;
    BalanceDifferenceDialog question(row, period, this);
    if (question.exec() != QDialog::Accepted)
        return;
    // The adjustment is applied only after the dialog is accepted.
    const auto adjustment = ApplyBalanceAdjustment(row, period);
    // The base period's booked surplus counts as the journal's other current liabilities, which
    // a save keeps apart from the entered amount.
    if (adjustment && adjustment->recordAsJournalLiabilities)
        Record().link.journalOtherCurrentLiabilities = adjustment->amount;
    // The amounts are redrawn, marked changed, checked again and fed into the review, in that
    // order.
    balance_->ShowAmounts();
    MarkChanged();
    WatchBalance();
    RecomputeReview();
}

void DataEntryWindow::MarkChanged() {
    if (!filling_)
        SetChanged(true);
}

void DataEntryWindow::SetChanged(bool changed) {
    // The signal is emitted only when the state actually flips.
    if (changed_ == changed)
        return;
    changed_ = changed;
    emit ChangedStateChanged(changed);
}

void DataEntryWindow::Warn(const Notice& notice) {
    s_.prompter.Show(notice);
}

void DataEntryWindow::Refused(const QString& reason) {
    Warn({reason.toStdString(), FailureTitle("データの入力"), NoticeIcon::Exclamation});
}

void DataEntryWindow::CommitPendingEntry() {
    // A cell or box still being typed in holds text the record has not seen: leaving it commits it.
    QPointer<QWidget> focus = QApplication::focusWidget();
    if (!focus || !isAncestorOf(focus))
        return;
    focus->clearFocus();
    QWidget* back = focus;
    // Focus returns to the outermost SheetView around the editor, or to the widget itself when
    // there is none.
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        if (qobject_cast<SheetView*>(w))
            back = w;
    }
    if (back)
        back->setFocus();
}

bool DataEntryWindow::CheckBalances() {
    PeriodRecord& rec = Record();
    // With fewer than two balance periods, there is nothing to compare and saving goes on.
    if (rec.balance.size() < 2)
        return true;
    // The repair's relink reruns the tax linkage on this window.
    SheetBalance repair(rec.balance[0], [this] { RelinkTax(); });
    // Each notice is copied, so changing its buttons leaves the list untouched.
    for (Notice n : NoticesBeforeLeaving(rec.balance[1], rec.balance[0], repair)) {
        // The user may go back to the sheet instead of going on with it unbalanced.
        n.buttons = NoticeButtons::OkCancel;
        n.captions = {"OK", "戻る"};
        // Choosing 戻る opens the balance sheet tab and stops the save.
        if (!s_.prompter.Confirm(n)) {
            SelectTab(Balance);
            return false;
        }
    }
    return true;
}

bool DataEntryWindow::Save() {
    // The cell being typed in is committed first, so the record holds it before it is checked and
    // saved.
    CommitPendingEntry();
    PeriodRecord& rec = Record();
    if (!CheckBalances())
        return false;
    emit Message(QStringLiteral("ﾃﾞｰﾀの保存"));
    // The timer is stopped during the save and restarted on every path out of it.
    watch_->stop();
    // A dataset without a company name is not written; the user is told rather than left to
    // believe it was saved.
    if (rec.company.会社名.empty()) {
        Warn({"企業名を入力して下さい。", FailureTitle("データの保存"), NoticeIcon::Exclamation});
        watch_->start();
        return false;
    }
    Notice problem;
    // On failure the session fills problem, which is shown below.
    SaveOutcome outcome = s_.session.SaveChecked(problem);
    // Another program changed what these sheets changed: never written over without the user's
    // word.
    if (outcome == SaveOutcome::Conflict) {
        Notice question{kChangedElsewhere, "Dorvoデータの保存", NoticeIcon::Exclamation};
        question.captions = {"読み込み直す", "上書きする", "キャンセル"};
        const auto answer = s_.ask(question);
        // Yes reloads from the file, No overwrites, and any other answer cancels the save.
        if (answer == QMessageBox::Yes) {
            watch_->start();
            return ReloadFromFile();
        }
        if (answer != QMessageBox::No) {
            watch_->start();
            emit Message(QStringLiteral("保存を取りやめました。"));
            return false;
        }
        // Overwriting can itself return Conflict or Failed; both are shown through problem below.
        outcome = s_.session.SaveOverwriting(problem);
    }
    watch_->start();
    switch (outcome) {
        case SaveOutcome::Saved:
            break;
        case SaveOutcome::Merged:
            // The other program's sections were read back into the record: the tabs show them.
            ShowAgain();
            break;
        case SaveOutcome::Gone:
            s_.prompter.Show({kDatasetGone, FailureTitle("データの保存"), NoticeIcon::Exclamation});
            // The changed flag is cleared, so closing does not offer to save a dataset that no
            // longer exists.
            SetChanged(false);
            emit DatasetGone();
            return false;
        case SaveOutcome::Conflict:
        case SaveOutcome::Failed:
            s_.prompter.Show(problem);
            return false;
    }
    // pristine_ moves forward only after a successful save.
    pristine_ = rec;
    SetChanged(false);
    // Locked rows are left as they are stored: the user is told which sections were not saved.
    if (const auto locked = LockedSectionsNotice(s_.session.LastSave())) {
        s_.prompter.Show(*locked);
        emit Message(QStringLiteral("ロックされた項目は保存されませんでした。"));
        emit Saved();
        return true;
    }
    emit Message(outcome == SaveOutcome::Merged ? QString::fromUtf8(kMergedOtherChanges)
                                                : QStringLiteral("ﾃﾞｰﾀ保存終了。"));
    emit Saved();
    return true;
}

void DataEntryWindow::ShowAgain() {
    const int tab = CurrentTab();
    ShowDataset();
    SelectTab(tab);
}

bool DataEntryWindow::ReloadFromFile() {
    Notice problem;
    if (!s_.session.Reload(problem)) {
        s_.prompter.Show(problem);
        return false;
    }
    ShowAgain();
    pristine_ = Record();
    SetChanged(false);
    emit Message(QString::fromUtf8(kMergedOtherChanges));
    return true;
}

bool DataEntryWindow::ConfirmClose() {
    CommitPendingEntry();
    if (!changed_)
        return true;
    Notice question{"データが変更されています、保存しますか？", "Dorvoデータの保存", NoticeIcon::Information};
    question.captions = {"保存", "破棄", "キャンセル"};
    const auto answer = s_.ask(question);
    // When saving, the window closes only if the save succeeds.
    if (answer == QMessageBox::Yes)
        return Save();
    if (answer != QMessageBox::No)
        return false;
    // Discarding puts the last shown or saved state back into the session's record.
    Record() = pristine_;
    SetChanged(false);
    return true;
}

void DataEntryWindow::closeEvent(QCloseEvent* event) {
    // A fiscal year typed but not yet left is not renumbered by closing the window.
    closing_ = true;
    CommitPendingEntry();
    closing_ = false;
    // The beforeClose_ hook, if set, can veto closing before the save question is asked.
    if ((beforeClose_ && !beforeClose_()) || !ConfirmClose()) {
        event->ignore();
        return;
    }
    // The timer stops only once closing is certain.
    watch_->stop();
    emit Closing();
    event->accept();
}

}  // namespace dorvo::ui
