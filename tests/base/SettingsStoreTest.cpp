/*
 * Checks the typed getters and setters of MemorySettings. A stored text converts only when the
 * whole text is a number that fits the requested type; otherwise the caller's fallback comes back,
 * as it also does for a missing key or section. Each setter stores text that a getter of the same
 * type reads back to the identical value.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "base/MemorySettings.h"

namespace dorvo {
namespace {

// Each fallback is negative and differs from every value the table converts, so a fallback result
// can never pass for a successful conversion.
constexpr std::int16_t kIntegerFallback = -7;
constexpr std::int32_t kLongFallback = -70000;
constexpr float kSingleFallback = -7.5f;
constexpr double kDoubleFallback = -7.25;

// A stored text and what each numeric type reads from it; nothing means the fallback.
struct Conversion {
    const char* text;
    std::optional<std::int16_t> integer;
    std::optional<std::int32_t> longValue;
    std::optional<float> single;
    std::optional<double> doubleValue;
};

// Integer types round half to even before the range check, so "32767.5" becomes 32768 and fails 16
// bits but fits a long. "2147483648" is 2³¹, exact in a float, and "1e39" fits a double only.
const Conversion kConversions[] = {
    {"12", 12, 12, 12.0f, 12.0},
    {" 9", 9, 9, 9.0f, 9.0},  // the month lists show one-digit months with a leading blank
    {"-3", -3, -3, -3.0f, -3.0},
    {"1,234", 1234, 1234, 1234.0f, 1234.0},
    {"0.5", 0, 0, 0.5f, 0.5},  // integers round half to even
    {"2.5", 2, 2, 2.5f, 2.5},
    {"3.5", 4, 4, 3.5f, 3.5},
    {"-2.5", -2, -2, -2.5f, -2.5},
    {"1e3", 1000, 1000, 1000.0f, 1000.0},
    {"32767", 32767, 32767, 32767.0f, 32767.0},
    {"32767.5", std::nullopt, 32768, 32767.5f, 32767.5},  // rounds to 32768, beyond 16 bits
    {"-32768", -32768, -32768, -32768.0f, -32768.0},
    {"-32769", std::nullopt, -32769, -32769.0f, -32769.0},
    {"2147483647", std::nullopt, 2147483647, 2147483647.0f, 2147483647.0},
    {"2147483648", std::nullopt, std::nullopt, 2147483648.0f, 2147483648.0},
    {"1e39", std::nullopt, std::nullopt, std::nullopt, 1e39},  // beyond a single
    {"1e400", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"12円", std::nullopt, std::nullopt, std::nullopt, std::nullopt},  // a number must be the whole text
    {"12,34", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"abc", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"nan", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {"inf", std::nullopt, std::nullopt, std::nullopt, std::nullopt},
};

// One store per text, read through all four getters, so each row shows how the same text fares
// under every width.
TEST(SettingsStore, NumbersConvertWhenTheWholeTextIsANumberThatFitsElseTheFallback) {
    for (const auto& c : kConversions) {
        MemorySettings store;
        store.Put("S", "K", c.text);
        EXPECT_EQ(store.GetInteger("S", "K", kIntegerFallback), c.integer.value_or(kIntegerFallback))
            << '"' << c.text << '"';
        EXPECT_EQ(store.GetLong("S", "K", kLongFallback), c.longValue.value_or(kLongFallback))
            << '"' << c.text << '"';
        EXPECT_EQ(store.GetSingle("S", "K", kSingleFallback), c.single.value_or(kSingleFallback))
            << '"' << c.text << '"';
        EXPECT_EQ(store.GetDouble("S", "K", kDoubleFallback), c.doubleValue.value_or(kDoubleFallback))
            << '"' << c.text << '"';
    }
}

// A stored empty text is returned as a value, while an absent key gives the fallback; only the
// key's presence decides.
TEST(SettingsStore, MissingKeysAndSectionsYieldTheFallbackButAStoredEmptyTextIsAValue) {
    MemorySettings store;
    store.SetText("Users", "DB", "");
    EXPECT_EQ(store.GetText("Users", "DB", "既定"), "");
    EXPECT_EQ(store.GetText("Users", "DBpath", "既定"), "既定");
    EXPECT_EQ(store.GetText("Kishin", "DB", "既定"),
              "既定");  // the same key in another section is another setting
    EXPECT_EQ(store.GetInteger("Users", "SeqNo", 5), 5);
    EXPECT_EQ(store.GetDouble("Nowhere", "x", 0.5), 0.5);
}

// Find shows the raw stored text. Exact equality on 1/3 and −2.5e-300 means the stored text keeps
// every bit of the value, not just the digits a display would show.
TEST(SettingsStore, WritesStoreTheTextFormThatReadsBackExactly) {
    MemorySettings store;
    store.SetInteger("S", "integer", -32768);
    store.SetLong("S", "long", 2147483647);
    store.SetSingle("S", "single", 15360.5f);
    store.SetSingle("S", "third", 1.0f / 3.0f);
    store.SetDouble("S", "half", 0.5);
    store.SetDouble("S", "tenth", 0.1);
    store.SetDouble("S", "tiny", -2.5e-300);
    store.SetText("S", "text", " 法人税､住民税 ");

    EXPECT_EQ(store.Find("S", "integer"), "-32768");
    EXPECT_EQ(store.Find("S", "long"), "2147483647");
    EXPECT_EQ(store.Find("S", "single"), "15360.5");
    EXPECT_EQ(store.Find("S", "half"), "0.5");
    EXPECT_EQ(store.Find("S", "tenth"), "0.1");

    EXPECT_EQ(store.GetInteger("S", "integer", 0), -32768);
    EXPECT_EQ(store.GetLong("S", "long", 0), 2147483647);
    EXPECT_EQ(store.GetSingle("S", "single", 0), 15360.5f);
    EXPECT_EQ(store.GetSingle("S", "third", 0), 1.0f / 3.0f);
    EXPECT_EQ(store.GetDouble("S", "tenth", 0), 0.1);
    EXPECT_EQ(store.GetDouble("S", "tiny", 0), -2.5e-300);
    // Surrounding blanks are kept, unlike numeric reads, which accept " 9".
    EXPECT_EQ(store.GetText("S", "text", ""), " 法人税､住民税 ");
}

}  // namespace
}  // namespace dorvo
