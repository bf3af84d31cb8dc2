/*
 * Wires the joint-venture commands to the member list loaded at construction and to the
 * joint-venture window. Registering a dataset loads it on the side, computes its review with the
 * company's own mitigation flags and stores the result as a list record; a node whose member name
 * is already listed is removed instead. Compute combines the window's entries, keeps the result in
 * result_ and hands the built notice to ReportCommands for the preview. Notices gathered by the
 * list are taken and shown after loading and after each toggle.
 */
#include "app/commands/JointVentureCommand.h"

#include <QAction>
#include <QApplication>
#include <QMdiSubWindow>

#include "app/frame/FrameController.h"
#include "app/frame/FrameMenus.h"
#include "app/frame/MainWindow.h"
#include "app/commands/ReportCommands.h"
#include "dataset/DatasetLoader.h"
#include "reports/ReportCatalogue.h"
#include "scoring/JointVenture.h"
#include "scoring/JointVentureTexts.h"
#include "ui/windows/JointVentureWindow.h"

namespace dorvo::app {

namespace {

constexpr const char* kRegisterOperation = "JVリスト登録";

// The application home holds the user data folder as DataBase/userDb.
std::filesystem::path HomeOf(const std::filesystem::path& userDb) {
    // For example, "home/DataBase/userDb" gives "home".
    return userDb.parent_path().parent_path();
}

// A member taken from a data file is reviewed with the company's own mitigation choices
// (nonzero = on) as the three review options.
ReviewOptions OwnOptions(const CompanyInfoRow& c) {
    // Any nonzero flag becomes 1, so a stored 2 and a stored 1 both turn the option on, and 0
    // turns it off.
    const auto on = [](std::int16_t flag) { return static_cast<std::int16_t>(flag != 0 ? 1 : 0); };
    return {on(c.激変緩和完工高), on(c.激変緩和自己資本額), on(c.激変緩和職員数)};
}

// The node chosen last may stand for a period the catalogue no longer holds.
bool InCatalogue(const DataCatalogue& catalogue, const ExplorerNode& node) {
    // Both indices are checked before any lookup: negative values or values past the end of the
    // files or that file's periods give false.
    const auto& files = catalogue.files;
    return node.file >= 0 && node.file < static_cast<int>(files.size()) && node.period >= 0 &&
           node.period < static_cast<int>(files[static_cast<std::size_t>(node.file)].periods.size());
}

}  // namespace

JointVentureCommand::JointVentureCommand(AppServices& services, FrameController& controller,
                                         MainWindow& frame)
    : SubWindowCommand(services, controller, frame),
      list_(std::make_unique<ClassJV経審>(JvListFilePath(HomeOf(services.userDb)))) {
    // Problems found while loading the list are not thrown here; they are collected by the list
    // and TakeNotice hands them over once.
    list_->jv経審Initalize();
    if (auto problem = list_->TakeNotice())
        s_.prompter.Show(*problem);
    FrameMenus* m = frame_.Menus();
    // The menu item and the toolbar button open the same window.
    for (const FrameItem item : {FrameItem::JointVenture, FrameItem::ButtonJV1})
        connect(m->Action(item), &QAction::triggered, this, &JointVentureCommand::Show);
    connect(m->Action(FrameItem::JvRegister), &QAction::triggered, this,
            &JointVentureCommand::ToggleRegistration);
}

JointVentureCommand::~JointVentureCommand() = default;

ui::JointVentureWindow* JointVentureCommand::Window() const {
    return qobject_cast<ui::JointVentureWindow*>(Content());
}

void JointVentureCommand::Show() {
    // An open window is raised and its list rebuilt rather than a second one being created.
    if (Raise()) {
        Window()->Rebuild();
        return;
    }
    // When the sheets cannot be closed, nothing opens and the explorer stays as it is.
    if (!controller_.CloseSheets())
        return;
    controller_.SetExplorerShown(false);
    // A member entered by hand belongs to the review year of the company last shown.
    auto year = [this]() -> std::int16_t {
        // The year is read each time the window asks, so it follows the session at that moment;
        // with no dataset it is 0.
        return s_.session.HasDataset() ? s_.session.Current().record.company.審査基準年 : 0;
    };
    auto* window = new ui::JointVentureWindow(*list_, s_.prompter, year);
    window->SetSourceCheck(
        [this](const JvMemberRecord& m) { return JvMemberSourcePresent(m, s_.session.Catalogue()); });
    connect(window, &ui::JointVentureWindow::ComputeRequested, this, &JointVentureCommand::Compute);
    // The explorer and the sheets come back as they were when the list closes.
    connect(
        window, &ui::JointVentureWindow::Closed, this,
        [this] {
            controller_.SetExplorerShown(true);
            controller_.RestoreSheets();
        },
        Qt::QueuedConnection);
    Place(window, QStyle::SP_FileDialogDetailedView);
    // window_ exists only after Place has added the window to the frame.
    window_->resize(1200, 720);
}

std::string JointVentureCommand::MemberName(const ExplorerNode& node) const {
    const CatalogueFile& file = s_.session.Catalogue().files.at(static_cast<std::size_t>(node.file));
    const CataloguePeriod& period = file.periods.at(static_cast<std::size_t>(node.period));
    const CatalogueSimulation* simulation =
        node.simulation == 0 ? nullptr : period.FindSimulation(node.simulation);
    return JvMemberName(file.name, std::to_string(period.fiscalYear),
                        simulation ? simulation->label : std::string());
}

bool JointVentureCommand::IsRegistered(const ExplorerNode& node) const {
    // The && short-circuits, so MemberName is only reached for nodes inside the catalogue.
    return InCatalogue(s_.session.Catalogue(), node) && list_->RcDoubleCheck(MemberName(node)).has_value();
}

void JointVentureCommand::ToggleRegistration() {
    const std::optional<ExplorerNode>& node = controller_.ChosenNode();
    if (!node || !InCatalogue(s_.session.Catalogue(), *node))
        return;
    // The wait cursor covers the deletion or the loading and computing in Register, which catches
    // std::exception itself.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (const auto index = list_->RcDoubleCheck(MemberName(*node))) {
        list_->jv経審BufDelete(*index);
    } else {
        Register(*node);
    }
    QApplication::restoreOverrideCursor();
    if (auto problem = list_->TakeNotice())
        s_.prompter.Show(*problem);
    if (ui::JointVentureWindow* window = Window())
        window->Rebuild();
    // The frame's rules are applied again so that the menus follow the changed registration.
    controller_.ApplyRules();
}

