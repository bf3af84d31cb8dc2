/*
 * Runs the tax command: it shows the tax plan in force of a dataset, takes entries for it from a
 * JSON document, or runs the tax navigation against it. Open loads the dataset and picks the sheet
 * variant from whether a simulation was chosen and from the tax-linkage setting in the user's
 * settings. Set and Navigate first split the FILE argument off, then read the document from that
 * file or from standard input. The Read helpers check each field and throw FieldError naming it,
 * which Set and Navigate catch and report as bad input, and Set saves the dataset only after every
 * field was accepted.
 */
#include "cli/TaxCommands.h"

#include <cmath>
#include <fstream>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "accounts/TaxNavigation.h"
#include "accounts/TaxSheet.h"
#include "cli/DatasetArgs.h"
#include "cli/UserSettings.h"
#include "cli/InputText.h"
#include "cli/TaxJson.h"
#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "dataset/Home.h"
#include "storage/RecordFields.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

// Input that cannot be taken: the message names the field.
struct FieldError {
    std::string text;
};

// Refuses anything that is not a JSON number, any NaN or infinity, and any magnitude above
// 999999999; for example 1e9 is refused while -999999999 passes, and j.dump() puts the offending
// value into the message.
double AmountOf(const Json& j, const std::string& field) {
    if (!j.is_number())
        throw FieldError{field + ": a number is needed, got " + j.dump()};
    const double v = j.get<double>();
    if (!std::isfinite(v) || std::fabs(v) > 999999999)
        throw FieldError{field + ": " + j.dump() + " is out of range"};
    return v;
}

// A missing list leaves items untouched, but a present one first resets all N slots, so a shorter
// list blanks the rest; for example, two items read into five slots leave slots 2 to 4 at their
// defaults. A missing label is read as an empty string and a missing amount as 0.
template <std::size_t N>
void ReadItems(const Json& doc, const char* name, std::array<TaxItem, N>& items) {
    if (!doc.contains(name))
        return;
    const Json& list = doc[name];
    if (!list.is_array() || list.size() > N) {
        throw FieldError{std::string(name) + ": a list of at most " + std::to_string(N) + " items is needed"};
    }
    items = {};
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string field = std::string(name) + "[" + std::to_string(i) + "]";
        const Json& item = list[i];
        if (!item.is_object() || (item.contains("label") && !item["label"].is_string())) {
            throw FieldError{field + ": an object {\"label\": text, \"amount\": number} is needed"};
        }
        items[i].label = item.value("label", std::string());
        items[i].amount = item.contains("amount") ? AmountOf(item["amount"], field + ".amount") : 0;
    }
}

// Same rules as ReadItems for a list of numbers: an absent key changes nothing, while a present
// one zeroes all N slots before filling them from the front.
template <std::size_t N>
void ReadAmounts(const Json& doc, const char* name, std::array<double, N>& amounts) {
    if (!doc.contains(name))
        return;
    const Json& list = doc[name];
    if (!list.is_array() || list.size() > N) {
        throw FieldError{std::string(name) + ": a list of at most " + std::to_string(N) +
                         " numbers is needed"};
    }
    amounts = {};
    for (std::size_t i = 0; i < list.size(); ++i)
        amounts[i] = AmountOf(list[i], std::string(name) + "[" + std::to_string(i) + "]");
}

// A read failure, a parse error and a top-level value that is not an object all end as FieldError
// with the file name in front.
Json ReadDocument(std::istream& input, const std::string& file) {
    const auto text = ReadInputText(input, file);
    if (!text)
        throw FieldError{file + ": cannot read the file"};
    try {
        Json doc = Json::parse(*text);
        if (!doc.is_object())
            throw FieldError{file + ": a JSON object is needed"};
        return doc;
    } catch (const Json::exception& e) {
        throw FieldError{file + ": " + e.what()};
    }
}

// The entries of the plan in force as they stand.
TaxSheetEntries EntriesOf(const TaxPlan& plan) {
    // Item 0 of the plan's additions is left out, matching the computed entry that tax prints
    // first; deductions and both credit lists are copied from index 0, and the credits as amounts
    // only.
    TaxSheetEntries e;
    for (std::size_t i = 0; i < e.additions.size(); ++i)
        e.additions[i] = plan.additions.items[i + 1];
    for (std::size_t i = 0; i < e.deductions.size(); ++i)
        e.deductions[i] = plan.deductions.items[i];
    for (std::size_t i = 0; i < kSheetCredits; ++i) {
        e.creditsCorporation[i] = plan.corporateCredits.items[i].amount;
        e.creditsInhabitant[i] = plan.residentCredits.items[i].amount;
    }
    return e;
}

