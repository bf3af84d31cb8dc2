// dorvo-cli review, review-all and compare with --scheme current on the sample company with its last
// period rewritten to the published 57th-period figures, and tables export/import carrying the
// current tables. Every expected number is the published notice's or worked out by hand in
// CurrentScoresTest, CurrentWTest and CurrentYTest.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::ordered_json;
using test::RunCli;

// The row of `table` with the key (実データ, seq), every value but the key's dropped.
Json& KeyOnly(Json& tables, const char* table, int seq) {
    // The caller edits the parsed document in place through the returned reference. The row keeps
    // only its key columns, so any figure the test does not set is absent when imported.
    for (Json& row : tables[table]) {
        if (row["ﾀｲﾄﾙ"] == "実データ" && row["SeqNo"] == seq) {
            Json kept = Json::object();
            for (const char* k : {"ﾀｲﾄﾙ", "事業年度", "SeqNo", "LockFlag", "データコメント", "データラベル", "Version"}) {
                if (row.contains(k))
                    kept[k] = row[k];
            }
            row = kept;
            return row;
        }
    }
    // A missing row fails the test and hands back a shared empty value, so the caller's writes
    // leave the document untouched.
    static Json none;
    ADD_FAILURE() << table << " has no row " << seq;
    return none;
}

Json& Row(Json& tables, const char* table, int seq) {
    // Unlike KeyOnly, this keeps the row's sample values, and the caller overrides single columns.
    for (Json& row : tables[table]) {
        if (row["ﾀｲﾄﾙ"] == "実データ" && row["SeqNo"] == seq)
            return row;
    }
    static Json none;
    ADD_FAILURE() << table << " has no row " << seq;
    return none;
}

// The sample company's 48期 (SeqNo 3) with the 57th-period figures of the published notice:
// 電気 962,280 and 管 44,167 (and その他 3,000) in both years; 元請 498,977 and 44,000; staff values
// 58 (ten 一級, four 二級) and 22 (four 一級, one 二級); statements that give the notice's eight
// indicators, equity 282,007 and EBITDA (23,012 + 4,779 and 10,247 + 4,934); the W items 45, 60,
// 20, 0, 6, 0, 0, 5.
Json Notice57Company() {
    std::ifstream in(DORVO_SAMPLE_COMPANY);
    Json doc = Json::parse(in);
    Json& t = doc["tables"];
    // Both of the last two periods get the same 完工高, so the averages reported below equal the
    // single figures.
    for (int seq : {3, 2}) {
        Json& works = KeyOnly(t, "完工高", seq);
        works["LockFlag"] = 12;
        works["電気"] = 962280;
        works["管"] = 44167;
        works["その他"] = 3000;
    }
    Json& applied = Row(t, "申請許可", 3);
    // Every column ending in 申請 is cleared before two are set, so only 電気 and 管 are applied for.
    // The 6 is the suffix's byte length in UTF-8, and the size test leaves a column named just the
    // suffix alone.
    for (auto& [column, value] : applied.items()) {
        if (column.size() > 6 && column.substr(column.size() - 6) == "申請")
            value = 0;
    }
    applied["電気申請"] = 1;
    applied["管申請"] = 1;
    Json& company = Row(t, "企業情報", 3);
    company["営業年度"] = 57;
    company["審査基準年"] = 36;
    company["審査基準月"] = 3;
    company["審査基準日"] = 31;
    Json& i1 = KeyOnly(t, "損益計算書", 3);
    i1["売上高計"] = 1116300;
    i1["支払利息割引料"] = 4000;
    i1["受取利息配当金"] = 517;
    i1["売上総利益合計"] = 245429;
    i1["営業利益"] = 23012;
    i1["経常利益"] = 20841;
    i1["当期減価償却"] = 4779;
    i1["法人税､住民税及び事業税"] = 5000;
    Json& i2 = KeyOnly(t, "損益計算書", 2);
    i2["営業利益"] = 10247;
    i2["経常利益"] = 8000;
    i2["当期減価償却"] = 4934;
    i2["法人税､住民税及び事業税"] = 2000;
    Json& b1 = KeyOnly(t, "貸借対照表", 3);
    b1["資産合計"] = 827780;
    b1["流動負債合計"] = 400000;
    b1["固定負債合計"] = 145773;
    b1["資本合計"] = 282007;
    b1["固定資産合計"] = 207337;
    b1["利益準備金"] = 10000;
    b1["任意積立金"] = 200000;
    b1["当期末処分利益"] = 33600;
    b1["未完工事受入金"] = 60846;
    KeyOnly(t, "貸借対照表", 2)["資産合計"] = 800000;
    // The current scheme's inputs for SeqNo 3: the same 元請 amount in both years of each work type,
    // staff classes, and a set of flags and counts.
    t["現行基準"] = Json::array({{{"ﾀｲﾄﾙ", "実データ"},
                                  {"事業年度", 48},
                                  {"SeqNo", 3},
                                  {"LockFlag", 0},
                                  {"電気元請1", 498977},
                                  {"電気元請2", 498977},
                                  {"電気一級", 10},
                                  {"電気二級", 4},
                                  {"管元請1", 44000},
                                  {"管元請2", 44000},
                                  {"管一級", 4},
                                  {"管二級", 1},
                                  {"建設業退職金共済", 1},
                                  {"退職一時金企業年金", 1},
                                  {"法定外労災", 1},
                                  {"防災協定", 1},
                                  {"二級登録経理試験合格者数", 3},
                                  {"ISO9001", 1}}});
    return doc;
}

