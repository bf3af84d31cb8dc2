#pragma once
// The desktop program put together: start-up on a home folder, then the main frame with its
// commands over the services start-up brought up. The program's main() and the GUI tests build
// it the same way.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/commands/BreakEvenCommand.h"
#include "app/commands/ComparisonCommand.h"
#include "app/frame/FrameController.h"
#include "app/frame/StartServices.h"
#include "settings/IniSettings.h"
#include "app/frame/LockFileInstance.h"
#include "app/frame/MainWindow.h"
#include "app/frame/StartServices.h"
#include "app/commands/OptionsCommand.h"
#include "app/commands/OverviewCommand.h"

namespace dorvo::app {

class Desktop {
  public:
    Desktop(const std::filesystem::path& home, Prompter& prompter, ui::ThreeWayQuestion ask);
    ~Desktop();

    // Runs the start-up sequence (`progress` follows the conversion of older files) and, unless it
    // stops, builds the frame with the explorer filled and the first dataset shown. The notice
    // that stops the program is returned.
    std::optional<Notice> Start(const std::string& todayShortDate, std::function<void(int)> progress = {});

    MainWindow& Frame() { return *frame_; }
    FrameController& Controller() { return *controller_; }
    DatasetSession& Session() { return *session_; }
    AppServices& Services() { return *services_; }
    SettingsStore& Settings() { return settings_; }
    BreakEvenCommand& BreakEven() { return *breakEven_; }
    ComparisonCommand& Comparison() { return *comparison_; }
    OptionsCommand& Options() { return *options_; }
    OverviewCommand& Overview() { return *overview_; }

  private:
    std::filesystem::path home_;
    IniSettings settings_;
    Prompter& prompter_;
    ui::ThreeWayQuestion ask_;
    LockFileInstance lock_;
    Class経審Tables_Serach tables_;
    std::vector<ui::Authority> authorities_;
    CurrentSchemeService current_;
    std::unique_ptr<DatasetSession> session_;
    std::unique_ptr<AppServices> services_;
    std::unique_ptr<MainWindow> frame_;
    std::unique_ptr<FrameController> controller_;
    std::unique_ptr<BreakEvenCommand> breakEven_;
    std::unique_ptr<ComparisonCommand> comparison_;
    std::unique_ptr<OptionsCommand> options_;
    std::unique_ptr<OverviewCommand> overview_;
};

}  // namespace dorvo::app
