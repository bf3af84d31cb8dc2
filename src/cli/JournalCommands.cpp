#include "cli/JournalCommands.h"

#include "exchange/JsonText.h"

#include <fstream>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "accounts/TaxSheet.h"
#include "cli/DatasetArgs.h"
#include "cli/UserSettings.h"
#include "cli/InputText.h"
#include "cli/TaxJson.h"
#include "dataset/Home.h"
#include "journal/AccountRules.h"
#include "journal/Slip.h"
#include "journal/SlipApproval.h"
#include "journal/WorkingBalances.h"
#include "storage/RecordFields.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kSimulationsOnly = "仕訳伝票はシミュレーションでのみ入力できます。";

struct Opened {
    DatasetSelection selection;
    LoadedDataset loaded;
};

// NAME, --year and --sim; the dataset must be a simulation.
bool Open(CliContext& ctx, const std::vector<std::string>& args, Opened& o) {
    if (!OpenDataset(ctx, args, o.selection, o.loaded))
        return false;
    if (!o.selection.IsSimulation()) {
        ctx.err << kSimulationsOnly << "\n";
        return false;
    }
    return true;
}

// Takes "--slip K" and a FILE argument out of the arguments.
std::vector<std::string> TakeOwn(const std::vector<std::string>& args, std::optional<int>& slip,
                                 std::string& file) {
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--slip" && i + 1 < args.size()) {
            slip = WholeNumber(args[++i]);
        } else {
            rest.push_back(args[i]);
        }
    }
    return TakeFileArgument(rest, file);
}

Json SlipJson(const Slip& slip, std::size_t number) {
    Json lines = Json::array();
    for (std::size_t i = 0; i < slip.lines.size(); ++i) {
        const SlipLine& l = slip.lines[i];
        lines.push_back({{"line", i + 1},
                         {"debitAccount", l.debitAccount},
                         {"debitAmount", AmountJson(l.debitAmount)},
                         {"creditAccount", l.creditAccount},
                         {"creditAmount", AmountJson(l.creditAmount)},
                         {"memo", l.memo}});
    }
    const SlipTotals t = TotalsOf(slip);
    return {{"number", number},
            {"title", slip.title},
            {"state", slip.approved ? "approved" : "draft"},
            {"debitTotal", AmountJson(t.debit)},
            {"creditTotal", AmountJson(t.credit)},
            {"lines", lines}};
}

int List(CliContext& ctx, const std::vector<std::string>& args) {
    Opened o;
    if (!Open(ctx, args, o))
        return kBadInput;
    Json slips = Json::array();
    for (std::size_t i = 0; i < o.loaded.record.journal.size(); ++i)
        slips.push_back(SlipJson(SlipOf(o.loaded.record.journal[i]), i + 1));
    ctx.out << JsonText(Json{{"slips", slips}}, 2) << "\n";
    return kOk;
}

// The of-which parts: {"line": i (from 1), "side": "debit"|"credit", "amount": x} for a line
// whose account on that side has a sub-item (the completed works per work type are spread on
// approval, not given here).
std::optional<std::string> ReadOfWhich(const Json& doc, Slip& slip) {
    if (!doc.contains("ofWhich"))
        return std::nullopt;
    if (!doc["ofWhich"].is_array())
        return "ofWhich: an array is needed";
    for (std::size_t i = 0; i < doc["ofWhich"].size(); ++i) {
        const Json& j = doc["ofWhich"][i];
        const std::string at = "ofWhich[" + std::to_string(i) + "]";
        if (!j.is_object() || !j.contains("line") || !j["line"].is_number_integer())
            return at + ".line: a line number is needed";
        const auto line = j["line"].get<std::int64_t>();
        if (line < 1 || line > static_cast<std::int64_t>(slip.lines.size()))
            return at + ".line: no such line";
        const std::string side = j.value("side", std::string());
        if (side != "debit" && side != "credit")
            return at + ".side: debit or credit";
        if (!j.contains("amount") || !j["amount"].is_number())
            return at + ".amount: a number is needed";
        SlipLine& l = slip.lines[static_cast<std::size_t>(line - 1)];
        const bool debit = side == "debit";
        const std::string& account = debit ? l.debitAccount : l.creditAccount;
        const double amount = j["amount"].get<double>();
        if (!OfWhichItem(account) || account == "完成工事高...")
            return at + ": " + (account.empty() ? side : account) + " has no of-which part";
        if (amount < 0 || amount > (debit ? l.debitAmount : l.creditAmount))
            return at + ".amount: out of range";
        (debit ? l.debitOfWhich : l.creditOfWhich) = amount;
    }
    return std::nullopt;
}

