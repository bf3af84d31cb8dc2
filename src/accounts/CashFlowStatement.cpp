/*
 * Builds a simple cash-flow statement for one column from two consecutive periods' income
 * statements and balance sheets. It also writes a diagnosis from the section totals and formats
 * the unexplained difference. BuildCashFlow computes the operating, investing and financing lines
 * from period figures and balance-sheet deltas and sums them into the section totals. It then lays
 * out the display lines by indexing into those same arrays, so each shown amount is the one that
 * was summed. CashFlowDiagnosis and CashFlowDifferenceText read only the totals of a finished
 * statement.
 */
#include "accounts/CashFlowStatement.h"

#include "accounts/BalanceCheck.h"

namespace dorvo {

const char* CashFlowColumnLabel(CashFlowColumn column) {
    // Any value other than Previous and Base, Simulation included, gets the simulation caption.
    switch (column) {
        case CashFlowColumn::Previous:
            return "基準決算の前期";
        case CashFlowColumn::Base:
            return "基準決算";
        case CashFlowColumn::Simulation:
            break;
    }
    return "ｼﾐｭﾚｰｼｮﾝ結果";
}

CashFlowStatement BuildCashFlow(const IncomeStatementRow& ci, const BalanceSheetRow& cb, const IncomeStatementRow& pi,
                                const BalanceSheetRow& pb) {
    // Δ of a balance-sheet amount: current − previous.
    const auto d = [&](auto of) { return of(cb) - of(pb); };
    // Discounted notes are added back to notes and accounts receivable, so discounting does not
    // look like collection here; the change in discounted notes appears on the 割引手形 financing line
    // instead. Example: receivables 900 → 1,000 with discounts 100 → 50 gives −(1,050 − 1,000) =
    // −50.
    const double receivables = -((cb.受取手形 + cb.売掛金 + ci.受取手形割引高) - (pb.受取手形 + pb.売掛金 + pi.受取手形割引高));
    // Profit and non-cash expenses add. Through d (current minus previous), a rise in an asset
    // subtracts and a rise in a liability adds. The last line takes the previous period's
    // officers' bonus, because it is paid out in this period.
    const double operatingLines[] = {
        ci.当期利益,
        ci.当期減価償却,
        ci.引当金増加額,
        -ci.債務免除益,
        receivables,
        -d([](const BalanceSheetRow& b) { return b.完成工事未収入金; }),
        -d([](const BalanceSheetRow& b) { return b.未完工事支出金 - b.未完工事受入金; }),
        -d([](const BalanceSheetRow& b) {
            return b.有価証券 + b.その他流動資産 + b.短期貸付金 + b.繰延税金資産 + b.長期繰延税金資産 - b.そのた差額;
        }),
        d([](const BalanceSheetRow& b) { return b.支払手形 + b.工事未払金 + b.買掛金; }),
        d([](const BalanceSheetRow& b) {
            // The current forgiveness is added back here, because it lowered liabilities without
            // cash. Together with the −債務免除益 line and the profit it raised, its net effect on the
            // operating total is zero.
            return b.未払金 + b.その他流動負債 + b.その他固定負債 + b.未払法人税等 + b.繰延税金負債 + b.長期繰延税金負債;
        }) + ci.債務免除益,
        -pi.役員賞与,
    };
    // Depreciation is added back to the change in tangible assets less land, giving the gross
    // purchase of depreciable assets. Example: 500 → 520 with depreciation 50 gives −70.
    const double investingLines[] = {
        -(ci.当期減価償却 + d([](const BalanceSheetRow& b) { return b.有形固定資産 - b.土地; })),
        -d([](const BalanceSheetRow& b) { return b.土地; }),
        -d([](const BalanceSheetRow& b) { return b.投資有価証券; }),
        -d([](const BalanceSheetRow& b) { return b.長期貸付金; }),
        -d([](const BalanceSheetRow& b) { return b.保険積立金; }),
        -d([](const BalanceSheetRow& b) { return b.その他固定資産 + b.無形固定資産 + b.繰延資産合計; }),
    };
    // A rise in borrowings, bonds or capital adds. The dividend line combines the previous
    // period's dividend with the current 調整額.
    const double financingLines[] = {
        d([](const BalanceSheetRow& b) { return b.短期借入金; }),
        ci.受取手形割引高 - pi.受取手形割引高,
        d([](const BalanceSheetRow& b) { return b.長期借入金; }),
        d([](const BalanceSheetRow& b) { return b.社債; }),
        d([](const BalanceSheetRow& b) { return b.資本金 + b.資本準備金; }),
        d([](const BalanceSheetRow& b) { return b.自己株式; }),
        -(pi.配当金 + ci.調整額),
    };
    CashFlowStatement s;
    // Each total is a plain sum of its array. Free cash flow is operating plus investing, and
    // closing cash is the change added to the previous period's cash.
    for (double v : operatingLines) s.operating += v;
    for (double v : investingLines) s.investing += v;
    for (double v : financingLines) s.financing += v;
    s.free = s.operating + s.investing;
    s.change = s.free + s.financing;
    s.opening = pb.現貯金;
    s.closing = s.change + s.opening;
    // check comes straight from the current balance sheet, not from the lines, so Difference()
    // shows how far the computed closing cash misses it.
    s.check = cb.現貯金;
    // The empty amount marks the heading lines, which show no figure.
    const std::optional<double> heading;
    const auto& o = operatingLines;
    const auto& v = investingLines;
    const auto& f = financingLines;
    // Amounts are taken by index from the arrays above. Adding or moving a line there means
    // renumbering the indexes here while keeping the count at kCashFlowLines.
    s.lines = {{
        {"(1)当期純利益(+)", "当期純利益", o[0]},
        {"(2)非資金の項目", "非資金の費用項目", heading},
        {"1.減価償却費(+)", "当期減価償却実施額", o[1]},
        {"2.諸引当金の増加(+)･減少(-)", "-(前期〔引当金〕-当期〔引当金〕)", o[2]},
        {"(3)非資金の収益項目", "非資金の収益項目", heading},
        {"1.債務免除益の増加(-)･減少(+)", "-当期〔債務免除益〕", o[3]},
        {"(4)入金・支払サイト", "入金・支払サイト", heading},
        {"1.受取手形の増加(-)･減少(+)", "前期〔受取手形＋売掛金〕－当期〔受取手形＋売掛金〕", o[4]},
        {"2.完成工事未収入金の増加(-)･減少(+)", "前期〔完成工事未収入金〕－当期〔完成工事未収入金〕", o[5]},
        {"3.立替工事等の増加(-)･減少(+)",
         "前期〔未成工事支出金－未成工事受入金〕－当期〔未成工事支出金－未成工事受入金〕", o[6]},
        {"4.その他の資産の増加(-)･減少(+)",
         "前期〔有価証券＋短期貸付金＋繰延税金資産＋長期繰延税金資＋その他流動資産〕－当期〔有価証券＋短期貸付金＋"
         "繰延税金資産＋長期繰延税金資産＋その他流動資産〕",
         o[7]},
        {"5.支払債務の増加(+)･減少(-)", "‐(前期〔支払手形＋工事未払金＋買掛金〕-当期〔支払手形＋工事未払金＋買掛金〕)", o[8]},
        {"6.その他の負債の増加(+)･減少(-)",
         "‐(前期〔未払金＋未払法人税＋繰延税金負債＋長期繰延税金負債＋その他流動負債＋その他固定負債〕-当期〔未払金＋"
         "未払法人税＋繰延税金負債＋長期繰延税金負債＋その他流動負債＋その他固定負債〕)",
         o[9]},
        {"7.(利益処分)役員賞与の支払(-)", "前期の役員賞与", o[10]},
        {"営業活動によるC／F合計（Ⅰ）", "営業活動C/F （１）～（４）の合計", s.operating},
        {"1.減価償却資産の増加(-)･減少(+)", "前期〔減価償却実施額＋有形固定資産－土地〕－当期〔有形固定資産－土地〕", v[0]},
        {"2.土地の購入(-)･売却(+)", "前期〔土地〕－当期〔土地〕", v[1]},
        {"3.有価証券の購入(-)･売却(+)", "前期〔投資有価証券〕－当期〔投資有価証券〕", v[2]},
        {"4.長期貸付(-)･返済(+)", "前期〔長期貸付金〕－当期〔長期貸付金〕", v[3]},
        {"5.保険積立金の積立(-)･解約(+)", "前期〔保険積立金〕－当期〔保険積立金〕", v[4]},
        {"6.その他の投資資産の増加(-)･減少(+)", "前期〔その他固定資産＋無形固定資産〕－当期〔その他固定資産＋無形固定資産〕", v[5]},
        {"投資活動によるC／F合計（Ⅱ）", "投資活動C/F　１～６の合計", s.investing},
        {"フリーC／F合計（Ⅰ＋Ⅱ）", "営業活動C/F ＋ 投資活動C/F", s.free},
        {"1.短期借入金の増加(+)･減少(-)", "‐(前期〔短期借入金〕-当期〔短期借入金〕)", f[0]},
        {"2.割引手形の増加(+)･減少(-)", "‐(前期〔受取手形割引高〕-当期〔受取手形割引高〕)", f[1]},
        {"3.長期借入金の増加(+)･減少(-)", "‐(前期〔長期借入金〕-当期〔長期借入金〕)", f[2]},
        {"4.社債等の増加(+)･減少(-)", "‐(前期〔社債〕-当期〔社債〕)", f[3]},
        {"5.増資(+)･減資(-)", "‐(前期〔資本金＋資本準備金〕-当期〔資本金＋資本準備金〕)", f[4]},
        {"6.自己株式の取得(-)･売却(+)", "前期〔自己株式〕-当期〔自己株式〕", f[5]},
        {"7.(利益処分)株主配当金の支払(-)", "〔調整額＋株主配当金〕", f[6]},
        {"財務活動によるC／F合計（Ⅲ）", "財務活動C/F　１～７の合計", s.financing},
        {"キャッシュの増減（Ⅰ＋Ⅱ＋Ⅲ）", "フリーC/F＋財務活動C/F", s.change},
        {"キャッシュ期首残高", "前期現金預金", s.opening},
        {"キャッシュ期末残高", "キャッシュの増減＋キャッシュ期首残高", s.closing},
        {"検算（B／Sの現金預金と照合）", "当期現金預金", s.check},
    }};
    return s;
}

std::string CashFlowDiagnosis(const CashFlowStatement& s) {
    std::string text;
    // Each piece gets its own line break, so add("") makes the blank line between sections.
    const auto add = [&text](const char* piece) { text += std::string(piece) + "\n"; };
    add("営業活動によるキャッシュ・フロー");
    // A zero total counts as the positive case, here and in every section below.
    if (s.operating >= 0) {
        add("　営業キャッシュ・フローは多ければ多いほど良好です。");
    } else {
        add("　営業キャッシュ・フローがマイナス（△）の場合は問題です。");
        add("  △の原因をチェックして下さい。");
        add("　　①当期利益は計上されていますか？");
        add("　  ②減価償却費は計上されていますか？");
        add("　  ③立替工事（未成工事支出金―未成工事受入金）が増加していませんか？");
    }
    add("");
    add("投資活動によるキャッシュ・フロー");
    if (s.investing >= 0) {
        add("　投資キャッシュ・フローがプラス（＋）の原因をチェックして下さい。");
        add("　  ①不要・不急な固定資産の売却ならば良好です。");
        add("　  ②会社の重要な固定資産の売却ならば問題です｡");
    } else {
        add("　どのような固定資産を購入してマイナス（△）になったのかをチェックして下さい。");
        add("　 ①不要・不急な固定資産の購入ならば問題です。");
        add("　 ②重要な固定資産の購入ならば､通常の投資活動です｡ ");
    }
    add("");
    add("フリーキャッシュ・フロー");
    add(s.free >= 0 ? "  営業キャッシュ・フローの範囲内の投資ですから良好です。"
                    : "  営業キャッシュ・フローを超えた投資が行われているので要注意です。");
    add("");
    add("財務活動によるキャッシュ・フロー");
    if (s.financing >= 0) {
        add("  財務キャッシュ・フローのプラス（＋）が数期も続いて、借入金が増加し続けることが");
        add("  ないように注意して下さい｡ ");
    } else {
        add("  財務キャッシュ・フローのマイナス（△）が数期も続いて、借入金が減少して");
        add("  いくのであれば良好ですが、手許資金が不足しないように注意して下さい。");
    }
    return text;
}

// Only the difference is formatted, through BalanceAmountText.
std::string CashFlowDifferenceText(const CashFlowStatement& s) { return "C/F 差異　= " + BalanceAmountText(s.Difference()); }

}  // namespace dorvo