// What Open gathers: the dataset choice, the loaded record with its images, and the variant of the
// tax sheet in force.
struct Opened {
    DatasetSelection selection;
    LoadedDataset loaded;
    TaxSheetVariant variant = TaxSheetVariant::RealData;
};

// The linkage setting is read through the read-only UserSettings, so choosing the variant never
// writes to the user's settings.
bool Open(CliContext& ctx, const std::vector<std::string>& args, Opened& o) {
    if (!OpenDataset(ctx, args, o.selection, o.loaded))
        return false;
    o.variant = VariantInForce(o.selection.IsSimulation(),
                               ReadTaxLinkage(UserSettings(ctx.home)));
    return true;
}

// Computes the sheet with no new entries and prints its plan in force; nothing is saved.
int Show(CliContext& ctx, const std::vector<std::string>& args) {
    Opened o;
    if (!Open(ctx, args, o))
        return kBadInput;
    ctx.out << PlanJson(RebuildTaxSheet(o.loaded.record, o.selection, o.variant).inForce);
    return kOk;
}

// NAME FILE and the dataset options; FILE is taken out of them.
bool SplitFile(CliContext& ctx, const std::vector<std::string>& args, std::vector<std::string>& rest,
               std::string& file) {
    // TakeFileArgument removes FILE so that the rest can go to OpenDataset as NAME and the
    // options; an empty file name means none was given.
    rest = TakeFileArgument(args, file);
    if (file.empty()) {
        ctx.err << "a JSON file (or -) is needed after the data-file name\n";
        return false;
    }
    return true;
}

int Set(CliContext& ctx, const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    std::string file;
    if (!SplitFile(ctx, args, rest, file))
        return kBadInput;
    Opened o;
    if (!Open(ctx, rest, o))
        return kBadInput;
    PeriodRecord& record = o.loaded.record;
    try {
        const Json doc = ReadDocument(ctx.in, file);
        // LinkedAuto is refused before any field is read, so nothing in the document takes effect.
        if (o.variant == TaxSheetVariant::LinkedAuto) {
            throw FieldError{"the plan in force (" + PlanTitle(o.selection.Title(), o.variant) +
                             ") is computed automatically and takes no entries"};
        }
        // Starting from the current entries lets any field the document leaves out keep its
        // present value.
        TaxSheetEntries entries = EntriesOf(PlanInForce(record, o.selection.Title(), o.variant));
        // The additions check below works on this copy, which is read for additions; the other
        // lists are read from doc. For example, a list with kSheetAdditionItems entries whose
        // first label is the entertainment label loses that entry, leaving one fewer.
        Json input = doc;
        // The additions as `tax` prints them start with the computed entertainment expense: a
        // document read back from that output is taken without it.
        if (input.contains("additions") && input["additions"].is_array() &&
            input["additions"].size() == static_cast<std::size_t>(kSheetAdditionItems) &&
            input["additions"][0].value("label", std::string()) == kEntertainmentItemLabel) {
            input["additions"].erase(input["additions"].begin());
        }
        ReadItems(input, "additions", entries.additions);
        ReadItems(doc, "deductions", entries.deductions);
        ReadAmounts(doc, "creditsCorporation", entries.creditsCorporation);
        ReadAmounts(doc, "creditsInhabitant", entries.creditsInhabitant);
        // The credits were already read into entries, but this throw comes before the save, so
        // they are not kept.
        if (o.variant == TaxSheetVariant::LinkedManual &&
            (doc.contains("creditsCorporation") || doc.contains("creditsInhabitant"))) {
            throw FieldError{"credits: the variant 連動ON/手動 takes no credits"};
        }
        // A false return from SetChecklist becomes a FieldError, which likewise stops before the
        // save.
        if (doc.contains("checklist")) {
            std::array<double, kSheetChecklistItems> amounts{};
            ReadAmounts(doc, "checklist", amounts);
            if (!SetChecklist(record, o.selection, o.variant, amounts)) {
                throw FieldError{"checklist: only the variant 連動OFF/手動 takes checklist amounts"};
            }
        }
        // The sheet is rebuilt with the new entries before SaveDataset, which writes the record
        // with the loaded selection and images, and the plan printed is the rebuilt one.
        const TaxSheetView view = RebuildTaxSheet(record, o.selection, o.variant, entries);
        SaveDataset(o.loaded.selection, record, o.loaded.images);
        ctx.out << PlanJson(view.inForce);
        return kOk;
    } catch (const FieldError& e) {
        ctx.err << e.text << "\n";
        return kBadInput;
    }
}

