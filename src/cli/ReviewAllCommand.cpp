#include "cli/ReviewAllCommand.h"

#include "exchange/JsonText.h"

#include <nlohmann/json.hpp>
#include <ostream>

#include "base/AppSettings.h"
#include "base/Cp932.h"
#include "base/NumberMask.h"
#include "cli/UserSettings.h"
#include "cli/ReviewCommands.h"
#include "cli/ReviewJson.h"
#include "dataset/Catalogue.h"
#include "dataset/DatasetLoader.h"
#include "dataset/Home.h"
#include "exchange/CsvFile.h"
#include "scoring/LastPeriodReview.h"
#include "storage/DbError.h"
#include "storage/ReplaceFile.h"

namespace dorvo::cli {
namespace {

using Json = nlohmann::ordered_json;

std::string Whole(double v) {
    return FormatMask(v, "#0");
}

// A cell the summary can hold: text CP932 cannot (a damaged name) keeps its ASCII only.
std::string Holdable(const std::string& text) {
    try {
        EncodeCp932(text);
        return text;
    } catch (const EncodingError&) {
        std::string out;
        for (char c : text)
            out += static_cast<unsigned char>(c) < 0x80 ? c : '?';
        return out;
    }
}

}  // namespace

int ReviewAllCommand(CliContext& ctx) {
    std::optional<std::string> optionsText, csv;
    for (std::size_t i = 0; i < ctx.args.size(); ++i) {
        if (ctx.args[i] == "--options" && i + 1 < ctx.args.size()) {
            optionsText = ctx.args[++i];
        } else if (ctx.args[i] == "--csv" && i + 1 < ctx.args.size()) {
            csv = ctx.args[++i];
        } else {
            ctx.err << "usage: dorvo-cli review-all [--options C,E,S] [--csv OUT]\n";
            return kBadInput;
        }
    }
    ReviewOptions options = ReadReviewOptions(UserSettings(ctx.home));
    if (optionsText && !ParseReviewOptions(*optionsText, options)) {
        ctx.err << "--options needs three digits 0 or 1 as C,E,S (completed works, equity, staff): "
                << *optionsText << "\n";
        return kBadInput;
    }
    Class経審Tables_Serach store;
    if (!OpenStore(ctx, store))
        return kFailure;
    const auto files = FilesIn(UserDbFolder(ctx.home), kDataFileExtension);
    Json results = Json::array();
    CsvMatrix summary = {{"ファイル", "会社名", "事業年度", "X2", "Y", "W", "工種", "P"}};
    for (std::size_t n = 0; n < files.size(); ++n) {
        const std::string name = files[n].stem().string();
        ctx.err << n + 1 << "/" << files.size() << " " << name << "\n";
        try {
            DatasetSelection selection;
            const ReviewResult r = ReviewLastPeriod(files[n], store, options, selection);
            results.push_back({{"name", name},
                               {"review", Json::parse(ReviewJson(r, {selection.Title(), selection.SeqNo,
                                                                     store.ProvisionalTables()}))}});
            std::vector<std::string> row = {name,           r.company,    r.fiscalYear,
                                            Whole(r.x2.X2), Whole(r.y.Y), Whole(r.w.W)};
            for (const auto& wt : r.workTypes) {
                if (wt.applied == 0)
                    continue;
                row.push_back(wt.workType);
                row.push_back(Whole(wt.P));
            }
            summary.push_back(std::move(row));
        } catch (const std::exception& e) {
            results.push_back({{"name", name}, {"error", e.what()}});
            summary.push_back({name, e.what()});
        }
    }
    ctx.out << JsonText(results, 2) << "\n";
    if (csv) {
        for (auto& row : summary) {
            for (auto& cell : row)
                cell = Holdable(cell);
        }
        if (const auto failed = WriteFileReplacing(*csv, WriteCsv(summary))) {
            ctx.err << *failed << "\n";
            return kFailure;
        }
    }
    return kOk;
}

}  // namespace dorvo::cli
