// End-to-end tests of dorvo-cli journal on the sample company's simulation 1 of 48期.
#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::json;

// Each test starts from a freshly imported sample company. Cli can send a slip to a command on
// standard input.
class JournalCommandsTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(Cli({"import-json", "山河建設", DORVO_TEST_SAMPLE}).exitCode, 0); }
    test::ProcessResult Cli(const std::vector<std::string>& args, const std::string& input = {}) {
        return test::RunCli(home_.Path(), args, input);
    }
    // This reads 現貯金 from the first balance row of simulation 1. It is the figure the cash slips
    // below are checked against.
    double Cash() { return Json::parse(Cli({"show", "山河建設", "--sim", "1"}).out)["balance"][0]["現貯金"].get<double>(); }
    // These raw bytes of the data file let a test show that a refused command left the file
    // exactly as it was.
    std::string FileBytes() { return test::FileBytes(home_ / "DataBase" / "userDb" / "山河建設.qzd"); }
    test::TempFolder home_;
};

TEST_F(JournalCommandsTest, ADraftIsAddedApprovedAndReversed) {
    const double cash = Cash();
    const std::string draft = R"({"title": "借入", "lines": [{"debitAccount": "現金預金", "debitAmount": 100,
                                  "creditAccount": "短期借入金", "creditAmount": 100, "memo": "借入"}]})";
    // The "-" tells `journal add` to read the slip from standard input, here the draft string.
    const auto added = Cli({"journal", "add", "山河建設", "--sim", "1", "-"}, draft);
    ASSERT_EQ(added.exitCode, 0) << added.err;
    EXPECT_EQ(Json::parse(added.out)["number"], 2);  // the sample's simulation has one slip
    Json listed = Json::parse(Cli({"journal", "list", "山河建設", "--sim", "1"}).out);
    // Index 1 is the new slip, number 2, because index 0 is the one slip the sample already has.
    EXPECT_EQ(listed["slips"][1]["state"], "draft");
    EXPECT_EQ(listed["slips"][1]["debitTotal"], 100);

    // Only approval posts the slip. Cash is checked right after it and must be exactly 100 higher.
    const auto approved = Cli({"journal", "approve", "山河建設", "--sim", "1", "--slip", "2"});
    ASSERT_EQ(approved.exitCode, 0) << approved.err;
    const Json a = Json::parse(approved.out);
    EXPECT_TRUE(a["income"].empty()) << "a loan changes no income-statement line";
    EXPECT_TRUE(a["messages"].empty());
    EXPECT_DOUBLE_EQ(Cash(), cash + 100);
    EXPECT_EQ(Json::parse(Cli({"journal", "list", "山河建設", "--sim", "1"}).out)["slips"][1]["state"], "approved");
    const auto again = Cli({"journal", "approve", "山河建設", "--sim", "1", "--slip", "2"});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_EQ(again.err, "この伝票は承認済みです。\n");

    // A reversal is a new slip, number 3. It takes cash back to where it started.
    const auto reversed = Cli({"journal", "reverse", "山河建設", "--sim", "1", "--slip", "2"});
    ASSERT_EQ(reversed.exitCode, 0) << reversed.err;
    EXPECT_EQ(Json::parse(reversed.out)["number"], 3);
    EXPECT_DOUBLE_EQ(Cash(), cash);
}

TEST_F(JournalCommandsTest, AnOfWhichPartTravelsWithTheDraftAndIsPostedOnApproval) {
    const std::string draft = R"({"title": "外注", "lines": [{"debitAccount": "労務費...", "debitAmount": 100,
                                  "creditAccount": "現金預金", "creditAmount": 100}],
                                  "ofWhich": [{"line": 1, "side": "debit", "amount": 40}]})";
    ASSERT_EQ(Cli({"journal", "add", "山河建設", "--sim", "1", "-"}, draft).exitCode, 0);
    const Json before = Json::parse(Cli({"show", "山河建設", "--sim", "1"}).out)["income"][0];
    const auto approved = Cli({"journal", "approve", "山河建設", "--sim", "1", "--slip", "2"});
    ASSERT_EQ(approved.exitCode, 0) << approved.err;
    const Json income = Json::parse(approved.out)["income"];
    // The income statement must show the whole 100 on 労務費 and the 40 on (うち労務外注費).
    EXPECT_EQ(income["労務費"], before["労務費"].get<double>() + 100);
    EXPECT_EQ(income["(うち労務外注費)"], before["(うち労務外注費)"].get<double>() + 40);
}

