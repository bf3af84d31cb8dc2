// The joint-venture member list and its file JvGrp.dat: the round trip, replacing a member of
// the same name, owner-only permissions, and a damaged file moved aside, never overwritten.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "scoring/JointVentureFile.h"
#include "scoring/JointVentureList.h"
#include "support/TempFolder.h"

namespace dorvo {
namespace {

// Fills only the header fields and block 5, using distinct non-zero values. A round trip that
// dropped or shifted a field would then fail the equality checks.
JvMemberRecord Member(const std::string& name, std::int16_t Y) {
    JvMemberRecord m;
    m.企業名 = name;
    m.年度 = 48;
    m.DataSource = 1;
    m.評点Y = Y;
    m.自己資本額 = 177339.5;
    m.建設業従事職員数 = 68;
    m.完工高 = 978000;
    m.労働福祉の状況 = -3;
    m.評点W = 912;
    auto& b = m.blocks[5];
    b.申請区分 = "*";
    b.許可区分 = "般";
    // Stored in half-width form without 工事. The lookup in FileRoundTripAndOwnerOnly names the work
    // in full width with 工事 and still reaches this block's 二年平均.
    b.工事の種類 = "とび･土工･ｺﾝｸﾘｰﾄ";
    b.総合評点P = 812;
    b.基準決算以前 = 48000;
    b.基準決算 = 51500;
    b.二年平均 = 49750;
    b.評点X1 = 780;
    b.一級 = 2;
    b.二級 = 5;
    b.その他 = 7;
    b.評点Z = 640;
    return m;
}

// Writes the record into the current slot and saves it with PutHandClose. A record whose name is
// already listed replaces that member instead of adding one.
void Store(ClassJV経審& list, const JvMemberRecord& m) {
    list.Current() = m;
    list.PutHandClose();
}

std::string Bytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(JointVentureList, FileRoundTripAndOwnerOnly) {
    test::TempFolder home;
    const auto file = JvListFilePath(home.Path());
    EXPECT_EQ(file, home.Path() / "JvGrp.dat");
    {
        ClassJV経審 list(file);
        // In these tests the result is the member count minus one: −1 with no file or a damaged
        // one, 0 for one member, 1 for two.
        EXPECT_EQ(list.jv経審Initalize(), -1);  // no file yet
        Store(list, Member("A建設", 700));
        Store(list, Member("B工業", 705));
        EXPECT_FALSE(list.TakeNotice());
    }
    struct stat st {};
    ASSERT_EQ(::stat(file.c_str(), &st), 0);
    // Only the owner's read and write bits are set on the written file.
    EXPECT_EQ(st.st_mode & 0777, 0600u);

    ClassJV経審 again(file);
    EXPECT_EQ(again.jv経審Initalize(), 1);
    ASSERT_EQ(again.Members().size(), 2u);
    EXPECT_EQ(again.Members()[0], Member("A建設", 700));
    EXPECT_EQ(again.Members()[1], Member("B工業", 705));
    ASSERT_TRUE(again.GetHandOpen(1));
    EXPECT_EQ(again.Get企業名(), "B工業");
    ASSERT_TRUE(again.SetPut工種Open("とび・土工・コンクリート工事"));
    EXPECT_EQ(again.Get2年平均(), 49750);
    // Index 2 is past the two members.
    EXPECT_FALSE(again.GetHandOpen(2));
    EXPECT_EQ(again.RcDoubleCheck("B工業"), 1);
    EXPECT_FALSE(again.RcDoubleCheck("C組"));
}

TEST(JointVentureList, SameNameReplacesAndDeletingTheLastRemovesTheFile) {
    test::TempFolder home;
    const auto file = JvListFilePath(home.Path());
    ClassJV経審 list(file);
    list.jv経審Initalize();
    Store(list, Member("A建設", 700));
    Store(list, Member("B工業", 705));
    Store(list, Member("A建設", 710));
    // GetBufCount is also the count minus one: two members remain once A建設 is replaced.
    ASSERT_EQ(list.GetBufCount(), 1);
    EXPECT_EQ(list.Members()[0].評点Y, 710);
    EXPECT_TRUE(list.jv経審BufDelete(0));
    EXPECT_FALSE(list.jv経審BufDelete(5));
    // A fresh reader sees the deletion, so jv経審BufDelete writes the file at once.
    ClassJV経審 reread(file);
    EXPECT_EQ(reread.jv経審Initalize(), 0);
    EXPECT_EQ(reread.Members()[0].企業名, "B工業");
    EXPECT_TRUE(list.jv経審BufDelete(0));
    EXPECT_FALSE(std::filesystem::exists(file));
}

TEST(JointVentureList, DamagedFileIsMovedAsideNotOverwritten) {
    test::TempFolder home;
    const auto file = JvListFilePath(home.Path());
    {
        ClassJV経審 list(file);
        list.jv経審Initalize();
        Store(list, Member("A建設", 700));
    }
    // A record cut short by one byte.
    std::string damaged = Bytes(file);
    // Dropping the last byte leaves the final record short.
    damaged.pop_back();
    std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;

    ClassJV経審 list(file);
    EXPECT_EQ(list.jv経審Initalize(), -1);
    const auto notice = list.TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_FALSE(list.TakeNotice());  // named once
    // The notice ends with the path of the moved-aside copy, so everything from the file name
    // followed by .damaged- onward is taken as that path.
    const auto at = notice->text.find(file.string() + ".damaged-");
    ASSERT_NE(at, std::string::npos) << notice->text;
    const std::filesystem::path aside = notice->text.substr(at);
    EXPECT_EQ(Bytes(aside), damaged);
    EXPECT_FALSE(std::filesystem::exists(file));

    // Storing after the damage writes a new file, and the aside copy keeps its bytes.
    Store(list, Member("B工業", 705));
    EXPECT_EQ(Bytes(aside), damaged);
    ClassJV経審 reread(file);
    EXPECT_EQ(reread.jv経審Initalize(), 0);
}

TEST(JointVentureList, TheFileLayout) {
    // One member named "A" with empty blocks: name 2 + 1, 年度 and DataSource 2 + 2, 33 blocks of
    // three empty strings (3 × 2), P 2, three doubles 24, five counts 10 (42 each, 1386), then Y
    // 2, three doubles 24, five counts 10: 1429 bytes.
    JvMemberRecord m;
    m.企業名 = "A";
    // 0x0102 makes the byte order visible: bytes 3 and 4 come out as 02 01. The name's length
    // before them, 01 00, is in the same little-endian order.
    m.年度 = 0x0102;
    const std::string bytes = EncodeJvList({m});
    ASSERT_EQ(bytes.size(), 1429u);
    EXPECT_EQ(bytes.substr(0, 5), std::string("\x01\x00"
                                              "A\x02\x01",
                                              5));
    EXPECT_EQ(DecodeJvList(bytes), std::vector<JvMemberRecord>{m});
    // Empty input decodes to an empty list, while a trailing byte or a length running past the end
    // fails.
    EXPECT_EQ(DecodeJvList(""), std::vector<JvMemberRecord>{});
    EXPECT_FALSE(DecodeJvList(bytes + "x"));
    EXPECT_FALSE(
        DecodeJvList("\xff\xff"
                     "A"));  // a string running past the end
}

}  // namespace
}  // namespace dorvo
