#pragma once
// The member record of a continuous joint venture (経常ＪＶ): one member company's review figures,
// per work type and as a company, as the joint-venture list keeps them. Fields in the order of
// the list file.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "storage/WorkTypes.h"

namespace dorvo {

// Blocks 0 to 31 are the work types in work-type order; block 32 holds the column totals.
inline constexpr int kJvBlockCount = kWorkTypeCount + 1;
inline constexpr int kJvTotalBlock = kWorkTypeCount;

struct JvWorkTypeBlock {
    std::string 申請区分;    // "*" = applied, empty = not
    std::string 許可区分;    // "特", "般" or empty
    std::string 工事の種類;  // the work-type name
    std::int16_t 総合評点P = 0;
    double 基準決算以前 = 0;  // completed works of the earlier year, thousands of yen
    double 基準決算 = 0;      // completed works of the base year
    double 二年平均 = 0;      // 2年平均: the averaged completed works the member's X1 used
    std::int16_t 評点X1 = 0;
    std::int16_t 一級 = 0;  // 1級
    std::int16_t 二級 = 0;  // 2級
    std::int16_t その他 = 0;
    std::int16_t 評点Z = 0;
    bool operator==(const JvWorkTypeBlock&) const = default;
};

struct JvMemberRecord {
    std::string 企業名;  // the key of the list (unique)
    std::int16_t 年度 = 0;
    std::int16_t DataSource = 0;  // 0 = registered from a data file, 1 = entered by hand
    std::array<JvWorkTypeBlock, kJvBlockCount> blocks{};
    std::int16_t 評点Y = 0;
    double 自己資本額 = 0;  // thousands of yen
    double 建設業従事職員数 = 0;
    double 完工高 = 0;                // thousands of yen
    std::int16_t 労働福祉の状況 = 0;  // W1
    std::int16_t 工事安全成績 = 0;    // W2
    std::int16_t 営業年数点数 = 0;    // W3
    std::int16_t 経理事務士点数 = 0;  // W4
    std::int16_t 評点W = 0;
    bool operator==(const JvMemberRecord&) const = default;
};

// DataSource values.
inline constexpr std::int16_t kJvFromDataFile = 0;
inline constexpr std::int16_t kJvEnteredByHand = 1;

// The block index of a work-type name: 0 to 31 for the work types (the names of the review
// result, of the data files, the window's short labels and the long names ending in 工事 such
// as "土木一式工事"), 32 for "合計", -1 for any other text.
int Search工種num(std::string_view name);

// The window's label of block n, 1-based ("土木一式", "（ＰＣ）", …, "その他", "合計"); empty
// outside 1 to 33.
std::string ChangeNumTo工種(int n);

// The highest 総合評点P among the member's work-type blocks, at least 0 (the list's 最高P点).
std::int16_t HighestP(const JvMemberRecord& member);

}  // namespace dorvo
