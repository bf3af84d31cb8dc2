#include "app/commands/CapitalNavigationCommand.h"

#include <QAction>
#include <QCloseEvent>

#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/JournalCommand.h"
#include "app/frame/MainWindow.h"
#include "storage/DbError.h"
#include "ui/windows/CapitalNavigationWindow.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/journal/JournalTexts.h"
#include "ui/journal/JournalWindow.h"
#include "ui/windows/NaviDialogs.h"
#include "ui/grid/SubWindow.h"

namespace dorvo::app {

namespace {

constexpr const char* kTitleNavigation = "仕訳ナビゲーション（設備投資）";

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

}  // namespace

CapitalNavigationCommand::CapitalNavigationCommand(AppServices& services, FrameController& controller,
                                                   MainWindow& frame)
    : SubWindowCommand(services, controller, frame) {
    ask = [](const Notice& n, bool withCancel) {
        return ui::Dialog2(Q(n.title), Q(n.text), withCancel).Ask();
    };
    shortage = [](const Notice& n, const std::vector<PreviewRow>& rows) {
        ui::NaviDialog(Q(n.title), Q(n.text), rows).exec();
    };
    for (FrameItem item : {FrameItem::CapitalNavigation, FrameItem::ButtonNABI_1, FrameItem::WindowCapital})
        connect(frame_.Menus()->Action(item), &QAction::triggered, this, &CapitalNavigationCommand::Show);
}

void CapitalNavigationCommand::Show() {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (!sheets || !s_.session.HasDataset() || Raise())
        return;
    LoadedDataset& current = s_.session.Current();
    if (!current.selection.IsSimulation()) {
        s_.prompter.Show({ui::journal::kSimulationsOnly, kTitleNavigation, NoticeIcon::Exclamation});
        return;
    }
    // What is being typed on the sheets belongs to the statements the slip is previewed on.
    sheets->ReleaseFocus();
    if (!sheets->CheckBalances())
        return;
    pending_.reset();
    credit_.reset();
    issued_ = false;
    const TaxSheetVariant variant = VariantInForce(true, ReadTaxLinkage(s_.settings));
    ui::CapitalNavigationServices services{
        current, CreditTaxBasisOf(current.record, current.selection, variant),
        [this](const Notice& n, bool c) { return ask(n, c); },
        [this](const Notice& n, const std::vector<PreviewRow>& rows) { shortage(n, rows); }};
    auto* window = new ui::CapitalNavigationWindow(std::move(services));
    connect(window, &ui::CapitalNavigationWindow::IssueRequested, this, &CapitalNavigationCommand::Issue);
    // キャンセル and 閉じる both close the window; what closing settles is done as it closes, so
    // that the close box does the same.
    connect(window, &ui::CapitalNavigationWindow::CancelRequested, this, &CapitalNavigationCommand::CloseWindow);
    connect(window, &ui::CapitalNavigationWindow::CloseRequested, this, &CapitalNavigationCommand::CloseWindow);
    connect(window, &ui::CapitalNavigationWindow::Closing, this, &CapitalNavigationCommand::Closing);
    Place(window, QStyle::SP_FileDialogDetailedView);
    connect(window, &QObject::destroyed, &controller_, &FrameController::ApplyRules, Qt::QueuedConnection);
    controller_.ApplyRules();
}

void CapitalNavigationCommand::Close() {
    // The dataset goes: nothing more is settled or written into it.
    pending_.reset();
    issued_ = false;
    SubWindowCommand::Close();
}

ui::CapitalNavigationWindow* CapitalNavigationCommand::Window() const {
    return qobject_cast<ui::CapitalNavigationWindow*>(Content());
}

bool CapitalNavigationCommand::SaveDataset() {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    return sheets && sheets->Save();
}

void CapitalNavigationCommand::RefreshSheets() {
    // The sheets, the tax sheet among them, show the dataset as it now stands: the tab shown is
    // entered again so that what it computes on entering follows it.
    if (ui::DataEntryWindow* sheets = controller_.Sheets()) {
        const int tab = sheets->CurrentTab();
        sheets->ShowDataset();
        sheets->SelectTab(tab);
    }
}

void CapitalNavigationCommand::Issue(const Slip& slip) {
    ui::CapitalNavigationWindow* w = Window();
    if (!w || pending_ || !s_.session.HasDataset())
        return;
    LoadedDataset& current = s_.session.Current();
    current.record.journal.push_back(VoucherOf(slip));
    pending_ = current.record.journal.size() - 1;
    if (w->Inputs().measure == Measure::TaxCredit)
        credit_ = w->Figures().credit;
    else
        credit_.reset();
    issued_ = true;
    w->MarkIssued();
    controller_.Journal().ShowAt(*pending_, [this](bool approved) { Completed(approved); });
}

void CapitalNavigationCommand::Completed(bool approved) {
    // The slip is settled even when the navigation's window was closed meanwhile; a dataset that
    // went has no pending slip any more (Close forgets it).
    if (!pending_ || !s_.session.HasDataset())
        return;
    ui::CapitalNavigationWindow* w = Window();
    LoadedDataset& current = s_.session.Current();
    const std::size_t index = *pending_;
    pending_.reset();
    if (!approved) {
        // Discarded: the slip goes, the slip count with it, and the inputs start again.
        if (index < current.record.journal.size())
            current.record.journal.erase(current.record.journal.begin() + static_cast<std::ptrdiff_t>(index));
        SaveDataset();
        if (w)
            w->ResetToDefaults();
        return;
    }
    if (credit_) {
        try {
            const LoadedDataset real = LoadDataset(current.selection.RealData(), LoadCause::Other);
            if (const auto refused = CompleteInvestmentCredit(
                    current, real.record, ReadTaxLinkage(s_.settings), *credit_, s_.session.Options()))
                s_.prompter.Show(*refused);
        } catch (const DbError& e) {
            s_.prompter.Show({e.what(), FailureTitle("データの読込"), NoticeIcon::Exclamation});
        }
    }
    RefreshSheets();
    issued_ = false;  // the approval saved the slips
    if (w && !closing_)
        ui::CloseWindowOf(w);
}

void CapitalNavigationCommand::CloseWindow() {
    if (ui::CapitalNavigationWindow* w = Window())
        ui::CloseWindowOf(w);
}

void CapitalNavigationCommand::Closing(QCloseEvent* event) {
    // Approved slips belong to the dataset and stay, with the statements they were posted into;
    // only the navigation's own unsent work goes. A slip still in the journal window is settled
    // by closing that window: discarded when not approved, completed when it was.
    if (pending_ && controller_.Journal().IsOpen()) {
        closing_ = true;
        const bool closed = ui::CloseWindowOf(controller_.Journal().Window());
        closing_ = false;
        if (!closed) {
            event->ignore();
            return;
        }
    }
    if (issued_)
        SaveDataset();
    issued_ = false;
}

}  // namespace dorvo::app