class Notice57Home : public ::testing::Test {
  protected:
    // Each test gets its own home folder, with the edited sample imported once through the CLI
    // under the name 公表例.
    Notice57Home() {
        const auto source = home.Path() / "notice57.json";
        std::ofstream(source) << Notice57Company().dump(1);
        const auto made = RunCli(home.Path(), {"import-json", "公表例", source.string()});
        EXPECT_EQ(made.exitCode, 0) << made.err;
    }
    Json Run(const std::vector<std::string>& args) {
        const auto r = RunCli(home.Path(), args);
        EXPECT_EQ(r.exitCode, 0) << r.err;
        // A failed run yields an empty Json instead of parsing error text, so the caller's
        // expectations fail rather than throw.
        return r.exitCode == 0 ? Json::parse(r.out) : Json();
    }
    test::TempFolder home;
};

// Shared by review, review-all and compare, so all three must report the same figures.
void ExpectNotice57(const Json& r) {
    EXPECT_EQ(r["scheme"], "current");
    EXPECT_EQ(r["X21"], 795);
    EXPECT_EQ(r["X22"], 651);
    EXPECT_EQ(r["X2"], 723);
    EXPECT_EQ(r["Y"]["indicators"], Json({0.312, 5.867, 30.155, 1.867, 136.014, 34.068, 0.462, 2.436}));
    // The clamped indicators equal the raw ones, so none of the eight was moved by clamping.
    EXPECT_EQ(r["Y"]["clamped"], r["Y"]["indicators"]);
    EXPECT_EQ(r["Y"]["A"], 1.13);
    EXPECT_EQ(r["Y"]["Y"], 772);
    for (const auto& [group, points] : {std::pair{"W1", 45}, {"W2", 60}, {"W3", 20}, {"W4", 0}, {"W5", 6},
                                        {"W6", 0}, {"W7", 0}, {"W8", 5}})
        EXPECT_EQ(r["W"]["items"][group], points) << group;
    // 45 + 60 + 20 + 0 + 6 + 0 + 0 + 5 = 136.
    EXPECT_EQ(r["W"]["sum"], 136);
    EXPECT_EQ(r["W"]["W"], 1190);
    // その他: X1 of 3,000 = 436, Z1 of 0 = 510, Z2 of 0 = 241, Z = floor(408 + 48.2) = 456,
    // P = 109 + 108.45 + 154.4 + 114 + 178.5 = 664.35 -> 664.
    const Json expected = Json::array({
        {{"name", "電気"}, {"X1", 998}, {"average", 962280}, {"Z1", 981}, {"Z2", 1090}, {"Z", 1002}, {"P", 941}},
        {{"name", "管"}, {"X1", 633}, {"average", 44167}, {"Z1", 772}, {"Z2", 728}, {"Z", 763}, {"P", 790}},
        {{"name", "その他"}, {"X1", 436}, {"average", 3000}, {"Z1", 510}, {"Z2", 241}, {"Z", 456}, {"P", 664}},
    });
    // Z is floor(0.8 × Z1 + 0.2 × Z2), so 電気 gets 784.8 + 218 = 1002.8, floored to 1002. With the
    // same weights as その他, P for 電気 is 249.5 + 108.45 + 154.4 + 250.5 + 178.5 = 941.35, giving
    // 941.
    EXPECT_EQ(r["workTypes"], expected);
}

