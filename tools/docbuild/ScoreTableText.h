#pragma once
// A score table of the reference database as a Markdown table, with a line saying when it is
// provisional (暫定), by the same rule the review uses to warn about it.
#include <string>

#include "storage/Database.h"

namespace dorvo::docbuild {

// The rows of `table` in their stored order under its column names; with `groups` > 1 the rows
// are cut into that many runs set side by side, so that a long narrow table takes fewer pages.
std::string ScoreTableMarkdown(Database& referenceDb, const std::string& table, int groups);

}  // namespace dorvo::docbuild
