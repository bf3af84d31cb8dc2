// Reading and writing the comma-separated exchange files, and their code page.
#include <gtest/gtest.h>

#include <random>

#include "base/Cp932.h"
#include "exchange/CsvFile.h"

namespace dorvo {
namespace {

std::string Sjis(const std::string& utf8) { return EncodeCp932(utf8); }

TEST(Cp932, RoundTripsJapaneseAndNamesWhatItCannotHold) {
    const std::string text = "完工高,技術職員,ｶﾀｶﾅ,①,―";
    const std::string bytes = EncodeCp932(text);
    EXPECT_EQ(bytes.substr(0, 2), "\x8A\xAE");  // 完
    EXPECT_EQ(DecodeCp932(bytes), text);
    try {
        EncodeCp932("売上😀高");
        FAIL() << "an emoji has no code in CP932";
    } catch (const EncodingError& e) {
        EXPECT_EQ(e.Character(), "😀");
    }
    EXPECT_FALSE(DecodeCp932("\x81"));        // a lead byte without its trail byte
    EXPECT_FALSE(DecodeCp932("\x82\x20x"));   // a trail byte out of range
    EXPECT_TRUE(IsValidUtf8("完工"));
    EXPECT_FALSE(IsValidUtf8("\x8A\xAE"));
}

TEST(CsvFile, TheByteWalkSplitsFieldsAndLines) {
    struct Case {
        const char* name;
        std::string bytes;
        CsvMatrix rows;
    };
    const Case cases[] = {
        {"a file ending with CR LF has an empty last line", "a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}, {"", ""}}},
        {"a last line without a break is read", "a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"fewer separators give empty trailing fields", "a,b,c\r\nx\r\n", {{"a", "b", "c"}, {"x", "", ""}, {"", "", ""}}},
        {"more separators stay in the last field", "a,b\r\nx,y,z", {{"a", "b"}, {"x", "y,z"}}},
        {"quotes become blanks and keep their commas", "\"1,200\",x", {{" 1,200 ", "x"}}},
        {"a bare LF ends a line", "a\nb", {{"a"}, {"b"}}},
        {"a bare CR stays in the field", "a\rb,c", {{"a\rb", "c"}}},
        {"a stray quote spoils only its own line", "\"a,b\r\nc,d", {{" a,b"}, {"c,d"}}},
    };
    for (const auto& c : cases) {
        const auto parsed = ParseCsv(c.bytes);
        ASSERT_TRUE(parsed) << c.name;
        EXPECT_EQ(parsed->rows, c.rows) << c.name;
        EXPECT_EQ(parsed->encoding, CsvEncoding::Cp932) << c.name;
    }
    // The stray quote: with one field from line 1, the second line is split again at its comma
    // only because the flag was reset at the line end.
    const auto two = ParseCsv("\"a,b\r\nc,d\r\n");
    EXPECT_EQ(two->rows[1][0], "c,d");  // F = 1: the rest stays in field 1
    const auto wide = ParseCsv("x,y\r\n\"a,b\r\nc,d\r\n");
    EXPECT_EQ(wide->rows[2], (std::vector<std::string>{"c", "d"}));
}

TEST(CsvFile, CodePagesAreReadAsTheyAre) {
    const auto sjis = ParseCsv(Sjis("完成工事高,100\r\n"));
    ASSERT_TRUE(sjis);
    EXPECT_EQ(sjis->encoding, CsvEncoding::Cp932);
    EXPECT_EQ(sjis->rows[0][0], "完成工事高");
    // "売上" in UTF-8 is no valid CP932: read as UTF-8; a byte-order mark is dropped.
    for (const std::string& bytes : {std::string("売上,1\r\n"), std::string("\xEF\xBB\xBF完成工事高,1\r\n")}) {
        const auto utf8 = ParseCsv(bytes);
        ASSERT_TRUE(utf8);
        EXPECT_EQ(utf8->encoding, CsvEncoding::Utf8);
        EXPECT_EQ(utf8->rows[0][1], "1");
    }
    EXPECT_EQ(ParseCsv("\xEF\xBB\xBF完成工事高,1")->rows[0][0], "完成工事高");
    EXPECT_FALSE(ParseCsv("\x81\xFF\xFE"));  // neither
}

TEST(CsvFile, WritingDropsCommasAndLineBreaksAndEndsEveryLine) {
    const std::string bytes = WriteCsv({{"業種\nコード", "1,200", "-5"}, {"", "x\r"}});
    EXPECT_EQ(bytes, Sjis("業種コード,1200,-5\r\n,x\r\n"));
    EXPECT_THROW(WriteCsv({{"😀"}}), EncodingError);
}

TEST(CsvFile, RandomBytesNeverBreakTheReader) {
    // A seeded stand-in for a fuzzer: random bytes weighted towards the characters that matter.
    std::mt19937 random(20261213);
    const std::string alphabet = "\",\r\n 0123456789-.abc\x81\x82\x8A\xAE\xEF\xBB\xBF\xFF";
    std::uniform_int_distribution<int> length(0, 64), pick(0, static_cast<int>(alphabet.size()) - 1), raw(0, 255);
    std::size_t parsed = 0;
    for (int i = 0; i < 200000; ++i) {
        std::string bytes(static_cast<std::size_t>(length(random)), '\0');
        for (char& c : bytes) c = random() % 4 == 0 ? static_cast<char>(raw(random)) : alphabet[static_cast<std::size_t>(pick(random))];
        if (const auto p = ParseCsv(bytes)) {
            ++parsed;
            const std::size_t F = p->rows.front().size();
            for (const auto& row : p->rows) ASSERT_EQ(row.size(), F);
        }
    }
    EXPECT_GT(parsed, 0u);
}

}  // namespace
}  // namespace dorvo
