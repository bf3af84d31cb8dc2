#pragma once
// The services start-up opens after the first load, and the defaults the frame starts with.
#include <functional>
#include <optional>
#include <vector>

#include "base/AppSettings.h"
#include "base/Notice.h"
#include "scoring/ScoreTables.h"
#include "ui/sheets/CompanyRules.h"
#include "ui/sheets/DataEntryWindow.h"

namespace dorvo::app {

// Opens the score tables (a table that cannot be read stops the program with
// "データベースが開けません。" and the table named) and reads the licensing authorities.
std::function<std::optional<Notice>(const std::filesystem::path&)> ServiceOpener(
    Class経審Tables_Serach& tables, std::vector<ui::Authority>& authorities);

// Yes / No / Cancel in a message box.
QMessageBox::StandardButton AskWithMessageBox(const Notice& question);

}  // namespace dorvo::app
