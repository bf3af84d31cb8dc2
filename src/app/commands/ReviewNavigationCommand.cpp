#include "app/commands/ReviewNavigationCommand.h"

#include <QAction>

#include "accounts/TaxSheet.h"
#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/JournalCommand.h"
#include "app/frame/MainWindow.h"
#include "app/frame/StatusPanels.h"
#include "navigation/ReviewNavigation.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/journal/JournalTexts.h"
#include "ui/windows/NavigationLinesTab.h"

namespace dorvo::app {

namespace {

constexpr const char* kTitle = "経審ナビ";
// The step selectors' positions are kept as (last position − position).
constexpr const char* kStepSection = "ChangValue";
constexpr const char* kStatementStepKey = "KNav1";
constexpr const char* kWorksStepKey = "KNavKouShu";
constexpr const char* kEquityStepKey = "KNavX2";

int LastStep() {
    return static_cast<int>(ui::NavigationLinesTab::StepTexts().size()) - 1;
}

int StepPosition(const SettingsStore& settings, const char* key) {
    const int stored = settings.GetInteger(
        kStepSection, key, static_cast<std::int16_t>(LastStep() - ui::NavigationLinesTab::kDefaultStep));
    return std::clamp(LastStep() - stored, 0, LastStep());
}

}  // namespace

ReviewNavigationCommand::ReviewNavigationCommand(AppServices& services, FrameController& controller,
                                                 MainWindow& frame)
    : SubWindowCommand(services, controller, frame) {
    for (FrameItem item :
         {FrameItem::ReviewNavigation, FrameItem::ButtonNABI_2, FrameItem::WindowReviewNavigation})
        connect(frame_.Menus()->Action(item), &QAction::triggered, this, &ReviewNavigationCommand::Show);
}

ui::NavigationSteps ReviewNavigationCommand::ReadSteps() const {
    return {StepPosition(s_.settings, kStatementStepKey), StepPosition(s_.settings, kWorksStepKey),
            StepPosition(s_.settings, kEquityStepKey)};
}

void ReviewNavigationCommand::WriteSteps(const ui::NavigationSteps& steps) {
    s_.settings.SetInteger(kStepSection, kStatementStepKey,
                           static_cast<std::int16_t>(LastStep() - steps.statement));
    s_.settings.SetInteger(kStepSection, kWorksStepKey, static_cast<std::int16_t>(LastStep() - steps.works));
    s_.settings.SetInteger(kStepSection, kEquityStepKey,
                           static_cast<std::int16_t>(LastStep() - steps.equity));
}

void ReviewNavigationCommand::Show() {
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (!sheets || !s_.session.HasDataset() || Raise())
        return;
    if (!s_.session.Current().selection.IsSimulation()) {
        s_.prompter.Show({ui::journal::kSimulationsOnly, kTitle, NoticeIcon::Exclamation});
        return;
    }
    // What is being typed on the sheets belongs to the review the navigation starts from.
    sheets->ReleaseFocus();
    // Every session starts from the dataset as the sheets hold it, with the tax plan in force.
    ui::NavigationOpener open = [this] {
        LoadedDataset& current = s_.session.Current();
        PeriodRecord planned = current.record;
        const TaxSheetVariant variant = VariantInForce(true, ReadTaxLinkage(s_.settings));
        const TaxPlan plan = PlanInForce(planned, current.selection.Title(), variant);
        return std::make_unique<ReviewNavigation>(
            NavigationOpening{s_.tables, current.record, s_.options, plan});
    };
    auto* window = new ui::ReviewNavigationWindow(s_.tables, std::move(open), ReadSteps());
    window->SetCloseGuard([this] { return AskAboutChanges(); });
    connect(window, &ui::ReviewNavigationWindow::ReflectRequested, this, &ReviewNavigationCommand::Reflect);
    connect(window, &ui::ReviewNavigationWindow::Message, frame_.Status(), &StatusPanels::ShowMessage);
    connect(window, &ui::ReviewNavigationWindow::EquityStepChanged, this, [this](int position) {
        s_.settings.SetInteger(kStepSection, kEquityStepKey,
                               static_cast<std::int16_t>(LastStep() - position));
    });
    connect(window, &ui::ReviewNavigationWindow::Closing, this, &ReviewNavigationCommand::WriteSteps);
    Place(window, QStyle::SP_FileDialogInfoView);
    // The frame's rules follow the window: the simulation commands come back when it goes.
    connect(window, &QObject::destroyed, &controller_, &FrameController::ApplyRules, Qt::QueuedConnection);
    controller_.ApplyRules();
}

bool ReviewNavigationCommand::AskAboutChanges() {
    return ConfirmClosing("経審ナビの変更はデータベースに反映されていません。閉じますか？", kTitle);
}

bool ReviewNavigationCommand::MayClose() {
    ui::ReviewNavigationWindow* window = Window();
    if (!window || !window->HasUnreflectedChanges())
        return true;
    if (!AskAboutChanges())
        return false;
    // Agreed to: the window goes without asking again.
    window->SetCloseGuard({});
    return true;
}

ui::ReviewNavigationWindow* ReviewNavigationCommand::Window() const {
    return qobject_cast<ui::ReviewNavigationWindow*>(Content());
}

void ReviewNavigationCommand::Reflect() {
    ui::ReviewNavigationWindow* w = Window();
    ui::DataEntryWindow* sheets = controller_.Sheets();
    if (!w || !sheets || !s_.session.HasDataset())
        return;
    sheets->ReleaseFocus();
    const NavigationReflection reflected = w->Session().Reflect(s_.session.Current().record);
    if (reflected.changed()) {
        const bool saved = sheets->Save();
        std::string lines;
        for (const std::string& m : reflected.messages)
            lines += "\n" + m;
        if (!lines.empty())
            s_.prompter.Show({lines, kTitle, NoticeIcon::Information});
        // The sheets show the dataset as reflected (the tab shown is entered again).
        const int tab = sheets->CurrentTab();
        sheets->ShowDataset();
        sheets->SelectTab(tab);
        if (!saved)
            sheets->MarkImported();
    }
    // The session starts again from the dataset as it now is; the slips wait in the journal.
    w->Restart();
    // The appended slips are approved in the journal window, which opens at the first of them;
    // when it closes the navigation starts again from the statements as approved.
    if (reflected.slipCount != 0) {
        controller_.Journal().ShowAt(reflected.firstSlip, [this](bool) {
            if (ui::ReviewNavigationWindow* navigation = Window())
                navigation->Restart();
        });
    }
}

}  // namespace dorvo::app
