/*
 * Implements the csv export and import commands and the workbook command. Export and import share
 * TakeArgs, which pulls --section, --out and --yes from the arguments and leaves the dataset name,
 * the file and the period options in rest for the dataset opener. Import writes the parsed section
 * into the dataset as shown, saves it and reloads it. It then prints as JSON every stored number
 * that differs from the record loaded before the import, so the output reflects what reached the
 * file. The workbook command computes the review of one dataset and writes its proposal page as a
 * workbook.
 */
#include "cli/CsvCommands.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>

#include "base/Cp932.h"
#include "cli/DatasetArgs.h"
#include "cli/InputText.h"
#include "cli/JsonAmount.h"
#include "cli/ReviewCommands.h"
#include "dataset/DatasetSaver.h"
#include "exchange/ProposalWorkbook.h"
#include "exchange/SectionCsv.h"
#include "scoring/ReviewResult.h"
#include "storage/DbError.h"
#include "storage/RecordFields.h"
#include "storage/ReplaceFile.h"
#include "storage/WorkTypes.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

struct CsvArgs {
    std::optional<CsvSection> section;
    std::string out;
    bool yes = false;
    std::vector<std::string> rest;  // NAME, FILE, --year, --sim
};

std::optional<CsvSection> SectionNamed(const std::string& name) {
    if (name == "works")
        return CsvSection::Works;
    if (name == "staff")
        return CsvSection::Staff;
    if (name == "income")
        return CsvSection::Income;
    if (name == "balance")
        return CsvSection::Balance;
    return std::nullopt;
}

bool TakeArgs(CliContext& ctx, const std::vector<std::string>& args, CsvArgs& a) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        // A flag whose value is missing because it is the last argument is not taken as a flag and
        // falls through into rest.
        if (args[i] == "--section" && i + 1 < args.size()) {
            a.section = SectionNamed(args[++i]);
            if (!a.section) {
                ctx.err << "--section takes works, staff, income or balance\n";
                return false;
            }
        } else if (args[i] == "--out" && i + 1 < args.size()) {
            a.out = args[++i];
        } else if (args[i] == "--yes") {
            a.yes = true;
        } else {
            a.rest.push_back(args[i]);
        }
    }
    // Both subcommands need a section; --out is checked only by export.
    if (!a.section) {
        ctx.err << "--section works|staff|income|balance is needed\n";
        return false;
    }
    return true;
}

int Export(CliContext& ctx, const CsvArgs& a) {
    if (a.out.empty()) {
        ctx.err << "--out FILE (or -) is needed\n";
        return kBadInput;
    }
    DatasetSelection selection;
    LoadedDataset loaded;
    bool linked = false;
    if (!OpenDatasetAsShown(ctx, a.rest, selection, loaded, linked))
        return kBadInput;
    std::string bytes;
    try {
        bytes = WriteCsv(ExportSection(loaded.record, *a.section));
    } catch (const EncodingError& e) {
        ctx.err << e.what() << "\n";
        return kBadInput;
    }
    // An --out of - writes the CSV bytes to the output stream instead of a file.
    if (a.out == "-") {
        ctx.out << bytes;
        return kOk;
    }
    // WriteFileReplacing reports a failure as a message; no message means the file was written.
    if (const auto failed = WriteFileReplacing(a.out, bytes)) {
        ctx.err << *failed << "\n";
        return kFailure;
    }
    return kOk;
}

// One changed stored value of a slot.
void Changed(Json& out, const char* table, const std::string& column, std::size_t slot, double before,
             double after) {
    // The comparison is exact: any change at all in a stored number produces an entry, and an
    // unchanged value produces none.
    if (before == after)
        return;
    out.push_back({{"table", table},
                   {"column", column},
                   {"slot", slot},
                   {"before", AmountJson(before)},
                   {"after", AmountJson(after)}});
}

template <class Row>
void ChangedRows(Json& out, const char* table, const std::vector<Row>& before, const std::vector<Row>& after,
                 const std::vector<Field<Row>>& fields) {
    // Only the leading rows present in both records are compared; extra rows on either side are
    // not reported.
    for (std::size_t k = 0; k < std::min(before.size(), after.size()); ++k) {
        RowValues b, a;
        AppendValues(before[k], fields, b);
        AppendValues(after[k], fields, a);
        for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
            const auto* x = std::get_if<double>(&b[i].value);
            const auto* y = std::get_if<double>(&a[i].value);
            // Only slots numeric on both sides are compared, and values of any other kind are
            // skipped; slots are numbered from 1, so the first row reports as slot 1.
            if (x && y)
                Changed(out, table, a[i].column, k + 1, *x, *y);
        }
    }
}

