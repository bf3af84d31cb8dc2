// A data file damaged at random beside an undamaged one: bytes changed in random places, whole
// pages overwritten with garbage or zeroed, the file cut at a page boundary, its first page (the
// header and the schema) damaged. dorvo-cli must end with one of its exit codes on every command a
// user runs on such a home, and still review the undamaged file; the desktop program's start-up
// must end, by starting or by stopping with its notice, without a crash and in bounded time.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <sstream>

#include "support/RunProcess.h"
#include "support/SampleCompany.h"
#include "support/TempFolder.h"

#ifdef DORVO_HAS_DESKTOP
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTimer>
#include <chrono>
#include <thread>

#include "app/frame/Desktop.h"
#include "ui/DesktopHarness.h"
#endif

namespace dorvo {
namespace {

using Json = nlohmann::json;

enum class Damage { ByteFlips, GarbagePage, ZeroedPage, Truncated, FirstPage };

struct DamageCase {
    Damage kind;
    unsigned seed;
};

// The fixed list: 40 copies, eight of each kind, each from its own seed.
std::vector<DamageCase> Cases() {
    const Damage kinds[] = {Damage::ByteFlips, Damage::GarbagePage, Damage::ZeroedPage, Damage::Truncated,
                            Damage::FirstPage};
    std::vector<DamageCase> cases;
    for (unsigned seed = 1; seed <= 40; ++seed)
        cases.push_back({kinds[seed % 5], seed});
    return cases;
}

std::string Describe(const DamageCase& c) {
    const char* names[] = {"byte flips", "garbage page", "zeroed page", "truncated", "first page"};
    return std::string(names[static_cast<int>(c.kind)]) + ", seed " + std::to_string(c.seed);
}

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The page size SQLite wrote in the header (bytes 16-17, big-endian; 1 stands for 65536).
std::size_t PageSize(const std::string& file) {
    const std::size_t size = static_cast<std::size_t>(static_cast<unsigned char>(file[16])) << 8 |
                             static_cast<unsigned char>(file[17]);
    return size == 1 ? 65536 : size;
}

// The copy of `file` damaged as the case says; the same case always gives the same bytes.
std::string Damaged(const std::string& file, const DamageCase& c) {
    std::mt19937 rng(c.seed);
    const auto pick = [&rng](std::size_t n) { return static_cast<std::size_t>(rng() % n); };
    const std::size_t pageSize = PageSize(file), pages = file.size() / pageSize;
    std::string damaged = file;
    // A page other than the first, each of the eight copies of one kind its own: the copy's slot
    // (its seed / 5, 0 to 8) is the page number's remainder by 9, so no two copies of a kind
    // damage the same page whatever the file's page count.
    const std::size_t slot = c.seed / 5;
    const auto pageNumber = [&] { return 1 + slot + 9 * pick((pages - 1) / 9); };
    const auto page = [&] { return damaged.begin() + static_cast<std::ptrdiff_t>(pageNumber() * pageSize); };
    switch (c.kind) {
        case Damage::ByteFlips:
            for (std::size_t n = 1 + pick(32); n > 0; --n)
                damaged[pick(damaged.size())] ^= static_cast<char>(1 + pick(255));
            break;
        case Damage::GarbagePage:
            std::generate_n(page(), pageSize, [&rng] { return static_cast<char>(rng()); });
            break;
        case Damage::ZeroedPage:
            std::fill_n(page(), pageSize, '\0');
            break;
        case Damage::Truncated:
            damaged.resize(pageNumber() * pageSize);
            break;
        case Damage::FirstPage:
            // Half of the changes in the 100-byte header, the others anywhere in the page.
            for (std::size_t n = 1 + pick(8); n > 0; --n)
                damaged[pick(n % 2 ? 100 : pageSize)] ^= static_cast<char>(1 + pick(255));
            break;
    }
    return damaged;
}

// The damaged copy is named to come first in the catalogue, so that start-up chooses it.
constexpr const char* kDamagedName = "乙建設";
constexpr const char* kUndamagedName = "山河建設";

void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Fills the data folder with the undamaged sample and the damaged copy.
void FillDataFolder(const std::filesystem::path& userDb, const std::string& original,
                    const std::string& damaged) {
    std::filesystem::create_directories(userDb);
    WriteFile(userDb / (std::string(kUndamagedName) + ".qzd"), original);
    WriteFile(userDb / (std::string(kDamagedName) + ".qzd"), damaged);
}

// dorvo-cli killed after a minute: a hang ends with the exit code of `timeout`, a signal with -1.
test::ProcessResult Cli(const std::filesystem::path& home, const std::vector<std::string>& args) {
    std::vector<std::string> all = {"-s", "KILL", "60", DORVO_TEST_CLI, "--home", home.string()};
    all.insert(all.end(), args.begin(), args.end());
    return test::RunProcess("/usr/bin/timeout", all);
}

// A documented end: exit code 0 (with JSON on standard output), 1 or 2, and no sanitizer report.
bool EndedAsDocumented(const test::ProcessResult& r) {
    if (r.exitCode < 0 || r.exitCode > 2 || r.err.find("Sanitizer") != std::string::npos ||
        r.err.find("runtime error:") != std::string::npos)
        return false;
    return r.exitCode != 0 || Json::accept(r.out);
}

struct Sample {
    Sample() : original(ReadBytes(test::MakeSampleCompany(folder.Path(), "original"))) {}
    test::TempFolder folder;
    std::string original;
};

TEST(CorruptionTest, DamagedCopiesDifferFromTheSampleAndFromEachOther) {
    Sample sample;
    ASSERT_EQ(PageSize(sample.original), 4096u);
    ASSERT_GE(sample.original.size() / 4096, 10u);
    std::set<std::string> seen;
    for (const auto& c : Cases()) {
        const std::string damaged = Damaged(sample.original, c);
        EXPECT_NE(damaged, sample.original) << Describe(c);
        EXPECT_EQ(damaged, Damaged(sample.original, c)) << Describe(c);
        EXPECT_EQ(damaged.size() % 4096, 0u) << Describe(c);
        EXPECT_TRUE(seen.insert(damaged).second) << Describe(c);
        if (c.kind != Damage::Truncated) {
            EXPECT_EQ(damaged.size(), sample.original.size()) << Describe(c);
        }
        if (c.kind == Damage::GarbagePage || c.kind == Damage::ZeroedPage || c.kind == Damage::Truncated) {
            EXPECT_EQ(damaged.substr(0, 4096), sample.original.substr(0, 4096)) << Describe(c);
        }
        if (c.kind == Damage::FirstPage) {
            EXPECT_EQ(damaged.substr(4096), sample.original.substr(4096)) << Describe(c);
        }
    }
}

TEST(CorruptionTest, DorvoCliEndsWithItsExitCodesAndStillReviewsTheUndamagedFile) {
    Sample sample;
    test::TempFolder clean;
    FillDataFolder(clean / "DataBase" / "userDb", sample.original, sample.original);
    const auto expected = Cli(clean.Path(), {"review", kUndamagedName});
    ASSERT_EQ(expected.exitCode, 0) << expected.err;
    const Json expectedReview = Json::parse(expected.out);

    const std::vector<std::vector<std::string>> commands = {{"files"},
                                                            {"show", kDamagedName},
                                                            {"review", kDamagedName},
                                                            {"mitigation", kDamagedName},
                                                            {"analysis", kDamagedName},
                                                            {"export-json", kDamagedName},
                                                            {"review-all"}};
    int survived = 0;
    const auto cases = Cases();
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c));
        test::TempFolder home;
        FillDataFolder(home / "DataBase" / "userDb", sample.original, Damaged(sample.original, c));
        bool ok = true;
        for (const auto& args : commands) {
            const auto r = Cli(home.Path(), args);
            const bool ended = EndedAsDocumented(r);
            EXPECT_TRUE(ended) << args[0] << " exit " << r.exitCode << ": " << r.err;
            ok = ok && ended;
            if (args[0] != "review-all" || !ended)
                continue;
            ASSERT_EQ(r.exitCode, 0) << r.err;
            bool reviewed = false;
            for (const auto& entry : Json::parse(r.out)) {
                if (entry["name"] == kUndamagedName)
                    reviewed = entry.contains("review") && entry["review"] == expectedReview;
            }
            EXPECT_TRUE(reviewed) << r.out;
            ok = ok && reviewed;
        }
        survived += ok;
    }
    std::cout << "dorvo-cli: " << survived << "/" << cases.size() << " damaged homes came through\n";
}