// A typed slip: at most 20 lines, accounts from the catalogue, amounts as numbers.
std::optional<std::string> ReadSlip(const Json& doc, Slip& slip) {
    if (!doc.is_object())
        return "a JSON object is needed";
    if (doc.contains("title") && !doc["title"].is_string())
        return "title: a text is needed";
    slip.title = doc.value("title", std::string());
    if (!doc.contains("lines") || !doc["lines"].is_array() || doc["lines"].empty())
        return "データがありません。";
    if (doc["lines"].size() > static_cast<std::size_t>(kSlipLines))
        return "lines: at most 20 lines";
    for (std::size_t i = 0; i < doc["lines"].size(); ++i) {
        const Json& j = doc["lines"][i];
        const std::string at = "lines[" + std::to_string(i) + "]";
        if (!j.is_object())
            return at + ": an object is needed";
        // A key that is not a line's is a mistake the slip would silently go without.
        for (const auto& [key, value] : j.items()) {
            if (key != "debitAccount" && key != "debitAmount" && key != "creditAccount" && key != "creditAmount" &&
                key != "memo")
                return at + "." + key + ": unknown key (debitAccount, debitAmount, creditAccount, creditAmount, memo)";
        }
        SlipLine l;
        for (const auto& [key, account, amount] : {std::tuple{"debit", &l.debitAccount, &l.debitAmount},
                                                   std::tuple{"credit", &l.creditAccount, &l.creditAmount}}) {
            const std::string a = std::string(key) + "Account", m = std::string(key) + "Amount";
            if (j.contains(a) && !j[a].is_string())
                return at + "." + a + ": a text is needed";
            if (j.contains(m) && !j[m].is_number())
                return at + "." + m + ": a number is needed";
            *account = j.value(a, std::string());
            *amount = j.contains(m) ? j[m].get<double>() : 0;
            if (!account->empty() && !IsKnownAccount(*account)) {
                return std::string(key == std::string("debit") ? "借方 " : "貸方 ") + *account +
                       "  科目が不正です。";
            }
            if (*amount < 0 || *amount > 999999999)
                return at + "." + m + ": out of range";
        }
        if (j.contains("memo") && !j["memo"].is_string())
            return at + ".memo: a text is needed";
        l.memo = j.value("memo", std::string());
        slip.lines.push_back(std::move(l));
    }
    // What the data file would not keep is refused, never reported as added.
    if (const auto refused = CheckStorable(slip))
        return refused->text;
    return ReadOfWhich(doc, slip);
}

Json ReadDocument(std::istream& input, const std::string& file) {
    const auto text = ReadInputText(input, file);
    return text ? Json::parse(*text, nullptr, false) : Json(Json::value_t::discarded);
}

int Add(CliContext& ctx, const std::vector<std::string>& args) {
    std::optional<int> slipNumber;
    std::string file;
    const auto rest = TakeOwn(args, slipNumber, file);
    if (file.empty()) {
        ctx.err << "a JSON file (or -) is needed after the data-file name\n";
        return kBadInput;
    }
    Opened o;
    if (!Open(ctx, rest, o))
        return kBadInput;
    const Json doc = ReadDocument(ctx.in, file);
    Slip slip;
    if (doc.is_discarded()) {
        ctx.err << file << ": cannot be read as JSON\n";
        return kBadInput;
    }
    if (const auto bad = ReadSlip(doc, slip)) {
        ctx.err << *bad << "\n";
        return kBadInput;
    }
    // The typing checks of the window: an of-which part must not take its sub-item below 0.
    const PeriodRecord& r = o.loaded.record;
    const SlipStatements statements{r.income.at(0), r.income.at(1), r.balance.at(0), r.link.currentAssetBase};
    for (const auto& l : slip.lines) {
        for (const auto& [account, side, part] :
             {std::tuple{&l.debitAccount, Side::Debit, l.debitOfWhich},
              std::tuple{&l.creditAccount, Side::Credit, l.creditOfWhich}}) {
            if (const auto refused = CheckOfWhichAmount(statements, *account, side, part)) {
                ctx.err << refused->text << "\n";
                return kBadInput;
            }
        }
    }
    o.loaded.record.journal.push_back(VoucherOf(slip));
    SaveDataset(o.loaded.selection, o.loaded.record, o.loaded.images);
    ctx.out << Json{{"number", o.loaded.record.journal.size()}}.dump() << "\n";
    return kOk;
}

