/*
 * Checks how each application setting is read, written and defaulted through a MemorySettings
 * store. The kSettings table drives two tests. An empty store gives every default. A stored text
 * reads back through its own section and key. An unconvertible text falls to the default, and a
 * text just past a type's range is refused by that type but taken by the next wider one. Further
 * tests cover the full set of entries written by the Write functions and reading them back,
 * centring the main frame when no left is remembered, replacing the selection with an empty one,
 * and accepting period months only when their total exceeds 35.
 */
#include <gtest/gtest.h>

#include <charconv>
#include <string>

#include "base/AppSettings.h"
#include "base/MemorySettings.h"
#include "base/PeriodMonths.h"

namespace dorvo {
namespace {

// The user data path passed to ReadLastSelection; the DBpath row shows it is what an empty store
// yields, so the path default comes from the caller's argument.
constexpr const char* kUserData = "/home/user/.local/share/Dorvo/DataBase/userDb";
// A 1280 x 960 pixel screen at 15 twips a pixel.
constexpr float kScreenWidth = 19200;
// Placement passes these sizes to ReadMainFramePlacement. FormWidth's default of 19200 equals the
// screen width, and the centring test derives FormLeft from it.
constexpr float kScreenHeight = 14400;

// Gives the shortest text that converts back to the same value, so a float and a double can be
// compared as strings with one table: 15000.5f gives "15000.5" and the double 1e39 gives "1e+39".
template <typename Number>
std::string Show(Number value) {
    char buffer[64];
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, end);
}

// Fixes the user data path so the table's lambdas take only the store.
LastSelection Selection(const SettingsStore& s) {
    return ReadLastSelection(s, kUserData);
}
// Fixes the screen size so each placement field reads as a function of the store alone.
MainFramePlacement Placement(const SettingsStore& s) {
    return ReadMainFramePlacement(s, kScreenWidth, kScreenHeight);
}

// One setting: where it lives, how the program reads it, its default, a stored text with the
// value read from it, and its type: 'T' text, 'I' integer (16 bits), 'L' long (32 bits), 'S' single,
// 'D' double.
struct Setting {
    const char* section;
    const char* key;
    // Returns the read value as text, so one table can hold text, integer and floating settings
    // alike.
    std::string (*read)(const SettingsStore&);
    // What an empty store yields, and also what an unconvertible or out-of-range text yields for a
    // numeric type.
    std::string defaultValue;
    const char* stored;
    // What read gives for stored, which need not be the same text: the stored " 9" under 基準決算
    // reads back as "9".
    std::string storedValue;
    // Chooses which range checks apply. 'T' rows stop after the stored text, and 'D' rows get no
    // text beyond their own range.
    char type;
};

// The 決算月数 rows index ReadPeriodMonths from 0 for 基準決算 to 5 for 前々々々々期. The FormLeft ('L') and
// FormTop ('I') rows in the same section show that neighbouring keys can have different widths.
const Setting kSettings[] = {
    {"Users", "DB", [](auto& s) { return Selection(s).DB; }, "", "松本建設", "松本建設", 'T'},
    {"Users", "DBpath", [](auto& s) { return Selection(s).DBpath; }, kUserData, "/media/usb", "/media/usb",
     'T'},
    {"Users", "Mode", [](auto& s) { return Show(Selection(s).Mode); }, "0", "1", "1", 'L'},
    {"Users", "NenDo", [](auto& s) { return Show(Selection(s).NenDo); }, "0", "31", "31", 'I'},
    {"Users", "SymNo", [](auto& s) { return Show(Selection(s).SymNo); }, "1", "3", "3", 'I'},
    {"Users", "SeqNo", [](auto& s) { return Show(Selection(s).SeqNo); }, "0", "7", "7", 'I'},
    {"Kishin", "KanAvrg", [](auto& s) { return Show(ReadReviewOptions(s).KanAvrg); }, "0", "1", "1", 'I'},
    {"Kishin", "jikoshn", [](auto& s) { return Show(ReadReviewOptions(s).jikoshn); }, "0", "1", "1", 'I'},
    {"Kishin", "shokuin", [](auto& s) { return Show(ReadReviewOptions(s).shokuin); }, "0", "1", "1", 'I'},
    {"SinNenDo", "CopyFlg", [](auto& s) { return Show(ReadCopyFlag(s)); }, "0", "1", "1", 'I'},
    {"RenDou", "完工高(実)", [](auto& s) { return Show(ReadCompletedWorksLinks(s).real); }, "1", "0", "0",
     'L'},
    {"RenDou", "完工高(Sym)", [](auto& s) { return Show(ReadCompletedWorksLinks(s).simulation); }, "0", "1",
     "1", 'L'},
    {"税務計算連動", "sReal連動", [](auto& s) { return Show(ReadTaxLinkage(s).realLinked); }, "0", "1", "1",
     'L'},
    {"税務計算連動", "sSymu連動", [](auto& s) { return Show(ReadTaxLinkage(s).simulationLinked); }, "1", "0",
     "0", 'L'},
    {"税務計算連動", "sType", [](auto& s) { return Show(ReadTaxLinkage(s).postingType); }, "0", "2", "2",
     'I'},
    {"税務計算連動", "借方科目", [](auto& s) { return ReadTaxLinkage(s).debitAccount; },
     "法人税､住民税及び事業税", "租税公課", "租税公課", 'T'},
    {"税務計算連動", "貸方1科目", [](auto& s) { return ReadTaxLinkage(s).credit1Account; }, "",
     "未払法人税等", "未払法人税等", 'T'},
    {"税務計算連動", "貸方1%", [](auto& s) { return Show(ReadTaxLinkage(s).credit1Share); }, "0.5", "0.7",
     "0.7", 'D'},
    {"税務計算連動", "貸方2科目", [](auto& s) { return ReadTaxLinkage(s).credit2Account; }, "", "未払金",
     "未払金", 'T'},
    {"税務計算連動", "貸方2%", [](auto& s) { return Show(ReadTaxLinkage(s).credit2Share); }, "0.5", "0.3",
     "0.3", 'D'},
    {"決算月数", "基準決算", [](auto& s) { return Show(ReadPeriodMonths(s)[0]); }, "12", " 9", "9", 'I'},
    {"決算月数", "前期", [](auto& s) { return Show(ReadPeriodMonths(s)[1]); }, "12", "11", "11", 'I'},
    {"決算月数", "前々期", [](auto& s) { return Show(ReadPeriodMonths(s)[2]); }, "12", "10", "10", 'I'},
    {"決算月数", "前々々期", [](auto& s) { return Show(ReadPeriodMonths(s)[3]); }, "12", "8", "8", 'I'},
    {"決算月数", "前々々々期", [](auto& s) { return Show(ReadPeriodMonths(s)[4]); }, "12", "6", "6", 'I'},
    {"決算月数", "前々々々々期", [](auto& s) { return Show(ReadPeriodMonths(s)[5]); }, "12", "1", "1", 'I'},
    {"年度繰越", "企業情報_CMD", [](auto& s) { return Show(ReadCarryForwardModes(s).companyInfo); }, "1", "0",
     "0", 'L'},
    {"年度繰越", "社会性_CMD", [](auto& s) { return Show(ReadCarryForwardModes(s).social); }, "1", "0", "0",
     'L'},
    {"年度繰越", "完工高_CMD", [](auto& s) { return Show(ReadCarryForwardModes(s).completedWorks); }, "1",
     "0", "0", 'L'},
    {"年度繰越", "技術員_CMD", [](auto& s) { return Show(ReadCarryForwardModes(s).technicalStaff); }, "1",
     "0", "0", 'L'},
    {"年度繰越", "PL_CMD", [](auto& s) { return Show(ReadCarryForwardModes(s).incomeStatement); }, "0", "1",
     "1", 'L'},
    {"年度繰越", "BS_CMD", [](auto& s) { return Show(ReadCarryForwardModes(s).balanceSheet); }, "1", "0", "0",
     'L'},
    {"仕訳", "うち数設定", [](auto& s) { return Show(ReadOfWhichInput(s)); }, "0", "1", "1", 'I'},
    {"ZenMain", "FormWidth", [](auto& s) { return Show(Placement(s).width); }, "19200", "15000.5", "15000.5",
     'S'},
    {"ZenMain", "FormHeight", [](auto& s) { return Show(Placement(s).height); }, "14000", "9000", "9000",
     'S'},
    {"ZenMain", "FormLeft", [](auto& s) { return Show(Placement(s).left); }, "0", "-120", "-120", 'L'},
    {"ZenMain", "FormTop", [](auto& s) { return Show(Placement(s).top); }, "0", "300", "300", 'I'},
    {"ZenMainPic", "Width", [](auto& s) { return Show(Placement(s).explorerWidth); }, "3540", "2800", "2800",
     'I'},
    {"FrmMain", "WindowState", [](auto& s) { return Show(ReadDataSheetWindowState(s)); }, "2", "0", "0", 'I'},
    {"DapForm", "WindowState", [](auto& s) { return Show(ReadPreviewWindowState(s)); }, "0", "2", "2", 'I'},
};

// The store has no sections at all, so every row's read must fall back: DBpath to kUserData, and
// 貸方1% and 貸方2% to 0.5.
TEST(AppSettings, AnEmptyStoreYieldsEveryDefault) {
    const MemorySettings empty;
    for (const auto& s : kSettings)
        EXPECT_EQ(s.read(empty), s.defaultValue) << s.section << '/' << s.key;
}

// A text just beyond what the setting's type holds, and what a wider type would read from it.
struct Beyond {
    const char* text;
    // The shortest text of the value as the wider type reads it, which can differ from text, as
    // with "1e39" becoming "1e+39".
    const char* widerReads;
};

// 32768 is one past the 16-bit maximum, and 2147483648 is one past the 32-bit maximum. Every other
// type, in practice 'S', gets 1e39, which is beyond a float's largest value but within a double's
// range.
Beyond JustBeyond(char type) {
    switch (type) {
        case 'I':
            return {"32768", "32768"};
        case 'L':
            return {"2147483648", "2147483648"};
        default:
            return {"1e39", "1e+39"};
    }
}

// Each row gets a fresh store, so no value from an earlier row can satisfy a later read. For
// example, Users/Mode ('L') reads "32768" as 32768, while Users/NenDo ('I') gives its default "0"
// for the same text.
TEST(AppSettings, EachSettingIsReadFromItsOwnKeyWithItsTypeAndAnUnconvertibleValueReadsAsTheDefault) {
    for (const auto& s : kSettings) {
        MemorySettings store;
        store.Put(s.section, s.key, s.stored);
        EXPECT_EQ(s.read(store), s.storedValue) << s.section << '/' << s.key;
        if (s.type == 'T')
            continue;
        store.Put(s.section, s.key, "x");
        EXPECT_EQ(s.read(store), s.defaultValue) << s.section << '/' << s.key;
        // Each type takes what the next narrower one refuses: a long is no 16-bit integer, a double no
        // single.
        const char narrower = s.type == 'L' ? 'I' : s.type == 'D' ? 'S' : '\0';
        // Only 'L' and 'D' rows have a narrower type; for 'I' and 'S' rows, narrower is '\0' and
        // this check is skipped.
        if (narrower) {
            store.Put(s.section, s.key, JustBeyond(narrower).text);
            EXPECT_EQ(s.read(store), JustBeyond(narrower).widerReads) << s.section << '/' << s.key;
        }
        // Rows of type 'I', 'L' and 'S' are checked against a text just past their own range,
        // which must yield the default.
        if (s.type != 'D') {
            store.Put(s.section, s.key, JustBeyond(s.type).text);
            EXPECT_EQ(s.read(store), s.defaultValue) << s.section << '/' << s.key;
        }
    }
}

// Left is (screen width − form width) / 2, rounded half to even: a stored width of 15000 gives
// (19200 − 15000) / 2 = 2100.
TEST(AppSettings, WithoutARememberedLeftTheMainFrameIsCentredOnTheScreen) {
    struct Case {
        const char* width;
        std::int32_t left;
    };
    const Case cases[] = {
        {"15000", 2100}, {"15001", 2100},  // 2099.5 rounds half to even
        {"15003", 2098},                   // 2098.5 likewise
        {"20000", -400},                   // wider than the screen
        {"wide", 0},                       // unreadable: the screen width
    };
    for (const auto& c : cases) {
        MemorySettings store;
        store.Put("ZenMain", "FormWidth", c.width);
        EXPECT_EQ(Placement(store).left, c.left) << c.width;
    }
}

// Writes every group once, then compares the whole store, so any extra, missing or differently
// spelled key fails. Numbers are stored as their shortest text, such as "0.25" and "15000.5".
TEST(AppSettings, GroupsAreWrittenUnderTheirKeysAsTextAndReadBack) {
    MemorySettings store;
    // The fields run DB, DBpath, Mode, NenDo, SymNo, SeqNo, matching the Users entries expected
    // below.
    const LastSelection selection{"松本建設", "/data/userDb", 1, 31, 2, 5};
    const ReviewOptions review{1, 0, 1};
    const CompletedWorksLinks links{0, 1};
    const TaxLinkage tax{1, 0, 2, "租税公課", "未払法人税等", 0.25, "未払金", 0.75};
    const CarryForwardModes modes{0, 1, 0, 1, 1, 0};
    const MainFramePlacement placement{15000.5f, 9000, 2100, 300, 2800};
    WriteLastSelection(store, selection);
    WriteReviewOptions(store, review);
    WriteCopyFlag(store, 1);
    WriteCompletedWorksLinks(store, links);
    // Writes six keys, 完工高(基準決算) through 完工高(前5期), beside the two 完工高 keys written by
    // WriteCompletedWorksLinks.
    WriteCompletedWorksPeriodLinks(store, {1, 0, 1, 0, 0, 1});
    WriteTaxLinkage(store, tax);
    WriteCarryForwardModes(store, modes);
    WriteOfWhichInput(store, 1);
    WriteMainFramePlacement(store, placement);
    WriteDataSheetWindowState(store, 0);
    WritePreviewWindowState(store, 2);

    const MemorySettings::Entries expected = {
        {{"Users", "DB"}, "松本建設"},
        {{"Users", "DBpath"}, "/data/userDb"},
        {{"Users", "Mode"}, "1"},
        {{"Users", "NenDo"}, "31"},
        {{"Users", "SymNo"}, "2"},
        {{"Users", "SeqNo"}, "5"},
        {{"Kishin", "KanAvrg"}, "1"},
        {{"Kishin", "jikoshn"}, "0"},
        {{"Kishin", "shokuin"}, "1"},
        {{"SinNenDo", "CopyFlg"}, "1"},
        {{"RenDou", "完工高(実)"}, "0"},
        {{"RenDou", "完工高(Sym)"}, "1"},
        {{"RenDou", "完工高(基準決算)"}, "1"},
        {{"RenDou", "完工高(前期)"}, "0"},
        {{"RenDou", "完工高(前2期)"}, "1"},
        {{"RenDou", "完工高(前3期)"}, "0"},
        {{"RenDou", "完工高(前4期)"}, "0"},
        {{"RenDou", "完工高(前5期)"}, "1"},
        {{"税務計算連動", "sReal連動"}, "1"},
        {{"税務計算連動", "sSymu連動"}, "0"},
        {{"税務計算連動", "sType"}, "2"},
        {{"税務計算連動", "借方科目"}, "租税公課"},
        {{"税務計算連動", "貸方1科目"}, "未払法人税等"},
        {{"税務計算連動", "貸方1%"}, "0.25"},
        {{"税務計算連動", "貸方2科目"}, "未払金"},
        {{"税務計算連動", "貸方2%"}, "0.75"},
        {{"年度繰越", "企業情報_CMD"}, "0"},
        {{"年度繰越", "社会性_CMD"}, "1"},
        {{"年度繰越", "完工高_CMD"}, "0"},
        {{"年度繰越", "技術員_CMD"}, "1"},
        {{"年度繰越", "PL_CMD"}, "1"},
        {{"年度繰越", "BS_CMD"}, "0"},
        {{"仕訳", "うち数設定"}, "1"},
        {{"ZenMain", "FormWidth"}, "15000.5"},
        {{"ZenMain", "FormHeight"}, "9000"},
        {{"ZenMain", "FormLeft"}, "2100"},
        {{"ZenMain", "FormTop"}, "300"},
        {{"ZenMainPic", "Width"}, "2800"},
        {{"FrmMain", "WindowState"}, "0"},
        {{"DapForm", "WindowState"}, "2"},
    };
    // A whole-map comparison, so it also proves that no Write function touches a key outside its
    // own group.
    EXPECT_EQ(store.AllEntries(), expected);

    // The round trip covers the groups that have a reader; the per-period links are checked only
    // as stored text above.
    EXPECT_EQ(ReadLastSelection(store, kUserData), selection);
    EXPECT_EQ(ReadReviewOptions(store), review);
    EXPECT_EQ(ReadCopyFlag(store), 1);
    EXPECT_EQ(ReadCompletedWorksLinks(store), links);
    EXPECT_EQ(ReadTaxLinkage(store), tax);
    EXPECT_EQ(ReadCarryForwardModes(store), modes);
    EXPECT_EQ(ReadOfWhichInput(store), 1);
    EXPECT_EQ(Placement(store), placement);
}

TEST(AppSettings, TheEmptySelectionReplacesTheRememberedOne) {
    MemorySettings store;
    WriteLastSelection(store, {"松本建設", "/data/userDb", 1, 31, 2, 5});
    WriteEmptySelection(store, kUserData);
    // Reading with "/unused" still returns kUserData, so the DBpath written by WriteEmptySelection
    // takes precedence over the caller's default. DB and the four counters come back empty and
    // zero.
    EXPECT_EQ(ReadLastSelection(store, "/unused"), (LastSelection{"", kUserData, 0, 0, 0, 0}));
}

// The sums run 36, 36, 72, 35, 35 and 6. The rule therefore depends on the total only, not on how
// the months are spread over the six periods.
TEST(PeriodMonths, StoredOnlyWhenTheyAddUpToMoreThan35Months) {
    struct Case {
        NewFilePeriodMonths months;
        bool accepted;
    };
    const Case cases[] = {
        {{12, 12, 7, 3, 1, 1}, true},                                     // 36
        {{12, 12, 12, 0, 0, 0}, true},                                    // 36
        {{12, 12, 12, 12, 12, 12}, true}, {{12, 12, 6, 3, 1, 1}, false},  // 35
        {{12, 12, 11, 0, 0, 0}, false},                                   // 35
        {{1, 1, 1, 1, 1, 1}, false},
    };
    // Totals 61 months, so it is accepted and stays in the store whenever a later write is
    // refused.
    const NewFilePeriodMonths earlier{12, 12, 12, 12, 12, 1};
    for (const auto& c : cases) {
        MemorySettings store;
        ASSERT_FALSE(WritePeriodMonths(store, earlier));
        // An empty result means the months were stored. A refusal returns the text, title and icon
        // for the caller to show, and leaves the store unchanged.
        const auto notice = WritePeriodMonths(store, c.months);
        if (c.accepted) {
            EXPECT_FALSE(notice);
            EXPECT_EQ(ReadPeriodMonths(store), c.months);
        } else {
            ASSERT_TRUE(notice);
            EXPECT_EQ(notice->text, "合計月数が３６ヶ月以上になるように設定しなおして下さい。");
            EXPECT_EQ(notice->title, "新規作成");
            EXPECT_EQ(notice->icon, NoticeIcon::Exclamation);
            EXPECT_EQ(ReadPeriodMonths(store), earlier);
        }
    }
}

}  // namespace
}  // namespace dorvo
