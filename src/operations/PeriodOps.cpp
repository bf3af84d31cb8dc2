#include "operations/PeriodOps.h"

#include "dataset/DataMessages.h"
#include "operations/OperationTexts.h"
#include "storage/CurrentSchemeRow.h"
#include "storage/Schema.h"

namespace dorvo {
namespace {

const std::vector<std::string>& PeriodTables() {
    static const std::vector<std::string> tables = {
        "企業情報",           "社会性等",           "技術職員",      "申請許可",       "完工高",
        "損益計算書",         "貸借対照表",         "税務2_MAIN",    "税務2_加算項目", "税務2_減算項目",
        "税務2_特控除法人税", "税務2_特控除住民税", "税務2_勘どころ", kCurrentSchemeTable};
    return tables;
}

// The tables that carry the fiscal year, in the order the year is renumbered.
std::vector<std::string> YearTables() {
    std::vector<std::string> tables = {"貸借対照表", "損益計算書", "申請許可", "税務",  "社会性等",
                                       "仕訳_2",     "技術職員",   "企業情報", "完工高", kCurrentSchemeTable};
    for (const auto& t : TaxNavigationTables())
        tables.push_back(t);
    return tables;
}

Notice Refused(const std::string& text, const char* title) {
    return {text, title, NoticeIcon::Exclamation};
}

}  // namespace

std::optional<Notice> DeleteLastPeriod(const CatalogueFile& file, int periodIndex, const StepHook& hook) {
    const int last = static_cast<int>(file.periods.size()) - 1;
    if (file.periods.size() < 2 || periodIndex != last) {
        return Refused("最後の年度のデータだけを削除できます（年度が２つ以上あるときに限ります）。",
                       "Dorvo 年度ﾃﾞｰﾀ削除");
    }
    const int seq = file.periods[static_cast<std::size_t>(periodIndex)].seqNo;
    const std::string earlier = std::string(":実データ(") + std::to_string(seq) + ")";
    auto db = Database::Open(file.path, OpenMode::ReadWrite);
    Transaction tx(db);
    auto journal = db.Prepare("DELETE FROM \"仕訳_2\" WHERE \"SeqNo\" = ?1");
    journal.Bind(1, std::int64_t{seq}).Run();
    for (const auto& table : PeriodTables()) {
        RunHook(hook, table);
        if (!db.HasTable(table))
            continue;
        // Earlier-period rows end with ":実データ(s)"; instr finds the text without wildcards.
        auto st = db.Prepare("DELETE FROM " + QuoteIdent(table) +
                             " WHERE \"SeqNo\" = ?1 OR (instr(\"ﾀｲﾄﾙ\", ?2) > 0 AND "
                             "substr(\"ﾀｲﾄﾙ\", length(\"ﾀｲﾄﾙ\") - length(?2) + 1) = ?2)");
        st.Bind(1, std::int64_t{seq}).Bind(2, earlier).Run();
    }
    tx.Commit();
    return std::nullopt;
}

std::optional<Notice> CheckFiscalYearRenumber(const CatalogueFile& file, int oldYear, int newYear) {
    if (newYear > kHighestFiscalYear || newYear < 0)
        return Refused(kFiscalYearRange, kTitleRenumber);
    if (newYear == oldYear)
        return std::nullopt;
    const CataloguePeriod* self = nullptr;
    for (const auto& p : file.periods) {
        if (p.fiscalYear == oldYear)
            self = &p;
    }
    if (!self)
        return std::nullopt;
    const auto taken = [&] {
        return Refused("第" + std::to_string(newYear) + kPeriodExists, kTitleRenumber);
    };
    for (const auto& p : file.periods) {
        if (p.seqNo != self->seqNo && p.fiscalYear == newYear)
            return taken();
    }
    // The years of the other SeqNos as the file's rows hold them, the earlier-period rows of the
    // first period included: the journal is matched on the year, so two periods of one year would
    // share their slips, and the periods are listed by year, so the order must not change.
    auto db = Database::Open(file.path, OpenMode::ReadOnly);
    std::optional<int> before, after;
    bool heldElsewhere = false;
    for (const char* table : {"企業情報", "完工高", "損益計算書", "貸借対照表"}) {
        if (!db.HasTable(table))
            continue;
        auto st = db.Prepare(
            "SELECT MAX(CASE WHEN \"SeqNo\" < ?1 THEN \"事業年度\" END), "
            "MIN(CASE WHEN \"SeqNo\" > ?1 THEN \"事業年度\" END), "
            "MAX(CASE WHEN \"SeqNo\" <> ?1 AND \"事業年度\" = ?2 THEN 1 ELSE 0 END) FROM " +
            QuoteIdent(table));
        st.Bind(1, std::int64_t{self->seqNo}).Bind(2, std::int64_t{newYear});
        if (!st.Step())
            continue;
        if (!IsNull(st.Column(0))) {
            const int y = static_cast<int>(ValueAsInteger(st.Column(0)));
            before = before ? std::max(*before, y) : y;
        }
        if (!IsNull(st.Column(1))) {
            const int y = static_cast<int>(ValueAsInteger(st.Column(1)));
            after = after ? std::min(*after, y) : y;
        }
        heldElsewhere = heldElsewhere || (!IsNull(st.Column(2)) && ValueAsInteger(st.Column(2)) == 1);
    }
    // A year no period has but the earlier-period rows hold is out of order, and saying so is
    // the true reason; a period's own year was answered above.
    if ((before && newYear <= *before) || (after && newYear >= *after)) {
        const std::string above = before ? "第" + std::to_string(*before) + "期より大き" : "";
        const std::string below = after ? "第" + std::to_string(*after) + "期より小さい" : "";
        const std::string range = before && after ? above + "く" + below : before ? above + "い" : below;
        return Refused("事業年度は" + range + "数で入力して下さい。", kTitleRenumber);
    }
    if (heldElsewhere)
        return taken();
    return std::nullopt;
}

std::optional<Notice> RenumberFiscalYear(const CatalogueFile& file, int oldYear, int newYear,
                                         const StepHook& hook) {
    if (auto refused = CheckFiscalYearRenumber(file, oldYear, newYear))
        return refused;
    if (newYear == oldYear)
        return std::nullopt;
    auto db = Database::Open(file.path, OpenMode::ReadWrite);
    Transaction tx(db);
    for (const auto& table : YearTables()) {
        RunHook(hook, table);
        if (!db.HasTable(table))
            continue;
        auto st =
            db.Prepare("UPDATE " + QuoteIdent(table) + " SET \"事業年度\" = ?1 WHERE \"事業年度\" = ?2");
        st.Bind(1, std::int64_t{newYear}).Bind(2, std::int64_t{oldYear}).Run();
    }
    tx.Commit();
    return std::nullopt;
}

}  // namespace dorvo
