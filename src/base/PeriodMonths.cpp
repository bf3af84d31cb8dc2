/*
 * Reads the six period lengths, defaulting to 12 months each, and writes them back only as a whole
 * set whose sum reaches 36.
 */
#include "base/PeriodMonths.h"

#include <numeric>
#include <string_view>

namespace dorvo {
namespace {

constexpr std::string_view kSection = "決算月数";
constexpr std::array<std::string_view, 6> kKeys = {"基準決算", "前期",       "前々期",
                                                   "前々々期", "前々々々期", "前々々々々期"};
constexpr std::int16_t kDefaultMonths = 12;
constexpr int kFewestMonths = 36;

}  // namespace

NewFilePeriodMonths ReadPeriodMonths(const SettingsStore& store) {
    NewFilePeriodMonths months{};
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        months[i] = store.GetInteger(kSection, kKeys[i], kDefaultMonths);
    return months;
}

std::optional<Notice> WritePeriodMonths(SettingsStore& store, const NewFilePeriodMonths& months) {
    // The sum is an int, so six 16-bit months cannot overflow it. 12+12+11 with three zeros totals
    // 35 and is refused before any key is written.
    const int total = std::accumulate(months.begin(), months.end(), 0);
    if (total < kFewestMonths) {
        return Notice{"合計月数が３６ヶ月以上になるように設定しなおして下さい。", "新規作成",
                      NoticeIcon::Exclamation};
    }
    for (std::size_t i = 0; i < kKeys.size(); ++i)
        store.SetInteger(kSection, kKeys[i], months[i]);
    return std::nullopt;
}

}  // namespace dorvo
