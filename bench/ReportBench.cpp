// Building report pages and writing them as PDF, on the sample company's newest period.
#include <benchmark/benchmark.h>

#include "dataset/DatasetLoader.h"
#include "reports/ReportBuilder.h"
#include "reports/ReviewNotice.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"
#ifdef DORVO_HAS_RENDER
#include "render/PdfExport.h"
#endif

namespace dorvo {
namespace {

struct Fixture {
    test::TempFolder tmp;
    std::filesystem::path file = test::MakeSampleCompany(tmp.Path());
    Class経審Tables_Serach store;
    LoadedDataset loaded;
    reports::AuthorityNames authorities;

    Fixture() {
        store.DataBaseName(test::BuiltReferenceDb());
        if (store.ClsInitalize() != 0)
            throw std::runtime_error("the reference database does not load");
        loaded = LoadDataset(test::SampleSelection(file, 3), LoadCause::Switch);
        auto db = Database::Open(file, OpenMode::ReadOnly);
        authorities = reports::ReadAuthorityNames(db);
    }
};

// The notice page from a computed review result: the layout alone.
void BM_NoticePage(benchmark::State& state) {
    Fixture f;
    PeriodRecord& r = f.loaded.record;
    const ReviewResult result = ComputeReviewResult(f.store, {}, ReviewInputsOf(r));
    const reports::NoticeInput in{result,         r.company,       r.social,
                                  r.income.at(0), r.balance.at(0), f.authorities};
    for (auto _ : state) {
        reports::Page page = reports::BuildReviewNotice(in);
        benchmark::DoNotOptimize(page);
    }
}
BENCHMARK(BM_NoticePage)->Unit(benchmark::kMicrosecond);

// The notice with its review computation, as a print command builds it.
void BM_NoticeReport(benchmark::State& state) {
    Fixture f;
    for (auto _ : state) {
        auto out = reports::BuildReport(13, {f.loaded.record, f.store, {}, f.authorities});
        benchmark::DoNotOptimize(out);
    }
}
BENCHMARK(BM_NoticeReport)->Unit(benchmark::kMicrosecond);

#ifdef DORVO_HAS_RENDER
// 全表印刷 to PDF with the mitigation list added: every built report, computed, laid out and
// written.
void BM_PrintAllToPdf(benchmark::State& state) {
    Fixture f;
    render::EnsureGuiApplication();
    const auto pdf = f.tmp / "all.pdf";
    for (auto _ : state) {
        const reports::ReportSource source{f.loaded.record, f.store, {}, f.authorities};
        auto out = reports::BuildPrintAll(source);
        for (auto& page : reports::BuildReport(17, source).document.pages)
            out.document.pages.push_back(page);
        std::string error;
        if (!render::WritePdf(out.document, render::Paper::B4, pdf, error))
            state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_PrintAllToPdf)->Unit(benchmark::kMillisecond);
#endif

}  // namespace
}  // namespace dorvo

BENCHMARK_MAIN();
