#pragma once
// The reports the program prints and previews, each known by its report code, with the name its
// commands show and the key of its preview toolbar button.
#include <array>
#include <string>
#include <vector>

namespace dorvo::reports {

struct ReportInfo {
    int code;
    const char* name;
    const char* toolbarKey;  // the preview's button, or "" when it has none
    bool built;              // false: its data is not built yet, so its commands stay disabled
};

// Every report code in code order.
const std::vector<ReportInfo>& ReportCatalogue();
// Nothing for an unknown code.
const ReportInfo* FindReport(int code);

// 全表印刷: these codes in this order, one page each.
inline constexpr std::array<int, 4> kPrintAllCodes = {9, 12, 7, 13};

inline constexpr int kNoticeCode = 13;
inline constexpr int kMitigationCode = 17;
// The joint-venture notice: 20 when printed, 21 in the preview of the joint-venture window.
inline constexpr int kJointVenturePrintCode = 20;
inline constexpr int kJointVentureCode = 21;

}  // namespace dorvo::reports
