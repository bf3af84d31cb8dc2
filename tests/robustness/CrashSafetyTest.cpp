// Every multi-row write of a data file, ended abruptly at each of its steps in turn: a child
// process runs the operation and leaves with _exit at the chosen step (no rollback, no
// destructors, as a crash or a power cut would). The file must then open, pass SQLite's integrity
// check and hold exactly the state before or the state after the operation.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <stdexcept>

#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "dataset/FileUpgrade.h"
#include "exchange/RecordJson.h"
#include "operations/CarryForward.h"
#include "operations/FileOps.h"
#include "operations/PeriodOps.h"
#include "operations/SimulationOps.h"
#include "support/FakePrompter.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Operation = std::function<void(const std::filesystem::path& file, const StepHook& hook)>;

constexpr int kEndedAtStep = 99;

// Runs the operation in a child that leaves at step `n` (from 1); true when it ran to its end.
bool RunEndingAt(const Operation& op, const std::filesystem::path& file, int n) {
    const pid_t child = fork();
    if (child == 0) {
        int step = 0;
        try {
            op(file, [&](std::string_view) {
                if (++step == n)
                    _exit(kEndedAtStep);
            });
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status));
    const int code = WEXITSTATUS(status);
    EXPECT_TRUE(code == 0 || code == kEndedAtStep) << "the operation failed by itself at step " << n;
    return code == 0;
}

std::string State(const std::filesystem::path& file) {
    Database db = Database::Open(file, OpenMode::ReadOnly);
    return CompanyTablesJson(db);
}

// Every table of the file with its definition and rows, and the application id: what an upgrade
// changes beyond the company tables.
std::string WholeFile(const std::filesystem::path& file) {
    Database db = Database::Open(file, OpenMode::ReadOnly);
    std::string out = "application id " + std::to_string(db.ApplicationId()) + "\n";
    auto tables = db.Prepare("SELECT name, sql FROM sqlite_master WHERE type = 'table' ORDER BY name");
    while (tables.Step()) {
        const std::string name = ValueAsText(tables.Column(0));
        out += ValueAsText(tables.Column(1)) + "\n";
        auto rows = db.Prepare("SELECT * FROM " + QuoteIdent(name) + " ORDER BY rowid");
        while (rows.Step()) {
            for (int c = 0; c < rows.ColumnCount(); ++c)
                out += ValueAsText(rows.Column(c)) + "|";
            out += "\n";
        }
    }
    return out;
}

// A data file of the format before 1.2 (no application id), as the upgrade finds it.
void MakeOlderFormat(const std::filesystem::path& file) {
    Database db = Database::Open(file, OpenMode::ReadWrite);
    db.Exec("UPDATE \"version\" SET \"Version\" = '1.1'");
    db.SetApplicationId(0);
}

std::string IntegrityCheck(const std::filesystem::path& file) {
    Database db = Database::Open(file, OpenMode::ReadOnly);
    auto st = db.Prepare("PRAGMA integrity_check");
    return st.Step() ? ValueAsText(st.Column(0)) : std::string("no answer");
}

struct Tally {
    int tried = 0;
    int survived = 0;
};

struct Case {
    const char* name;
    Operation op;
    std::function<void(const std::filesystem::path&)> prepare = {};  // applied to the file first
    std::function<std::string(const std::filesystem::path&)> state = State;
};

