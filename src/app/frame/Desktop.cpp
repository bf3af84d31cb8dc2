/*
 * Runs start-up on the home folder and then puts the frame together. Start() passes the settings,
 * prompter, lock and a service opener that fills tables_, authorities_ and current_ to RunStartup.
 * Only when start-up does not stop are the session, the services bundle, the main window, the
 * controller and the commands built, in that order, each over the ones before it.
 */
#include "app/frame/Desktop.h"

#include "app/frame/StartServices.h"
#include "dataset/Startup.h"

namespace dorvo::app {

Desktop::Desktop(const std::filesystem::path& home, Prompter& prompter, ui::ThreeWayQuestion ask)
    : home_(home), settings_(home), prompter_(prompter), ask_(std::move(ask)), lock_(home) {}

Desktop::~Desktop() = default;

std::optional<Notice> Desktop::Start(const std::string& todayShortDate, std::function<void(int)> progress) {
    StartupEnvironment env{
        home_,          settings_,    prompter_,           lock_,
        todayShortDate, std::nullopt, std::move(progress), ServiceOpener(tables_, authorities_, current_)};
    StartupResult start = RunStartup(env);
    // A stop returns before anything is built, so session_, services_, frame_, controller_ and the
    // commands stay null and their accessors must not be called.
    if (start.stop)
        return start.stop;
    session_ = std::make_unique<DatasetSession>(std::move(start.catalogue), std::move(start.loaded),
                                                start.fileIndex, start.periodIndex);
    // authorities_ is moved into the services. The scheme pointer points into current_, which the
    // Desktop owns, and is null when no scheme was found.
    services_ = std::unique_ptr<AppServices>(
        new AppServices{start.userDb, settings_, prompter_, *session_, tables_, start.reviewOptions,
                        start.copyFlag, std::move(authorities_), StartingCompletedWorksLinks(settings_), ask_,
                        start.referenceDb, FileChooser(), std::move(start.taxChecklist),
                        current_.scheme ? &*current_.scheme : nullptr, current_.problem});
    frame_ = std::make_unique<MainWindow>();
    // The dialog chooser needs the frame as its parent, so it can only be set once the frame
    // exists.
    services_->chooseFile = DialogFileChooser(frame_.get());
    controller_ = std::make_unique<FrameController>(*services_, *frame_);
    breakEven_ = std::make_unique<BreakEvenCommand>(*services_, *controller_, *frame_);
    comparison_ = std::make_unique<ComparisonCommand>(*services_, *controller_, *frame_);
    options_ = std::make_unique<OptionsCommand>(*services_, *controller_, *frame_);
    overview_ = std::make_unique<OverviewCommand>(*services_, *controller_, *frame_);
    // The controller is started last, after every command has been created over it.
    controller_->Start();
    return std::nullopt;
}

}  // namespace dorvo::app
