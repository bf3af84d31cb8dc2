/*
 * Formats a TaxSheetResult as the indented JSON that the tax commands print. PlanJson flattens the
 * main row's key fields and columns into one name-value list and writes each value according to
 * its type. It then adds the four item lists, each cut to its sheet length, and the figures shown
 * beside them.
 */
#include "cli/TaxJson.h"

#include "exchange/JsonText.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "storage/RecordFields.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

// Writes the first count items of the list as label and amount objects, in their stored order.
Json Items(const TaxItemListRow& list, int count) {
    Json out = Json::array();
    for (int i = 0; i < count; ++i) {
        const TaxItem& item = list.items[static_cast<std::size_t>(i)];
        out.push_back({{"label", item.label}, {"amount", AmountJson(item.amount)}});
    }
    return out;
}

}  // namespace

std::string PlanJson(const TaxSheetResult& r) {
    Json main = Json::object();
    RowValues values;
    // The key fields are appended before the main fields, so they come first in the object; a
    // column name present in both would hold the later value.
    AppendValues(r.plan.main.key, KeyFields(), values);
    AppendValues(r.plan.main, TaxMainFields(), values);
    for (const auto& [column, value] : values) {
        // A double goes through AmountJson, an int64 and a string are written as they are, and any
        // other alternative becomes null.
        if (const auto* d = std::get_if<double>(&value)) {
            main[column] = AmountJson(*d);
        } else if (const auto* i = std::get_if<std::int64_t>(&value)) {
            main[column] = *i;
        } else if (const auto* s = std::get_if<std::string>(&value)) {
            main[column] = *s;
        } else {
            main[column] = nullptr;
        }
    }
    const TaxShown& s = r.shown;
    Json out = {{"main", main},
                {"additions", Items(r.plan.additions, kSheetAdditionItems)},
                {"deductions", Items(r.plan.deductions, kSheetDeductionItems)},
                {"creditsCorporation", Items(r.plan.corporateCredits, kSheetCredits)},
                {"creditsInhabitant", Items(r.plan.residentCredits, kSheetCredits)},
                {"shown",
                 {{"交際費不算入額", AmountJson(s.交際費不算入額)},
                  {"課税所得", AmountJson(s.課税所得)},
                  {"法人税控除前額", AmountJson(s.法人税控除前額)},
                  {"控除前地方税計", AmountJson(s.控除前地方税計)},
                  {"控除前税率", AmountJson(s.控除前税率)}}}};
    return JsonText(out, 2) + "\n";
}

}  // namespace dorvo::cli
