#pragma once
// The rules of the 企業情報 tab that do not depend on its controls: the months of a fiscal period
// from its first and last day and the licensing authorities with the choice of an authority code.
// Qt-free.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace dorvo::ui {

// A date as the tab holds it: era (平成) year, month, day; 0 where nothing is entered.
struct EraDate {
    int year = 0, month = 0, day = 0;
};

// The months of the period from `start` to `end` (both days included): the n (1 to 13) whose
// period, ending the day before the same day n months later, ends in the end's month; one less
// when the end is earlier in that month, one more when later. More than 12, no match or an
// incomplete date give 0.
int FiscalMonths(const EraDate& start, const EraDate& end);

// A licensing authority of the code lists: its two-digit code and name, or a Hokkaido branch
// office with its office code.
struct Authority {
    std::string code;
    std::string name;
    std::string office;  // 支庁コード of a Hokkaido branch office, else empty
};

// The authorities of the reference database in stored order, the first shown as 国土交通大臣 and
// 北海道 followed by its branch offices. Empty when the tables cannot be read.
std::vector<Authority> LoadAuthorities(const std::filesystem::path& referenceDb);
// The prefectures: the names of the governors' authorities without 知事.
std::vector<std::string> PrefectureNames(const std::vector<Authority>& authorities);

// How an authority is listed: code, two blanks, name.
std::string AuthorityEntry(const Authority& a);
// What choosing it keeps in the box: code and two blanks, a branch office's code after them;
// nothing for 北海道 itself, which is chosen through one of its offices.
std::string ChosenAuthorityCode(const Authority& a);
// 大臣 for a code beginning "00", else 知事.
bool IsMinisterCode(std::string_view code);

}  // namespace dorvo::ui