TEST_F(JournalCommandsTest, BadSlipsAndRealDataAreRefused) {
    struct Case {
        std::vector<std::string> args;
        std::string input;
        std::string message;
    };
    // Each message is compared with the whole of standard error, trailing newline included.
    const Case cases[] = {
        {{"journal", "add", "山河建設", "--sim", "1", "-"},
         R"({"lines": [{"debitAccount": "取引先", "debitAmount": 1, "creditAccount": "現金預金", "creditAmount": 1}]})",
         "借方 取引先  科目が不正です。\n"},
        {{"journal", "add", "山河建設", "--sim", "1", "-"}, R"({"lines": []})", "データがありません。\n"},
        {{"journal", "list", "山河建設"}, "", "仕訳伝票はシミュレーションでのみ入力できます。\n"},
        {{"journal", "approve", "山河建設", "--sim", "1", "--slip", "9"}, "", "データがありません。\n"},
        {{"journal", "add", "山河建設", "--sim", "1", "-"},
         R"({"lines": [{"debitAccount": "現金預金", "debitAmount": 5, "creditAccount": "短期借入金", "creditAmount": 5}],
             "ofWhich": [{"line": 1, "side": "debit", "amount": 1}]})",
         "ofWhich[0]: 現金預金 has no of-which part\n"},
        {{"journal", "add", "山河建設", "--sim", "1", "-"},
         R"({"lines": [{"debitAccount": "労務費...", "debitAmount": 5, "creditAccount": "現金預金", "creditAmount": 5}],
             "ofWhich": [{"line": 2, "side": "debit", "amount": 1}]})",
         "ofWhich[0].line: no such line\n"},
        {{"journal", "add", "山河建設", "--sim", "1", "-"},
         R"({"lines": [{"debitAccount": "労務費...", "debitAmount": 5, "creditAccount": "現金預金", "creditAmount": 5}],
             "ofWhich": [{"line": 1, "side": "debit", "amount": 6}]})",
         "ofWhich[0].amount: out of range\n"},
        // Keys that are not a line's would leave a slip without accounts, which the file does not
        // keep: refused, never reported as added.
        {{"journal", "add", "山河建設", "--sim", "1", "-"},
         R"({"lines": [{"debit": "現金預金", "debitAmount": 5, "credit": "短期借入金", "creditAmount": 5}]})",
         "lines[0].debit: unknown key (debitAccount, debitAmount, creditAccount, creditAmount, memo)\n"},
        {{"journal", "add", "山河建設", "--sim", "1", "-"}, R"({"lines": [{"debitAmount": 5, "memo": "x"}]})",
         "1行目 科目が設定されていません。\n"},
        {{"journal", "add", "山河建設", "--sim", "1", "-"}, R"({"lines": [{"memo": "x"}, {}]})",
         "1行目 科目が設定されていません。\n"},
        {{"journal", "add", "山河建設", "--sim", "1", "-"}, R"({"lines": [{}]})", "科目が設定されていません。\n"},
    };
    // The data file's bytes are taken before any case runs. After every refusal has run, they must
    // be unchanged.
    const std::string before = test::FileBytes(home_ / "DataBase" / "userDb" / "山河建設.qzd");
    for (const auto& c : cases) {
        const auto r = Cli(c.args, c.input);
        EXPECT_EQ(r.exitCode, 2) << c.message;
        EXPECT_EQ(r.err, c.message);
    }
    EXPECT_TRUE(test::FileBytes(home_ / "DataBase" / "userDb" / "山河建設.qzd") == before);
}

// A sale on completed works of the sample's simulation, as typed JSON.
std::string WorksSale(double amount) {
    // The amount is cut to a whole number before it is written into the JSON. For example, 10001.0
    // becomes "10001".
    const std::string a = std::to_string(static_cast<long long>(amount));
    return R"({"title": "完工", "lines": [{"debitAccount": "完成工事未収入金", "debitAmount": )" + a +
           R"(, "creditAccount": "完成工事高...", "creditAmount": )" + a + "}]}";
}

// The base period's completed works of 土木一式, 建築一式, とび・土工・コンクリート, 管, ほ装 and
// 水道施設 (the sample's work types), and 完成工事高.
std::vector<double> Works(const Json& shown) {
    // The six work types are read in a fixed order, with 完成工事高 appended last, so whole vectors can
    // be compared.
    std::vector<double> out;
    for (const char* type : {"土木一式", "建築一式", "とび・土工・コンクリート", "管", "ほ装", "水道施設"})
        out.push_back(shown["works"][0]["workTypes"][type]["completed"].get<double>());
    out.push_back(shown["income"][0]["完成工事高"].get<double>());
    return out;
}

