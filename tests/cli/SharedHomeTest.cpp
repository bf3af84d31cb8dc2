// dorvo-cli beside a running desktop program: the warning when the desktop holds the home, the
// change stamp of its writes, and exit code 3 when the file changed while a command ran.
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <fstream>
#include <thread>

#include "dataset/DatasetLoader.h"
#include "dataset/DatasetSaver.h"
#include "storage/ChangeStamp.h"
#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

constexpr const char* kWarning = "warning: the desktop program has this home open";

class SharedHomeTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_EQ(Cli({"import-json", "山河建設", DORVO_TEST_SAMPLE}).exitCode, 0); }
    test::ProcessResult Cli(const std::vector<std::string>& args, const std::string& input = {}) {
        return test::RunCli(home_.Path(), args, input);
    }
    std::filesystem::path File() { return home_ / "DataBase" / "userDb" / "山河建設.qzd"; }
    std::int64_t Stamp() {
        auto db = Database::Open(File(), OpenMode::ReadOnly);
        return ReadFileStamp(db);
    }
    DatasetSelection Selection() {
        DatasetSelection sel;
        sel.DB = "山河建設";
        sel.DBpath = File().parent_path();
        sel.SeqNo = 3;
        sel.NenDo = 48;
        return sel;
    }
    test::TempFolder home_;
};

// The desktop's lock as it holds it: the file names its process, which keeps an exclusive lock on it.
class HeldLock {
  public:
    explicit HeldLock(const std::filesystem::path& home) {
        std::ofstream(home / "dorvo.lock") << ::getpid() << "\ndorvo\nhost\n";
        fd_ = ::open((home / "dorvo.lock").c_str(), O_RDWR | O_CLOEXEC);
        EXPECT_EQ(::flock(fd_, LOCK_EX | LOCK_NB), 0);
    }
    ~HeldLock() { ::close(fd_); }

  private:
    int fd_ = -1;
};

TEST_F(SharedHomeTest, WritingCommandsWarnWhileTheDesktopHoldsTheHomeAndStillWrite) {
    const std::string plan = R"({"deductions": [{"label": "受取配当等の益金不算入額", "amount": 2580}]})";
    struct Case {
        bool desktopOpen;
        std::vector<std::string> args;
        bool warns;
    };
    const std::vector<Case> cases = {
        {true, {"tax", "set", "山河建設", "-"}, true},
        {true, {"open-save", "山河建設"}, true},
        {true, {"show", "山河建設"}, false},
        {false, {"tax", "set", "山河建設", "-"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + (c.desktopOpen ? " with the desktop open" : ""));
        std::optional<HeldLock> lock;
        if (c.desktopOpen)
            lock.emplace(home_.Path());
        const auto r = Cli(c.args, plan);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        EXPECT_EQ(r.err.find(kWarning) != std::string::npos, c.warns) << r.err;
    }
    // A lock file left behind by a desktop that has ended warns of nothing.
    const auto r = Cli({"open-save", "山河建設"});
    EXPECT_EQ(r.err.find(kWarning), std::string::npos) << r.err;
}

TEST_F(SharedHomeTest, AWriteAdvancesTheStampAndAnUnchangedOpenSaveDoesNot) {
    const std::int64_t before = Stamp();
    ASSERT_EQ(Cli({"open-save", "山河建設", "--times", "2"}).exitCode, 0);
    EXPECT_EQ(Stamp(), before);
    const auto r = Cli({"tax", "set", "山河建設", "-"},
                       R"({"deductions": [{"label": "受取配当等の益金不算入額", "amount": 2580}]})");
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(Stamp(), before + 1);
    auto db = Database::Open(File(), OpenMode::ReadOnly);
    for (const auto& key : SectionsChangedSince(db, before)) {
        EXPECT_EQ(key.section, "税務2") << key.title;
        EXPECT_EQ(key.seqNo, 3);
    }
}

// The command reads its input from a pipe after it has loaded the dataset; the desktop saves in
// between. The command then writes nothing and ends with 3.
TEST_F(SharedHomeTest, AFileChangedWhileTheCommandRanIsLeftAsTheOtherProgramWroteIt) {
    const auto fifo = home_ / "plan.json";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    test::ProcessResult r;
    std::thread command([&] { r = Cli({"tax", "set", "山河建設", fifo.string()}); });
    std::int64_t desktopStamp = 0;
    {
        std::ofstream input(fifo);  // opens once the command has loaded the dataset and reads
        LoadedDataset desktop = LoadDataset(Selection(), LoadCause::Switch);
        desktop.record.balance[0].現貯金 = 12345;
        SaveDataset(desktop.selection, desktop.record, desktop.images);
        desktopStamp = *desktop.images.stamp;
        input << R"({"deductions": [{"label": "受取配当等の益金不算入額", "amount": 2580}]})";
    }
    command.join();
    EXPECT_EQ(r.exitCode, 3) << r.err;
    EXPECT_NE(r.err.find("the data file changed while the command ran; nothing was written"), std::string::npos)
        << r.err;
    EXPECT_EQ(Stamp(), desktopStamp) << "nothing written after the desktop's save";
    EXPECT_DOUBLE_EQ(LoadDataset(Selection(), LoadCause::Switch).record.balance[0].現貯金, 12345);
}

}  // namespace
}  // namespace dorvo
