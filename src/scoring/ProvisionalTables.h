#pragma once
// The line that says a result was computed with provisional score tables (those the reference
// database marks so, until the published ones are imported): on the result tab, on every printed
// page that shows a score and in the proposal workbook, always in the same words.
#include <string>
#include <vector>

namespace dorvo {

// "暫定の評点テーブル（X2、Z）で計算しています。この結果は正式な評点ではありません。";
// empty when no table is provisional.
inline std::string ProvisionalTablesLine(const std::vector<std::string>& tables) {
    if (tables.empty())
        return {};
    std::string names;
    for (const std::string& t : tables)
        names += (names.empty() ? "" : "、") + t;
    return "暫定の評点テーブル（" + names + "）で計算しています。この結果は正式な評点ではありません。";
}

}  // namespace dorvo