int Navigate(CliContext& ctx, const std::vector<std::string>& args) {
    std::vector<std::string> rest;
    std::string file;
    if (!SplitFile(ctx, args, rest, file))
        return kBadInput;
    Opened o;
    if (!Open(ctx, rest, o))
        return kBadInput;
    PeriodRecord& r = o.loaded.record;
    try {
        const Json doc = ReadDocument(ctx.in, file);
        // StartTaxNavigation gives both the current figures for the comparison and an editable
        // sheet that the document's fields overwrite.
        TaxNavigationStart start = StartTaxNavigation(r, o.selection, o.variant);
        TaxNavigationSheet& sheet = start.sheet;
        // Reads into a fixed array of kNavigationRows, then keeps only as many entries as the
        // document listed; for example, three additions give a vector of three, and an absent key
        // leaves the vector as it was.
        const auto items = [&doc](const char* name, std::vector<TaxItem>& out) {
            if (!doc.contains(name))
                return;
            std::array<TaxItem, kNavigationRows> read{};
            ReadItems(doc, name, read);
            out.assign(read.begin(), read.begin() + static_cast<long>(doc[name].size()));
        };
        const auto amounts = [&doc](const char* name, std::vector<double>& out) {
            if (!doc.contains(name))
                return;
            std::array<double, kNavigationRows> read{};
            ReadAmounts(doc, name, read);
            out.assign(read.begin(), read.begin() + static_cast<long>(doc[name].size()));
        };
        items("additions", sheet.additions);
        items("deductions", sheet.deductions);
        amounts("lossesCarried", sheet.lossesCarried);
        amounts("disasterLosses", sheet.disasterLosses);
        amounts("creditsCorporation", sheet.creditsCorporation);
        amounts("creditsPrefectural", sheet.creditsPrefectural);
        amounts("creditsMunicipal", sheet.creditsMunicipal);
        // Giving retained at all turns retainedOn on, whatever the amount; without the key the
        // sheet keeps its own setting.
        if (doc.contains("retained")) {
            sheet.retainedOn = true;
            sheet.retained = AmountOf(doc["retained"], "retained");
        }
        if (doc.contains("undisclosed"))
            sheet.undisclosed = AmountOf(doc["undisclosed"], "undisclosed");
        if (doc.contains("interestLevy"))
            sheet.interestLevy = AmountOf(doc["interestLevy"], "interestLevy");
        // tokyo must be a JSON boolean; 0 or the string "true" are refused.
        if (doc.contains("tokyo")) {
            if (!doc["tokyo"].is_boolean())
                throw FieldError{"tokyo: true or false is needed"};
            sheet.tokyo = doc["tokyo"].get<bool>();
        }
        Json rows = Json::array();
        const TaxNavigationResult navigated = NavigateTax(sheet);
        // Each comparison row pairs an item's current value with its navigated value and their
        // difference.
        for (const auto& row : CompareTax(start.current, navigated)) {
            rows.push_back({{"item", row.item},
                            {"current", AmountJson(row.current)},
                            {"navigated", AmountJson(row.navigated)},
                            {"difference", AmountJson(row.difference)}});
        }
        // The losses deducted (at most the income before them) and what is left for next year.
        ctx.out << Json{{"rows", rows},
                        {"lossesUsed", AmountJson(navigated.lossesUsed)},
                        {"lossesCarriedOver", AmountJson(navigated.lossesCarriedOver)}}
                       .dump(2)
                << "\n";
        return kOk;
    } catch (const FieldError& e) {
        ctx.err << e.text << "\n";
        return kBadInput;
    }
}

}  // namespace

// Anything other than set or navigate is taken as the data-file name, so Show receives the full
// argument list rather than rest; for example, "tax ACME --year 3" reaches Show with ACME first.
int TaxCommand(CliContext& ctx) {
    if (ctx.args.empty()) {
        ctx.err << "usage: dorvo-cli tax NAME | tax set NAME FILE | tax navigate NAME FILE  [--year N] "
                   "[--sim N]\n";
        return kBadInput;
    }
    const std::vector<std::string> rest(ctx.args.begin() + 1, ctx.args.end());
    if (ctx.args[0] == "set")
        return Set(ctx, rest);
    if (ctx.args[0] == "navigate")
        return Navigate(ctx, rest);
    return Show(ctx, ctx.args);
}

}  // namespace dorvo::cli