// The automatic split adds up to the amount: from 468,000, 342,000, 51,500, 33,500, 70,000 and
// 39,000 (T = 1,004,000) each type is cut to whole thousands of x × (T + J) ÷ T and the remainder
// goes to 土木一式 (worked out in the core's tests of the split).
TEST_F(JournalCommandsTest, ACompletedWorksSaleApprovesAndRaisesTheWorksByItsAmount) {
    // In each row the six work types add up to its 完成工事高. For 10000 they come to 1,014,000, and
    // for 7 to 1,004,007. Going from 10000 to 10001 changes only とび・土工・コンクリート, by 1.
    const struct {
        double amount;
        std::vector<double> works;
    } cases[] = {
        {10000, {472664, 345406, 52012, 33833, 70697, 39388, 1014000}},
        {10001, {472664, 345406, 52013, 33833, 70697, 39388, 1014001}},
        {7, {468005, 342002, 51500, 33500, 70000, 39000, 1004007}},
    };
    // The starting figures have to match the sample before any sale is posted.
    ASSERT_EQ(Works(Json::parse(Cli({"show", "山河建設", "--sim", "1"}).out)),
              (std::vector<double>{468000, 342000, 51500, 33500, 70000, 39000, 1004000}));
    for (const auto& c : cases) {
        // A fresh copy of the sample company for each amount.
        std::filesystem::remove(home_ / "DataBase" / "userDb" / "山河建設.qzd");
        SetUp();
        ASSERT_EQ(Cli({"journal", "add", "山河建設", "--sim", "1", "-"}, WorksSale(c.amount)).exitCode, 0);
        // The company is fresh for every amount, so the sale is always slip 2.
        const auto approved = Cli({"journal", "approve", "山河建設", "--sim", "1", "--slip", "2"});
        ASSERT_EQ(approved.exitCode, 0) << c.amount << ": " << approved.err;
        EXPECT_EQ(Json::parse(approved.out)["income"]["完成工事高"], c.works.back()) << c.amount;
        EXPECT_EQ(Works(Json::parse(Cli({"show", "山河建設", "--sim", "1"}).out)), c.works) << c.amount;
    }
}

// Reversing the sale takes every work type back exactly, also from the file read again; a second
// reversal of the same slip is refused and leaves the file as it was, byte for byte.
TEST_F(JournalCommandsTest, AReversalTakesTheWorksBackAndASlipIsReversedOnce) {
    // The six work types and 完成工事高 are recorded before the sale, to be compared after the
    // reversal.
    const std::vector<double> before = Works(Json::parse(Cli({"show", "山河建設", "--sim", "1"}).out));
    ASSERT_EQ(Cli({"journal", "add", "山河建設", "--sim", "1", "-"}, WorksSale(10000)).exitCode, 0);
    ASSERT_EQ(Cli({"journal", "approve", "山河建設", "--sim", "1", "--slip", "2"}).exitCode, 0);
    const auto reversed = Cli({"journal", "reverse", "山河建設", "--sim", "1", "--slip", "2"});
    ASSERT_EQ(reversed.exitCode, 0) << reversed.err;
    // The reversal takes 完成工事高 back to the sample's 1,004,000.
    EXPECT_EQ(Json::parse(reversed.out)["income"]["完成工事高"], 1004000);
    const Json shown = Json::parse(Cli({"show", "山河建設", "--sim", "1"}).out);
    EXPECT_EQ(Works(shown), before);
    const Json listed = Json::parse(Cli({"journal", "list", "山河建設", "--sim", "1"}).out);
    // Index 2 is slip 3, the reversal. It carries the original title and the number of the slip it
    // reverses, and is approved straight away.
    EXPECT_EQ(listed["slips"][2]["title"], "完工（逆仕訳：伝票番号 2）");
    EXPECT_EQ(listed["slips"][2]["state"], "approved");

    // The bytes are taken just before the second reversal, so any write by that refused call would
    // show.
    const std::string bytes = FileBytes();
    const auto again = Cli({"journal", "reverse", "山河建設", "--sim", "1", "--slip", "2"});
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_EQ(again.err, "この伝票は逆仕訳済みです。\n");
    EXPECT_TRUE(FileBytes() == bytes);
}

// A slip of zeros (a sample taken without amounts) is refused and the file stays as it was.
TEST_F(JournalCommandsTest, ASlipOfZerosIsRefused) {
    // The all-zero draft can still be added. Only approval refuses it.
    const std::string zeros = R"({"title": "見本", "lines": [{"debitAccount": "現金預金", "debitAmount": 0,
                                  "creditAccount": "短期借入金", "creditAmount": 0}]})";
    ASSERT_EQ(Cli({"journal", "add", "山河建設", "--sim", "1", "-"}, zeros).exitCode, 0);
    const std::string bytes = FileBytes();
    const auto r = Cli({"journal", "approve", "山河建設", "--sim", "1", "--slip", "2"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.err, "金額が入力されていません。\n");
    EXPECT_TRUE(FileBytes() == bytes);
}

}  // namespace
}  // namespace dorvo
