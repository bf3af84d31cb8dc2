#include "cli/FileCommands.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "base/PeriodMonths.h"
#include "cli/UserSettings.h"
#include "cli/OperationSupport.h"
#include "cli/OptionArgs.h"
#include "dataset/DataMessages.h"
#include "dataset/Home.h"
#include "dataset/NewFileSave.h"
#include "operations/FileOps.h"
#include "operations/OperationTexts.h"

namespace dorvo::cli {

int NewCommand(CliContext& ctx) {
    OptionArgs args;
    int year = 0;
    if (!ParseOptions(ctx, ctx.args, {"--company", "--year"}, {}, 1, args) ||
        !NumberOption(ctx, args, "--year", year)) {
        return kBadInput;
    }
    const auto company = args.Value("--company");
    if (!company) {
        ctx.err << "--company needs the company's name\n";
        return kBadInput;
    }
    if (!IsNewFiscalYear(year))
        return Refuse(ctx, {kFiscalYearRange, "新規データの保存"});
    const auto reference = PrepareHome(ctx.home);
    const auto userDb = UserDbFolder(ctx.home);
    const auto catalogue = BuildCatalogue(userDb, reference);
    const auto months = ReadPeriodMonths(UserSettings(ctx.home));
    AnswerPrompter yes(true);
    auto start = StartNewDataFile(userDb, reference, static_cast<int>(catalogue.files.size()), months, yes);
    if (start.refused)
        return Refuse(ctx, *start.refused);
    start.record.company.会社名 = *company;
    NewFileOutcome saved;
    try {
        saved = SaveNewFile(userDb, start.record, std::to_string(year), {}, args.positional[0]);
    } catch (...) {
        AbandonNewDataFile(userDb);
        throw;
    }
    if (!saved.saved) {
        AbandonNewDataFile(userDb);
        return Refuse(ctx, saved.problem);
    }
    ctx.out << nlohmann::json{{"created", DataFilePath(ctx.home, args.positional[0]).string()}}.dump()
            << "\n";
    return kOk;
}

int ImportCommand(CliContext& ctx) {
    OptionArgs args;
    if (!ParseOptions(ctx, ctx.args, {}, {"--overwrite"}, 1, args))
        return kBadInput;
    const auto reference = PrepareHome(ctx.home);
    AnswerPrompter answer(args.Has("--overwrite"));
    const auto out = ImportDataFile(UserDbFolder(ctx.home), reference,
                                    std::filesystem::absolute(args.positional[0]), {}, answer);
    if (!out.done)
        return Refuse(ctx, out.notice ? *out.notice : *answer.last);
    ctx.out << nlohmann::json{{"imported", out.name}}.dump() << "\n";
    return kOk;
}

int BackupCommand(CliContext& ctx) {
    OptionArgs args;
    CatalogueFile file;
    if (!ParseOptions(ctx, ctx.args, {}, {}, 2, args) || !FindDataFile(ctx, args.positional[0], file))
        return kBadInput;
    const auto out =
        BackupDataFile(file.path, std::filesystem::absolute(args.positional[1]), ReferenceDbPath(ctx.home));
    if (!out.done) {
        return Refuse(
            ctx, out.notice ? *out.notice : Notice{"待避先が元のデータファイルと同じです。", "データの待避"});
    }
    ctx.out << nlohmann::json{{"backup", std::filesystem::absolute(args.positional[1]).string()}}.dump()
            << "\n";
    return kOk;
}

int DeleteCommand(CliContext& ctx) {
    OptionArgs args;
    CatalogueFile file;
    if (!ParseOptions(ctx, ctx.args, {}, {"--yes"}, 1, args) || !FindDataFile(ctx, args.positional[0], file))
        return kBadInput;
    AnswerPrompter answer(args.Has("--yes"));
    const auto out = DeleteDataFile(file.path, PrepareHome(ctx.home), answer);
    if (!out.done)
        return Refuse(ctx, out.notice ? *out.notice : *answer.last);
    ctx.out << nlohmann::json{{"deleted", file.name}}.dump() << "\n";
    return kOk;
}

}  // namespace dorvo::cli
