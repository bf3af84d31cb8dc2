/*
 * These tables describe the data-entry sheets. Each line pairs a caption with a pointer into the
 * row record and a LineKind, and heading and blank lines carry no pointer. PeriodCaption turns a
 * period slot into a column caption for each sheet style. The work-type table, SubTypeOf and
 * CompletedWorksTotal together give a completed-works total in which sub-types are counted only
 * inside their parents. The header's line constants are plain indexes into these vectors, so
 * inserting or reordering a line shifts them.
 */
#include "accounts/SheetLines.h"

#include <algorithm>

namespace dorvo {

namespace {
using IS = IncomeStatementRow;
using BS = BalanceSheetRow;
constexpr LineKind In = LineKind::Input;
constexpr LineKind Tot = LineKind::Total;

// Index 0 is slot 1 (基準決算). PeriodCaption clamps slots to the six entries here.
constexpr std::array<const char*, 6> kPeriodWords = {"基準決算", "前期",       "前々期",
                                                     "前々々期", "前々々々期", "前々々々々期"};
}  // namespace

// The Total lines hold the values that ApplyStatutoryTotals computes from the Input lines above
// them.
const std::vector<StatementLine<IS>> kIncomeLines = {
    {"完成工事高", &IS::完成工事高, In},
    {"兼業売上高", &IS::兼業売上高, In},
    {"売上高計", &IS::売上高計, Tot},
    {"材料費", &IS::材料費, In},
    {"労務費", &IS::労務費, In},
    {"（うち労務外注費）", &IS::うち労務外注費, In},
    {"外注費", &IS::外注費, In},
    {"経費", &IS::経費, In},
    {"兼業売上原価", &IS::兼業売上原価, In},
    {"売上原価計", &IS::売上原価計, Tot},
    {"売上総利益", &IS::売上総利益合計, Tot},
    {"販売費及び一般管理費", &IS::販売費及び一般管理費, In},
    {"営業利益", &IS::営業利益, Tot},
    {"受取利息配当金", &IS::受取利息配当金, In},
    {"その他営業外収益", &IS::その他の営業外収益, In},
    {"支払利息割引料", &IS::支払利息割引料, In},
    {"その他営業外費用", &IS::その他の営業外費用, In},
    {"経常利益", &IS::経常利益, Tot},
    {"特別利益", &IS::特別利益, In},
    {"特別損失", &IS::特別損失, In},
    {"税引前当期純利益", &IS::税引前当期利益, Tot},
};

// kBroughtForwardLine 3 (前期繰越利益), kUnappropriatedLine 5 (当期未処分利益) and kProvisionChangeLine 18
// (引当金増減額) index this vector, counting from 0 at 法人税､住民税及び事業税.
const std::vector<StatementLine<IS>> kIncomeLinesLower = {
    {"法人税､住民税及び事業税", &IS::法人税住民税及び事業税, In},
    {"法人税等調整額", &IS::法人税等調整額, In},
    {"当期純利益", &IS::当期利益, Tot},
    {"前期繰越利益", &IS::前期繰越利益, In},
    {"調整額", &IS::調整額, In},
    {"当期未処分利益", &IS::当期未処分利益, Tot},
    {"株主配当金", &IS::配当金, In},
    {"役員賞与", &IS::役員賞与, In},
    {"利益準備金積立額", &IS::利益準備金積立額, In},
    {"任意積立金積立額", &IS::任意積立金積立額, In},
    {"積立金取崩額", &IS::積立金取崩額, In},
    {"次期繰越利益", &IS::次期繰越利益, Tot},
    {"＊＊＊注記＊＊＊", nullptr, LineKind::Heading},
    {"兼業商品仕入高", &IS::兼業商品仕入高, In},
    {"兼業材料費", &IS::兼業材料費, In},
    {"兼業外注加工費", &IS::兼業外注加工費, In},
    {"当期減価償却実施額", &IS::当期減価償却, In},
    {"受取手形割引高", &IS::受取手形割引高, In},
    {"引当金増減額", &IS::引当金増加額, In},
    {"役員報酬", &IS::役員報酬, In},
    {"役員退職金", &IS::役員退職金, In},
    {"交際費", &IS::交際費, In},
    {"社長借入金等", &IS::社長借入金等, In},
    {"特別償却準備金積立額", &IS::特別償却準備金積立額, In},
    {"特別償却準備金取崩額", &IS::特別償却準備金取崩額, In},
    {"特別償却準備金", &IS::特別償却準備金, In},
    {"助成・給付金収入", &IS::助成給付金収入, In},
    {"保険金収入", &IS::保険金収入, In},
};

// The five Blank lines bring this grid to 28 lines, the same as the liabilities grid, so 資産合計 and
// 負債・資本合計 both sit at index 27. The （うち土地） line is part of 有形固定資産 and is not added into 固定資産合計.
const std::vector<StatementLine<BS>> kAssetLines = {
    {"現金預金", &BS::現貯金, In},
    {"受取手形", &BS::受取手形, In},
    {"完成工事未収入金", &BS::完成工事未収入金, In},
    {"売掛金", &BS::売掛金, In},
    {"有価証券", &BS::有価証券, In},
    {"未成工事支出金", &BS::未完工事支出金, In},
    {"短期貸付金", &BS::短期貸付金, In},
    {"繰延税金資産", &BS::繰延税金資産, In},
    {"その他流動資産", &BS::その他流動資産, In},
    {"貸倒引当金", &BS::貸倒引当金, In},
    {"流動資産合計", &BS::流動資産合計, Tot},
    {"有形固定資産", &BS::有形固定資産, In},
    {"（うち土地）", &BS::土地, In},
    {"無形固定資産", &BS::無形固定資産, In},
    {"投資有価証券", &BS::投資有価証券, In},
    {"長期貸付金", &BS::長期貸付金, In},
    {"保険積立金", &BS::保険積立金, In},
    {"長期繰延税金資産", &BS::長期繰延税金資産, In},
    {"その他固定資産", &BS::その他固定資産, In},
    {"貸倒引当金(固定資産)", &BS::引当金固定資産, In},
    {"固定資産合計", &BS::固定資産合計, Tot},
    {"繰延資産合計", &BS::繰延資産合計, In},
    {"", nullptr, LineKind::Blank},
    {"", nullptr, LineKind::Blank},
    {"", nullptr, LineKind::Blank},
    {"", nullptr, LineKind::Blank},
    {"", nullptr, LineKind::Blank},
    {"資産合計", &BS::資産合計, Tot},
};

// Index 23, 当期未処分利益, is the line that kBalanceUnappropriatedLine names. TakeUnappropriatedProfit
// sets its field from the income statement.
const std::vector<StatementLine<BS>> kLiabilityLines = {
    {"支払手形", &BS::支払手形, In},
    {"工事未払金", &BS::工事未払金, In},
    {"買掛金", &BS::買掛金, In},
    {"短期借入金", &BS::短期借入金, In},
    {"未払金", &BS::未払金, In},
    {"未払法人税等", &BS::未払法人税等, In},
    {"繰延税金負債", &BS::繰延税金負債, In},
    {"未成工事受入金", &BS::未完工事受入金, In},
    {"引当金（流動負債）", &BS::引当金1, In},
    {"その他流動負債", &BS::その他流動負債, In},
    {"流動負債合計", &BS::流動負債合計, Tot},
    {"長期借入金", &BS::長期借入金, In},
    {"社債", &BS::社債, In},
    {"長期繰延税金負債", &BS::長期繰延税金負債, In},
    {"引当金(固定負債)", &BS::引当金2, In},
    {"その他固定負債", &BS::その他固定負債, In},
    {"固定負債合計", &BS::固定負債合計, Tot},
    {"負債合計", &BS::負債合計, Tot},
    {"資本金", &BS::資本金, In},
    {"資本準備金", &BS::資本準備金, In},
    {"その他資本剰余金", &BS::その他資本剰余金, In},
    {"利益準備金", &BS::利益準備金, In},
    {"任意積立金", &BS::任意積立金, In},
    {"当期未処分利益", &BS::当期末処分利益, In},
    {"評価差額金", &BS::そのた差額, In},
    {"自己株式", &BS::自己株式, In},
    {"資本合計", &BS::資本合計, Tot},
    {"負債・資本合計", &BS::負債資本合計, Tot},
};

// Example: IncomeStatement slot 3 gives "基準決算の\n前々期", Staff slot 1 gives "審査基準日", and BalanceSheet
// slot 9 clamps to "前々々々々期".
std::string PeriodCaption(CaptionStyle style, int slot) {
    const int i = std::clamp(slot, 1, static_cast<int>(kPeriodWords.size())) - 1;
    const std::string word = kPeriodWords[static_cast<std::size_t>(i)];
    switch (style) {
        case CaptionStyle::BalanceSheet:
            return word;
        case CaptionStyle::Staff:
            return slot == 1 ? "審査基準日" : "基準決算の" + word;
        case CaptionStyle::CompletedWorks:
        case CaptionStyle::IncomeStatement:
            return slot == 1 ? word : "基準決算の\n" + word;
    }
    // Reached only for a value outside the four enumerators.
    return word;
}

// Positions matter: SubTypeOf pairs indexes 0/1, 5/6 and 12/13, which are the parents and
// sub-types listed here.
const std::array<WorkTypeLine, kWorkTypeCount> kWorkTypeLines = {{
    {"010", "土木一式工事"},     {"011", "プレストレストコンクリート工事"},
    {"020", "建築一式工事"},     {"030", "大工工事"},
    {"040", "左官工事"},         {"050", "とび・土工・コンクリート工事"},
    {"051", "法面処理工事"},     {"060", "石工事"},
    {"070", "屋根工事"},         {"080", "電気工事"},
    {"090", "管工事"},           {"100", "タイル・れんが・ブロック工事"},
    {"110", "鋼構造物工事"},     {"111", "鋼橋上部工事"},
    {"120", "鉄筋工事"},         {"130", "ほ装工事"},
    {"140", "しゅんせつ工事"},   {"150", "板金工事"},
    {"160", "ガラス工事"},       {"170", "塗装工事"},
    {"180", "防水工事"},         {"190", "内装仕上工事"},
    {"200", "機械器具設置工事"}, {"210", "熱絶縁工事"},
    {"220", "電気通信工事"},     {"230", "造園工事"},
    {"240", "さく井工事"},       {"250", "建具工事"},
    {"260", "水道施設工事"},     {"270", "消防施設工事"},
    {"280", "清掃施設工事"},     {"", "その他"},
}};

// Takes and returns table indexes, not the code strings.
int SubTypeOf(int workType) {
    switch (workType) {
        case 0:
            return 1;  // 土木一式 → プレストレストコンクリート
        case 5:
            return 6;  // とび・土工・コンクリート → 法面処理
        case 12:
            return 13;  // 鋼構造物 → 鋼橋上部
        default:
            return -1;
    }
}

// Example: 土木一式 1000, of which プレストレストコンクリート is 300, plus 500 of other work sums to 1800.
// Subtracting 300 gives 1500.
double CompletedWorksTotal(const WorkTypeRow& row) {
    double total = 0;
    for (int w = 0; w < kWorkTypeCount; ++w)
        total += row.blocks[static_cast<std::size_t>(w)].completed;
    for (int parent : {0, 5, 12})
        total -= row.blocks[static_cast<std::size_t>(SubTypeOf(parent))].completed;
    return total;
}

}  // namespace dorvo