void JointVentureCommand::Register(const ExplorerNode& node) {
    const CatalogueFile& file = s_.session.Catalogue().files.at(static_cast<std::size_t>(node.file));
    const CataloguePeriod& period = file.periods.at(static_cast<std::size_t>(node.period));
    const CatalogueSimulation* simulation =
        node.simulation == 0 ? nullptr : period.FindSimulation(node.simulation);
    try {
        // Loaded on the side: the dataset shown stays as it is.
        LoadedDataset loaded =
            LoadDataset(SelectionFor(file, node.period, node.simulation), LoadCause::Other);
        const ReviewOptions own = OwnOptions(loaded.record.company);
        const ReviewResult result = ComputeReviewResult(s_.tables, own, ReviewInputsOf(loaded.record));
        list_->Current() =
            FillJvRecordFromResult(result, file.name, simulation ? simulation->label : std::string());
        list_->PutHandClose();
    } catch (const std::exception& e) {
        // A failure while loading or computing is reported, and nothing is assigned to the list's
        // current record.
        s_.prompter.Show({e.what(), FailureTitle(kRegisterOperation)});
    }
}

void JointVentureCommand::Compute() {
    ui::JointVentureWindow* window = Window();
    if (!window)
        return;
    std::optional<ReviewResult> result =
        ComputeJvResult(s_.tables, window->Entries(), s_.tables.X1TableVersion());
    if (!result) {
        s_.prompter.Show({kJvNothingSelected, kJvComputeTitle});
        return;
    }
    // Only a successful computation replaces the result returned by LastResult.
    result_ = std::move(result);
    ReportCommands& reports = controller_.Reports();
    // With no dataset in the session, the report gets a null company.
    const CompanyInfoRow* company = s_.session.HasDataset() ? &s_.session.Current().record.company : nullptr;
    reports.ShowBuilt(reports::kJointVentureCode,
                      reports::BuildJointVentureReport(reports::kJointVentureCode,
                                                       {*result_, company, reports.Authorities(),
                                                        s_.tables.ProvisionalTables()}));
}

}  // namespace dorvo::app
