#pragma once
// The services start-up opens after the first load, and the defaults the frame starts with.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/AppSettings.h"
#include "base/Notice.h"
#include "scoring/ScoreTables.h"
#include "scoring/current/CurrentTableLoad.h"
#include "ui/sheets/CompanyRules.h"
#include "ui/sheets/DataEntryWindow.h"

namespace dorvo::app {

// The current review scheme's tables as start-up found them: none, and why, when the reference
// database lacks them (the older scheme works on without them).
struct CurrentSchemeService {
    std::optional<current::CurrentScheme> scheme;
    std::string problem;
};

// Opens the score tables (a table that cannot be read stops the program with
// "データベースが開けません。" and the table named), the current scheme's tables and reads the
// licensing authorities.
std::function<std::optional<Notice>(const std::filesystem::path&)> ServiceOpener(
    Class経審Tables_Serach& tables, std::vector<ui::Authority>& authorities, CurrentSchemeService& current);

// Yes / No / Cancel in a message box.
QMessageBox::StandardButton AskWithMessageBox(const Notice& question);

}  // namespace dorvo::app
