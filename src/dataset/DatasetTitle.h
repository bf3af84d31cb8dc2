#pragma once
// The titles that name the datasets of a period inside a data file.
#include <string>
#include <string_view>

namespace dorvo {

inline constexpr const char* kRealDataTitle = "実データ";
inline constexpr const char* kSimulationPrefix = "ｼﾐｭﾚｰｼｮﾝ-";

enum class TaxVariant { LinkedAuto, LinkedManual, UnlinkedManual };

// "ｼﾐｭﾚｰｼｮﾝ-" followed by n formatted "000".
std::string SimulationTitle(int number);
// The rows of earlier periods belonging to simulation `title` of the period with `seqNo`:
// title + ":実データ(" + seqNo + ")".
std::string EarlierPeriodTitle(std::string_view title, int seqNo);
// title + ":連動ON/自動", ":連動ON/手動" or ":連動OFF/手動".
std::string TaxVariantTitle(std::string_view title, TaxVariant variant);
// "実データ手動": the manual tax variant of the real data.
std::string RealDataManualTaxTitle();

// The leading number of the text after the first "-", rounded to an integer; 0 without "-".
int SimulationNumber(std::string_view title);

bool IsRealDataTitle(std::string_view title);

}  // namespace dorvo