Json Changes(const PeriodRecord& before, const PeriodRecord& after) {
    Json out = Json::array();
    for (std::size_t k = 0; k < std::min(before.works.size(), after.works.size()); ++k) {
        // Each work type contributes six numbers per slot, spread over three stored tables whose
        // column names come from the helpers.
        for (int w = 0; w < kWorkTypeCount; ++w) {
            const WorkTypeBlock& b = before.works[k].blocks[static_cast<std::size_t>(w)];
            const WorkTypeBlock& a = after.works[k].blocks[static_cast<std::size_t>(w)];
            Changed(out, "完工高", kWorkTypeNames[static_cast<std::size_t>(w)], k + 1, b.completed,
                    a.completed);
            Changed(out, "申請許可", AppliedColumn(w), k + 1, b.applied, a.applied);
            Changed(out, "申請許可", PermitColumn(w), k + 1, b.permit, a.permit);
            Changed(out, "技術職員", StaffGrade1Column(w), k + 1, b.grade1, a.grade1);
            Changed(out, "技術職員", StaffGrade2Column(w), k + 1, b.grade2, a.grade2);
            Changed(out, "技術職員", StaffOtherColumn(w), k + 1, b.other, a.other);
        }
    }
    ChangedRows(out, "損益計算書", before.income, after.income, IncomeStatementFields());
    ChangedRows(out, "貸借対照表", before.balance, after.balance, BalanceSheetFields());
    return out;
}

int Import(CliContext& ctx, CsvArgs& a) {
    std::string file;
    // The CSV file argument is removed from rest first, so the dataset opener sees only the name
    // and the period options.
    a.rest = TakeFileArgument(a.rest, file);
    if (file.empty()) {
        ctx.err << "a CSV file (or -) is needed after the data-file name\n";
        return kBadInput;
    }
    // Unless --yes is given, a file whose name does not fit the chosen section is refused with a
    // question before anything is read.
    if (!a.yes && !FileNameFitsSection(std::filesystem::path(file).filename().string(), *a.section)) {
        ctx.err << kFileNameQuestion << "\n";
        return kBadInput;
    }
    const auto bytes = ReadInputText(ctx.in, file);
    if (!bytes) {
        ctx.err << file << ": cannot read the file\n";
        return kBadInput;
    }
    DatasetSelection selection;
    LoadedDataset loaded;
    bool linked = false;
    if (!OpenDatasetAsShown(ctx, a.rest, selection, loaded, linked))
        return kBadInput;
    const auto parsed = ParseCsv(*bytes);
    if (!parsed) {
        ctx.err << kImportFailed << "\n";
        return kBadInput;
    }
    // This is the stored record before the import; the change list is computed against it rather
    // than against the as-shown record being edited.
    const LoadedDataset stored = LoadDataset(loaded.selection, LoadCause::Switch);
    // Any refusal stops the import with every notice printed and nothing saved.
    if (const auto refused = ImportSection(loaded.record, *a.section, parsed->rows, linked);
        !refused.empty()) {
        for (const auto& n : refused)
            ctx.err << n.text << "\n";
        return kBadInput;
    }
    // The notice goes to the error stream, so standard output carries only the JSON change list.
    if (parsed->encoding == CsvEncoding::Utf8)
        ctx.err << "UTF-8として読み込みました。\n";
    try {
        SaveDataset(loaded.selection, loaded.record, loaded.images);
    } catch (const FileChangedError&) {
        throw;  // its own exit code
    } catch (const DbError& e) {
        ctx.err << e.what() << "\n";
        return kFailure;
    }
    // Reloading after the save lets the change list show the values as stored, not the in-memory
    // record.
    const LoadedDataset saved = LoadDataset(loaded.selection, LoadCause::Switch);
    ctx.out << Changes(stored.record, saved.record).dump(2) << "\n";
    return kOk;
}

}  // namespace

int CsvCommand(CliContext& ctx) {
    if (ctx.args.empty() || (ctx.args[0] != "export" && ctx.args[0] != "import")) {
        ctx.err << "usage: dorvo-cli csv export|import NAME --section works|staff|income|balance ...\n";
        return kBadInput;
    }
    CsvArgs a;
    // The subcommand word itself is dropped before the flags are taken.
    if (!TakeArgs(ctx, std::vector<std::string>(ctx.args.begin() + 1, ctx.args.end()), a))
        return kBadInput;
    return ctx.args[0] == "export" ? Export(ctx, a) : Import(ctx, a);
}

int WorkbookCommand(CliContext& ctx) {
    std::string out;
    std::vector<std::string> rest;
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        if (ctx.args[i] == "--out" && i + 1 < ctx.args.size()) {
            out = ctx.args[++i];
        } else {
            rest.push_back(ctx.args[i]);
        }
    }
    if (out.empty()) {
        ctx.err << "--out FILE.xlsx is needed\n";
        return kBadInput;
    }
    // PrepareReview sees the arguments without --out and its value.
    CliContext sub{ctx.home, rest, ctx.in, ctx.out, ctx.err};
    Class経審Tables_Serach store;
    PreparedReview p;
    if (const int code = PrepareReview(sub, false, store, p); code != kOk)
        return code;
    // The review is computed from the record's review inputs with the options PrepareReview
    // settled.
    const ReviewResult result = ComputeReviewResult(store, p.options, ReviewInputsOf(p.loaded.record));
    if (const auto failed = WriteProposalWorkbook(
            out, ProposalSheetOf(result, p.loaded.record.company, store.ProvisionalTables()))) {
        ctx.err << *failed << "\n";
        return kFailure;
    }
    return kOk;
}

}  // namespace dorvo::cli