// Every step of one operation; the tally counts the steps ended and the files that came through.
void EndAtEveryStep(const Case& c, Tally& tally) {
    const char* name = c.name;
    const Operation& op = c.op;
    const auto& State = c.state;
    test::TempFolder tmp;
    const auto original = test::MakeSampleCompany(tmp.Path(), "original");
    if (c.prepare)
        c.prepare(original);
    const auto work = tmp.Path() / "山河建設.qzd";
    std::filesystem::copy_file(original, work);
    ASSERT_TRUE(RunEndingAt(op, work, 0)) << name;  // step 0 never comes: the whole operation
    const std::string before = State(original), after = State(work);
    ASSERT_NE(before, after) << name << " changes nothing";
    for (int n = 1;; ++n) {
        std::filesystem::remove(work);
        std::filesystem::remove(tmp.Path() / "山河建設.qzd-journal");
        std::filesystem::copy_file(original, work);
        const bool completed = RunEndingAt(op, work, n);
        if (!completed)
            ++tally.tried;
        const std::string check = IntegrityCheck(work);
        const std::string state = State(work);
        const bool sound = check == "ok" && (state == before || state == after);
        EXPECT_TRUE(sound) << name << " ended at step " << n << ": " << check;
        if (!completed && sound)
            ++tally.survived;
        if (completed)
            break;
    }
}

TEST(CrashSafety, EveryWriteEndedAtAnyStepLeavesTheFileBeforeOrAfter) {
    test::TempFolder shared;
    const auto reference = shared.Path() / "Dorvo.qzd";
    test::CopyReference(reference);
    // The file brought in by the import: the sample in the older format, with another name of the
    // company, so that the import replaces the file and upgrades it.
    const auto incoming = test::MakeSampleCompany(shared.Path(), "山河建設");
    {
        Database db = Database::Open(incoming, OpenMode::ReadWrite);
        db.Exec("UPDATE \"企業情報\" SET \"会社名\" = '新山河建設'");
    }
    MakeOlderFormat(incoming);
    const Case operations[] = {
        {"save",
         [](const std::filesystem::path& f, const StepHook& hook) {
             LoadedDataset d = LoadDataset(test::SampleSelection(f, 3, 1), LoadCause::Switch);
             d.record.balance[0].現貯金 += 100;
             d.record.income[0].材料費 += 50;
             d.record.works[0].blocks[0].completed += 10;
             SaveOptions options;
             options.beforeSection = hook;
             SaveDataset(d.selection, d.record, d.images, options);
         }},
        {"simulation add",
         [](const std::filesystem::path& f, const StepHook& hook) {
             AddSimulation(test::CatalogueEntry(f), 3, "追加", 0, hook);
         }},
        {"simulation delete",
         [](const std::filesystem::path& f, const StepHook& hook) {
             DeleteSimulation(test::CatalogueEntry(f), 3, 2, hook);
         }},
        {"simulation rename",
         [](const std::filesystem::path& f, const StepHook& hook) {
             RenameSimulation(test::CatalogueEntry(f), 3, 1, "改名", hook);
         }},
        {"period delete", [](const std::filesystem::path& f,
                             const StepHook& hook) { DeleteLastPeriod(test::CatalogueEntry(f), 3, hook); }},
        {"renumber", [](const std::filesystem::path& f,
                        const StepHook& hook) { RenumberFiscalYear(test::CatalogueEntry(f), 48, 60, hook); }},
        {"carry-forward",
         [](const std::filesystem::path& f, const StepHook& hook) {
             CarryForward(test::CatalogueEntry(f), 0, CarryForwardModes{}, 12, hook);
         }},
        {"upgrade",
         [&](const std::filesystem::path& f, const StepHook& hook) {
             if (!ValidateDataFile(f, reference, ReferenceUpgrade::AlreadyDone, hook).valid)
                 throw std::runtime_error("the upgrade refused the file");
         },
         MakeOlderFormat, WholeFile},
        {"import",
         [&](const std::filesystem::path& f, const StepHook& hook) {
             test::FakePrompter yes;
             yes.answer = true;
             if (!ImportDataFile(f.parent_path(), reference, incoming, {}, yes, hook).done)
                 throw std::runtime_error("the import refused the file");
         },
         {}, WholeFile},
    };
    Tally tally;
    for (const auto& c : operations)
        EndAtEveryStep(c, tally);
    std::cout << "[ crash safety ] injections survived / tried: " << tally.survived << " / " << tally.tried
              << "\n";
    EXPECT_GT(tally.tried, 20);
    EXPECT_EQ(tally.survived, tally.tried);
}

}  // namespace
}  // namespace dorvo