#ifdef DORVO_HAS_DESKTOP
enum StartupEnd { kStarted = 0, kStopped = 1 };

// The desktop program's start-up on `home`, in a child process, as main() runs it (notices
// recorded, questions answered No): its exit code (started, the frame shown and the event loop
// run, or stopped with its notice), or -1 when it ended by a signal or did not end within a
// minute (then it is killed).
int DesktopStartup(const std::filesystem::path& home) {
    const pid_t child = fork();
    if (child == 0) {
        int argc = 1;
        char name[] = "dorvo";
        char* argv[] = {name, nullptr};
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QApplication app(argc, argv);
        test::RecordingPrompter prompter;
        app::Desktop desktop(home, prompter, [](const Notice&) { return QMessageBox::No; });
        if (desktop.Start("2024/01/05"))
            _exit(kStopped);
        desktop.Frame().show();
        QTimer::singleShot(200, &app, &QCoreApplication::quit);
        QApplication::exec();
        desktop.Frame().close();
        _exit(kStarted);
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CorruptionTest, DesktopStartUpEndsWithoutACrash) {
    Sample sample;
    test::TempFolder clean;
    FillDataFolder(clean / "DataBase" / "userDb", sample.original, sample.original);
    ASSERT_EQ(DesktopStartup(clean.Path()), kStarted);
    int started = 0, stopped = 0;
    const auto cases = Cases();
    for (const auto& c : cases) {
        test::TempFolder home;
        FillDataFolder(home / "DataBase" / "userDb", sample.original, Damaged(sample.original, c));
        const int end = DesktopStartup(home.Path());
        EXPECT_TRUE(end == kStarted || end == kStopped) << Describe(c) << ": " << end;
        started += end == kStarted;
        stopped += end == kStopped;
    }
    std::cout << "desktop start-up: " << started + stopped << "/" << cases.size() << " ended (" << started
              << " started, " << stopped << " stopped with a notice)\n";
}
#endif

}  // namespace
}  // namespace dorvo
