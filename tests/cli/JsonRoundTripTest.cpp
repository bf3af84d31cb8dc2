// End-to-end tests of dorvo-cli import-json and export-json.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>

#include "support/RunProcess.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

using Json = nlohmann::ordered_json;
using test::RunCli;

// This is the path of the full company document used as the round-trip fixture.
std::string Fixture() { return (test::FixturesFolder() / "company_full.json").string(); }

// Returns the names in the userDb folder, sorted so they can be compared with a plain vector
// whatever order the directory lists them in. If the folder was never created, the list is empty.
std::vector<std::string> UserFiles(const std::filesystem::path& home) {
    std::vector<std::string> names;
    const auto folder = home / "DataBase" / "userDb";
    if (!std::filesystem::exists(folder)) return names;
    for (const auto& e : std::filesystem::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

TEST(CliJson, ImportThenExportGivesBackTheDocument) {
    test::TempFolder home;
    const auto imported = RunCli(home.Path(), {"import-json", "東和建設", Fixture()});
    ASSERT_EQ(imported.exitCode, 0) << imported.err;
    const auto exported = RunCli(home.Path(), {"export-json", "東和建設"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;

    // The fixture is read as ordered_json, like the export, so keys keep the order they have in
    // the file.
    std::ifstream in(Fixture());
    const Json fixture = Json::parse(in);
    const Json dump = Json::parse(exported.out);
    // Every exported column is checked against the fixture row. A column the fixture row leaves
    // out must come back as null.
    for (const auto& [table, rows] : fixture["tables"].items()) {
        const Json& got = dump["tables"][table];
        ASSERT_EQ(got.size(), rows.size()) << table;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            for (const auto& [column, value] : got[i].items()) {
                const Json expected = rows[i].contains(column) ? rows[i][column] : Json(nullptr);
                EXPECT_EQ(value, expected) << table << " row " << i + 1 << " column " << column;
            }
            // Each row's column count is compared with row 0 of the same table, so every row must
            // list the same stored columns.
            EXPECT_EQ(got[i].size(), dump["tables"][table][0].size()) << "every row lists every stored column";
        }
    }
    // This is the reverse check: no table may appear in the export unless the fixture has it.
    for (const auto& [table, rows] : dump["tables"].items()) {
        EXPECT_TRUE(fixture["tables"].contains(table)) << table << " is exported but the fixture leaves it empty";
    }

    // The dump itself imports again and exports to the same text, byte for byte.
    const auto again = RunCli(home.Path(), {"import-json", "copy", "-"}, exported.out);
    // The export is imported again under the name "copy" from standard input. Exporting that copy
    // must give the identical text.
    ASSERT_EQ(again.exitCode, 0) << again.err;
    EXPECT_EQ(RunCli(home.Path(), {"export-json", "copy"}).out, exported.out);

    // Masking with 0777 keeps only the permission bits. 0600 means read and write for the owner
    // and nothing for anyone else.
    struct stat st {};
    ASSERT_EQ(::stat((home.Path() / "DataBase" / "userDb" / "東和建設.qzd").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    // The import also has to leave Dorvo.qzd in the SourceDb folder.
    EXPECT_TRUE(std::filesystem::exists(home.Path() / "DataBase" / "SourceDb" / "Dorvo.qzd"));
}

TEST(CliJson, BadInputIsRefusedWithItsPlaceAndLeavesNoFile) {
    struct Case {
        const char* what;
        std::string document;
        std::vector<std::string> mustName;
    };
    // ﾀｲﾄﾙ and SeqNo make up a row's identity. Repeating this pair is what the last case turns
    // into a duplicate.
    const std::string key = R"("ﾀｲﾄﾙ": "実データ", "SeqNo": 0)";
    const Case cases[] = {
        {"malformed JSON", R"({"tables": {"企業情報": [)", {"malformed JSON"}},
        {"no tables object", R"({"rows": []})", {"tables"}},
        {"unknown table", R"({"tables": {"取引先": []}})", {"取引先"}},
        {"reference table", R"({"tables": {"X1": []}})", {"X1"}},
        {"unknown column", R"({"tables": {"企業情報": [{)" + key + R"(, "社長名": "x"}]}})", {"企業情報", "row 1", "社長名"}},
        {"text where a number is stored",
         R"({"tables": {"完工高": [{)" + key + R"(}, {"ﾀｲﾄﾙ": "実データ", "SeqNo": 1, "土木一式": "12"}]}})",
         {"完工高", "row 2", "土木一式"}},
        {"number where a text is stored", R"({"tables": {"企業情報": [{"ﾀｲﾄﾙ": 5}]}})", {"企業情報", "row 1", "ﾀｲﾄﾙ"}},
        {"16-bit overflow", R"({"tables": {"企業情報": [{)" + key + R"(, "事業年度": 70000}]}})",
         {"企業情報", "row 1", "事業年度", "16-bit"}},
        {"32-bit overflow", R"({"tables": {"企業情報": [{)" + key + R"(, "基準決算の自己資本額": 2147483648}]}})",
         {"企業情報", "row 1", "基準決算の自己資本額", "32-bit"}},
        {"number beyond a double", R"({"tables": {"損益計算書": [{)" + key + R"(}, {)" + key + R"(, "完成工事高": 1e400}]}})",
         {"損益計算書", "row 2", "完成工事高", "out of range"}},
        {"fraction in an integer", R"({"tables": {"技術職員": [{)" + key + R"(, "土木一式工事1級": 1.5}]}})",
         {"技術職員", "row 1", "土木一式工事1級"}},
        {"second row of one identity",
         R"({"tables": {"損益計算書": [{)" + key + R"(}, {"ﾀｲﾄﾙ": "ｼﾐｭﾚｰｼｮﾝ-001", "SeqNo": 0}, {)" + key + "}]}}",
         {"損益計算書", "row 3"}},
    };
    // All cases share one home folder and the same company name, "bad". A file left behind by one
    // case would also show up in the next case's check.
    test::TempFolder home;
    for (const auto& c : cases) {
        const auto r = RunCli(home.Path(), {"import-json", "bad", "-"}, c.document);
        EXPECT_EQ(r.exitCode, 2) << c.what << ": " << r.err;
        for (const auto& word : c.mustName) EXPECT_NE(r.err.find(word), std::string::npos) << c.what << ": " << r.err;
        // Exactly one newline is required, so the refusal must be a single one-line message.
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << c.what << ": one message";
        EXPECT_TRUE(UserFiles(home.Path()).empty()) << c.what << " left a file behind";
    }
}

TEST(CliJson, NamesAndExistingFilesAreChecked) {
    test::TempFolder home;
    const std::string doc = R"({"tables": {}})";
    // A document whose tables are all empty is enough to create the company file.
    ASSERT_EQ(RunCli(home.Path(), {"import-json", "A", "-"}, doc).exitCode, 0);
    const auto before = test::FileBytes(home.Path() / "DataBase" / "userDb" / "A.qzd");

    // A second import under the same name exits 2, names the file, and leaves its bytes untouched.
    const auto again = RunCli(home.Path(), {"import-json", "A", "-"}, doc);
    EXPECT_EQ(again.exitCode, 2);
    EXPECT_NE(again.err.find("A.qzd"), std::string::npos) << again.err;
    EXPECT_TRUE(test::FileBytes(home.Path() / "DataBase" / "userDb" / "A.qzd") == before);

    // Each of these names must be refused. They include path separators, "." and "..", a trailing
    // dot, NoName and a 201-character name. None of them may leave a file behind.
    for (const std::string& name : std::vector<std::string>{"../escape", "a/b", "NoName", ".", "..", "name.", std::string(201, 'x')}) {
        EXPECT_EQ(RunCli(home.Path(), {"import-json", name, "-"}, doc).exitCode, 2) << name;
    }
    // Only A.qzd may be left in userDb, and the "../escape" attempt must not have written a file
    // one folder up.
    EXPECT_EQ(UserFiles(home.Path()), std::vector<std::string>{"A.qzd"});
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "DataBase" / "escape.qzd"));

    // Each of these must also exit 2: exporting a company that does not exist, importing a JSON
    // file that is not there, and an unknown command.
    EXPECT_EQ(RunCli(home.Path(), {"export-json", "missing"}).exitCode, 2);
    EXPECT_EQ(RunCli(home.Path(), {"import-json", "B", (home / "no-such.json").string()}).exitCode, 2);
    EXPECT_EQ(RunCli(home.Path(), {"frobnicate"}).exitCode, 2);
}

}  // namespace
}  // namespace dorvo