TEST_F(Notice57Home, ReviewWithTheCurrentSchemeGivesThePublishedNotice) {
    const auto r = RunCli(home.Path(), {"review", "公表例", "--scheme", "current", "--options", "0,0,0"});
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const Json result = Json::parse(r.out);
    std::vector<std::string> keys;
    for (const auto& [k, v] : result.items())
        keys.push_back(k);
    // ordered_json keeps the output's key order, so this checks the order as well as the set of
    // keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"company", "fiscalYear", "title", "seqNo", "scheme", "options", "X21",
                                              "X22", "X2", "Y", "W", "workTypes"}));
    EXPECT_EQ(result["title"], "実データ");
    EXPECT_EQ(result["seqNo"], 3);
    EXPECT_EQ(result["options"], Json({0, 0, 0}));
    ExpectNotice57(result);
    EXPECT_EQ(r.err, "") << "no provisional table was used (no skilled workers)";
}

TEST_F(Notice57Home, WithoutSchemeOrWithSchemeOldTheReviewIsTheOldOneByteForByte) {
    const auto plain = RunCli(home.Path(), {"review", "公表例"});
    const auto old = RunCli(home.Path(), {"review", "公表例", "--scheme", "old"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    // Without --scheme the output must match --scheme old exactly, on both streams.
    EXPECT_EQ(old.out, plain.out);
    EXPECT_EQ(old.err, plain.err);
    EXPECT_FALSE(Json::parse(plain.out).contains("scheme"));
    // An unknown scheme is a usage error: exit code 2 and nothing on standard output.
    const auto bad = RunCli(home.Path(), {"review", "公表例", "--scheme", "2008"});
    EXPECT_EQ(bad.exitCode, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("--scheme takes current or old"), std::string::npos) << bad.err;
}

TEST_F(Notice57Home, ReviewAllAndCompareTakeTheSchemeToo) {
    const Json all = Run({"review-all", "--scheme", "current", "--options", "0,0,0"});
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]["name"], "公表例");
    ExpectNotice57(all[0]["review"]);

    const Json compared = Run({"compare", "公表例", "--scheme", "current", "--options", "0,0,0"});
    EXPECT_EQ(compared["scheme"], "current");
    ASSERT_EQ(compared["columns"].size(), 3u) << "the real data and the sample's two simulations";
    EXPECT_EQ(compared["columns"][0]["sim"], 0);
    ExpectNotice57(compared["columns"][0]["review"]);
    const auto csv = RunCli(home.Path(), {"review-all", "--scheme", "current", "--csv", "x.csv"});
    // CSV output is refused with exit code 2 when the current scheme is asked for.
    EXPECT_EQ(csv.exitCode, 2);
}

TEST_F(Notice57Home, TablesExportAndImportCarryTheCurrentTables) {
    const auto folder = home.Path() / "tables";
    const Json exported = Run({"tables", "export", folder.string()});
    // Ten tables of the old scheme and fourteen of the current one are listed separately.
    EXPECT_EQ(exported["exported"].size(), 10u);
    EXPECT_EQ(exported["exportedCurrent"].size(), 14u);
    // The Z1 row of 50 to 65 raised by one point: 電気 Z1 982, Z = floor(785.6 + 218) = 1003, P 941.6 -> 942.
    {
        std::ifstream in(folder / "現行Z1.csv", std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The search text and its replacement are both 16 characters, and binary mode keeps the
        // file's CRLF line ends, so only the one value changes.
        const auto at = text.find("50,65,62,15,742,");
        ASSERT_NE(at, std::string::npos) << text;
        text.replace(at, 16, "50,65,62,15,743,");
        std::ofstream(folder / "現行Z1.csv", std::ios::binary | std::ios::trunc) << text;
    }
    const Json imported = Run({"tables", "import", folder.string()});
    EXPECT_EQ(imported["importedCurrent"].size(), 14u);
    const Json r = Run({"review", "公表例", "--scheme", "current", "--options", "0,0,0"});
    EXPECT_EQ(r["workTypes"][0]["Z1"], 982);
    EXPECT_EQ(r["workTypes"][0]["Z"], 1003);
    EXPECT_EQ(r["workTypes"][0]["P"], 942);
    // A broken current table: refused, and neither scheme's tables change.
    std::ofstream(folder / "現行X1.csv", std::ios::binary | std::ios::trunc)
        << "下限（以上）,上限（未満）,a,b,c,定数\r\n100,,,,,9\r\n0,50,1,1,1,\r\n";
    const auto refused = RunCli(home.Path(), {"tables", "import", folder.string()});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_NE(refused.err.find("現行X1"), std::string::npos) << refused.err;
    // The refused import leaves the tables of the earlier import in place, so the result still
    // equals r.
    EXPECT_EQ(Run({"review", "公表例", "--scheme", "current", "--options", "0,0,0"}), r);
}

}  // namespace
}  // namespace dorvo
