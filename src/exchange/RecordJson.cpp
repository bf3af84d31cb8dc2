/*
 * Turns the catalogue, a loaded dataset and the company tables into indented JSON text, and
 * compares two company-table documents. The record sections are converted through their field
 * lists: Fields maps each column to its value, and Row puts the dataset-key columns in front.
 * Works and TaxPlanJson leave out blocks and items that hold nothing. DiffCompanyTables parses two
 * ExportCompanyData documents and matches their rows by RowIdentity. ordered_json keeps keys in
 * insertion order, so columns come out in field-list order.
 */
#include "exchange/RecordJson.h"

#include "exchange/JsonText.h"

#include <map>
#include <nlohmann/json.hpp>

#include "exchange/JsonDump.h"
#include "storage/RecordFields.h"
#include "storage/WorkTypes.h"

#include "exchange/JsonValue.h"

namespace dorvo {
namespace {

using Json = nlohmann::ordered_json;

// Keys are the column names in the order AppendValues emits them. If a column name repeats, the
// later value replaces the earlier one.
template <class R>
Json Fields(const R& record, const std::vector<Field<R>>& fields) {
    RowValues values;
    AppendValues(record, fields, values);
    Json j = Json::object();
    for (const auto& nv : values)
        j[nv.column] = ValueToJson(nv.value);
    return j;
}

Json Key(const DatasetKey& key) {
    return Fields(key, KeyFields());
}

// Key columns come first, then the row's own columns. A column present in both keeps the key's
// position but takes the row's own value, because operator[] on an existing key of an ordered_json
// updates it in place.
template <class R>
Json Row(const R& row, const std::vector<Field<R>>& fields) {
    Json j = Key(row.key);
    const Json own = Fields(row, fields);
    for (const auto& [k, v] : own.items())
        j[k] = v;
    return j;
}

// Months and the two lock flags sit beside the key. "workTypes" holds one object per work type
// name that has any data.
Json Works(const WorkTypeRow& w) {
    Json j = Key(w.key);
    j["months"] = w.months;
    j["appliedLock"] = w.appliedLock;
    j["staffLock"] = w.staffLock;
    Json blocks = Json::object();
    for (int t = 0; t < kWorkTypeCount; ++t) {
        const auto& b = w.blocks[static_cast<std::size_t>(t)];
        // A block with zero completed and every flag and count zero is left out, so a missing work
        // type name means an all-zero block.
        if (b.completed == 0 && !b.applied && !b.permit && !b.grade1 && !b.grade2 && !b.other)
            continue;
        blocks[kWorkTypeNames[static_cast<std::size_t>(t)]] = {
            {"completed", b.completed}, {"applied", b.applied}, {"permit", b.permit},
            {"grade1", b.grade1},       {"grade2", b.grade2},   {"other", b.other}};
    }
    j["workTypes"] = std::move(blocks);
    return j;
}

// Each of the four lists is always written, possibly as an empty array. An item with an empty
// label and a zero amount is dropped.
Json TaxPlanJson(const TaxPlan& plan) {
    Json j = Row(plan.main, TaxMainFields());
    const std::pair<const char*, const TaxItemListRow*> lists[] = {
        {"additions", &plan.additions},
        {"deductions", &plan.deductions},
        {"corporateCredits", &plan.corporateCredits},
        {"residentCredits", &plan.residentCredits}};
    for (const auto& [name, list] : lists) {
        Json items = Json::array();
        for (const auto& item : list->items) {
            if (!item.label.empty() || item.amount != 0)
                items.push_back({{"label", item.label}, {"amount", item.amount}});
        }
        j[name] = std::move(items);
    }
    return j;
}

// One array element per slot, in the order of `rows`, each built by `f`.
template <class Row, class F>
Json Slots(const std::vector<Row>& rows, F f) {
    Json a = Json::array();
    for (const auto& r : rows)
        a.push_back(f(r));
    return a;
}

}  // namespace

std::string CatalogueJson(const DataCatalogue& catalogue) {
    Json files = Json::array();
    for (const auto& f : catalogue.files) {
        Json periods = Json::array();
        for (const auto& p : f.periods) {
            Json sims = Json::array();
            for (const auto& s : p.simulations) {
                sims.push_back(
                    {{"number", s.number}, {"label", s.label}, {"parent", s.parent}, {"hidden", s.hidden}});
            }
            periods.push_back({{"fiscalYear", p.fiscalYear},
                               {"seqNo", p.seqNo},
                               {"company", p.info.companyName},
                               {"months", p.months},
                               {"start", p.info.start},
                               {"end", p.info.end},
                               {"simulations", sims}});
        }
        // Each file holds its periods, and each period holds its simulations. Read problems follow
        // in a separate "problems" array.
        files.push_back({{"name", f.name}, {"updated", f.updated}, {"periods", periods}});
    }
    Json problems = Json::array();
    for (const auto& n : catalogue.problems)
        problems.push_back({{"title", n.title}, {"text", n.text}});
    return JsonText(Json({{"files", files}, {"problems", problems}}), 2) + "\n";
}

std::string DatasetJson(const LoadedDataset& loaded) {
    const auto& sel = loaded.selection;
    const auto& rec = loaded.record;
    Json j = Json::object();
    j["selection"] = {{"DB", sel.DB},
                      {"Mode", sel.Mode},
                      {"NenDo", sel.NenDo},
                      {"SymNo", sel.SymNo},
                      {"SeqNo", sel.SeqNo},
                      {"title", sel.Title()},
                      {"earlierTitle", sel.EarlierTitle()},
                      {"worksSlots", sel.worksSlots},
                      {"staffSlots", sel.staffSlots},
                      {"incomeSlots", sel.incomeSlots},
                      {"balanceSlots", sel.balanceSlots}};
    j["datasetLabel"] = rec.datasetLabel;
    j["company"] = Row(rec.company, CompanyInfoFields());
    // Written after the field-list columns, so it comes last in "company" unless the list already
    // has that column.
    j["company"]["取得年度A"] = rec.company.取得年度A;
    j["previousCompany"] = Row(rec.previousCompany, CompanyInfoFields());
    j["works"] = Slots(rec.works, Works);
    j["income"] =
        Slots(rec.income, [](const IncomeStatementRow& r) { return Row(r, IncomeStatementFields()); });
    j["balance"] = Slots(rec.balance, [](const BalanceSheetRow& r) { return Row(r, BalanceSheetFields()); });
    j["social"] = Row(rec.social, SocialFields());
    j["taxPlan"] = TaxPlanJson(rec.taxPlan);
    Json vouchers = Json::array();
    // The journal is an array of vouchers, each an array of line objects. Lines use Fields, not
    // Row, so they carry no key columns.
    for (const auto& v : rec.journal) {
        vouchers.push_back(
            Slots(v.lines, [](const JournalLineRow& l) { return Fields(l, JournalLineFields()); }));
    }
    j["journal"] = std::move(vouchers);
    const auto& l = rec.link;
    j["link"] = {{"taken", l.taken},
                 {"journalTax", l.journalTax},
                 {"journalOtherCurrentLiabilities", l.journalOtherCurrentLiabilities},
                 {"journalUnpaidTax", l.journalUnpaidTax},
                 {"linkedUnpaidTax", l.linkedUnpaidTax},
                 {"debtForgiveness", l.debtForgiveness},
                 {"currentAssetBase", l.currentAssetBase}};
    return JsonText(j, 2) + "\n";
}

std::string CompanyTablesJson(Database& db) {
    return ExportCompanyData(db);
}

namespace {

// A row's identity: (ﾀｲﾄﾙ, SeqNo), with the voucher and line numbers for journal lines. The
// journal is rewritten on every save, so its rows move in the table without changing.
std::string RowIdentity(const Json& row, std::size_t position) {
    // Without both key columns the identity is only the position, e.g. "#3". Such a row matches
    // only a row at the same position.
    if (!row.contains("ﾀｲﾄﾙ") || !row.contains("SeqNo"))
        return "#" + std::to_string(position);
    // JsonText keeps the quotes of a string, so ﾀｲﾄﾙ "A" with SeqNo 1 gives "\"A\"/1".
    std::string id = JsonText(row["ﾀｲﾄﾙ"]) + "/" + JsonText(row["SeqNo"]);
    if (row.contains("伝票番号"))
        id += "/" + JsonText(row["伝票番号"]) + "/" + JsonText(row["行番号"]);
    // Rows with 社員コード also append their position, so they match only a row at the same place with
    // the same key.
    if (row.contains("社員コード"))
        id += "/" + std::to_string(position);
    return id;
}

// Null reads as 0 or as an empty text: writing that value back is no change.
bool SameStored(const Json& a, const Json& b) {
    // Null matches 0 or "", but 0 and "" do not match each other, since neither is null.
    if (a == b)
        return true;
    const auto empty = [](const Json& v) {
        return (v.is_number() && v.get<double>() == 0) || (v.is_string() && v.get<std::string>().empty());
    };
    return (a.is_null() && empty(b)) || (b.is_null() && empty(a));
}

}  // namespace

// Only tables in `after` are walked, so a table found only in `before` produces no entries. Within
// a table, changed columns come first, in `after` order, and removed rows come last.
std::string DiffCompanyTables(const std::string& beforeText, const std::string& afterText) {
    const Json before = Json::parse(beforeText)["tables"];
    const Json after = Json::parse(afterText)["tables"];
    Json diff = Json::array();
    for (const auto& [table, rowsAfter] : after.items()) {
        // A table that is new in `after` reports every one of its rows as added.
        const Json rowsBefore = before.contains(table) ? before[table] : Json::array();
        std::map<std::string, const Json*> old;
        for (std::size_t i = 0; i < rowsBefore.size(); ++i)
            old[RowIdentity(rowsBefore[i], i)] = &rowsBefore[i];
        for (std::size_t i = 0; i < rowsAfter.size(); ++i) {
            const std::string id = RowIdentity(rowsAfter[i], i);
            const auto found = old.find(id);
            if (found == old.end()) {
                // A row with no earlier match is reported whole, with a null "before" and no
                // column.
                diff.push_back({{"table", table}, {"row", id}, {"before", nullptr}, {"after", rowsAfter[i]}});
                continue;
            }
            // Only columns of the new row are compared. A missing earlier column counts as null,
            // so a new column holding 0 or "" is not reported.
            for (const auto& [column, value] : rowsAfter[i].items()) {
                const Json was = found->second->contains(column) ? (*found->second)[column] : Json(nullptr);
                if (!SameStored(was, value)) {
                    diff.push_back({{"table", table},
                                    {"row", id},
                                    {"column", column},
                                    {"before", was},
                                    {"after", value}});
                }
            }
            // Erasing the match leaves only unmatched earlier rows, which are reported as removed.
            // A second new row with the same identity then counts as added.
            old.erase(found);
        }
        // Removed rows come out sorted by identity string, because `old` is a std::map.
        for (const auto& [id, row] : old) {
            diff.push_back({{"table", table}, {"row", id}, {"before", *row}, {"after", nullptr}});
        }
    }
    return JsonText(diff, 2) + "\n";
}

}  // namespace dorvo