Json ChangedColumns(const RowValues& before, const RowValues& after) {
    Json out = Json::object();
    for (std::size_t i = 0; i < before.size() && i < after.size(); ++i) {
        if (before[i].value == after[i].value)
            continue;
        if (const auto* d = std::get_if<double>(&after[i].value))
            out[after[i].column] = AmountJson(*d);
    }
    return out;
}

// Approves slip `index` (from 0) and prints what changed.
int ApproveAndReport(CliContext& ctx, Opened& o, std::size_t index) {
    const LoadedDataset real = LoadDataset(o.selection.RealData(), LoadCause::Other);
    const TaxLinkage linkage = ReadTaxLinkage(UserSettings(ctx.home));
    RowValues incomeBefore, balanceBefore, incomeAfter, balanceAfter;
    AppendValues(o.loaded.record.income.at(0), IncomeStatementFields(), incomeBefore);
    AppendValues(o.loaded.record.balance.at(0), BalanceSheetFields(), balanceBefore);
    const ApprovalResult r = ApproveSlip(o.loaded, index, real.record, linkage);
    if (r.refused) {
        ctx.err << r.refused->text << "\n";
        return kBadInput;
    }
    AppendValues(o.loaded.record.income.at(0), IncomeStatementFields(), incomeAfter);
    AppendValues(o.loaded.record.balance.at(0), BalanceSheetFields(), balanceAfter);
    PeriodRecord copy = o.loaded.record;
    const TaxSheetView tax = RebuildTaxSheet(copy, o.selection, VariantInForce(true, linkage));
    Json messages = Json::array();
    for (const auto& m : r.shortages)
        messages.push_back(m);
    Json out = {{"number", index + 1},
                {"messages", messages},
                {"income", ChangedColumns(incomeBefore, incomeAfter)},
                {"balance", ChangedColumns(balanceBefore, balanceAfter)},
                {"tax", Json::parse(PlanJson(tax.inForce))}};
    ctx.out << JsonText(out, 2) << "\n";
    return kOk;
}

int Approve(CliContext& ctx, const std::vector<std::string>& args, bool reverse) {
    std::optional<int> slipNumber;
    std::string file;
    const auto rest = TakeOwn(args, slipNumber, file);
    if (!slipNumber) {
        ctx.err << "--slip needs the slip's number\n";
        return kBadInput;
    }
    Opened o;
    if (!Open(ctx, rest, o))
        return kBadInput;
    auto& journal = o.loaded.record.journal;
    if (*slipNumber < 1 || static_cast<std::size_t>(*slipNumber) > journal.size()) {
        ctx.err << "データがありません。\n";
        return kBadInput;
    }
    std::size_t index = static_cast<std::size_t>(*slipNumber - 1);
    if (reverse) {
        const std::vector<Slip> slips = SlipsOf(journal);
        if (const auto refused = CheckReversal(slips, index)) {
            ctx.err << refused->text << "\n";
            return kBadInput;
        }
        journal.push_back(VoucherOf(ReversalOf(slips, index)));
        index = journal.size() - 1;
    }
    return ApproveAndReport(ctx, o, index);
}

}  // namespace

int JournalCommand(CliContext& ctx) {
    if (ctx.args.empty()) {
        ctx.err << "usage: dorvo-cli journal list|add|approve|reverse NAME [--year N] --sim M ...\n";
        return kBadInput;
    }
    const std::vector<std::string> rest(ctx.args.begin() + 1, ctx.args.end());
    const std::string& verb = ctx.args[0];
    if (verb == "list")
        return List(ctx, rest);
    if (verb == "add")
        return Add(ctx, rest);
    if (verb == "approve")
        return Approve(ctx, rest, false);
    if (verb == "reverse")
        return Approve(ctx, rest, true);
    ctx.err << "unknown journal command: " << verb << "\n";
    return kBadInput;
}

}  // namespace dorvo::cli
