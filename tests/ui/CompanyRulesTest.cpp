/*
 * Checks helpers of the company sheet that need no window. It covers the count of months in a
 * fiscal period given era dates, the checking and formatting of a typed number against a limit,
 * and the authority list read from the reference database, including a path that cannot be read.
 * Each slot is a table of cases or direct comparisons with no shared state.
 */
#include <QtTest>

#include "support/TempFolder.h"
#include "ui/grid/NumberText.h"
#include "ui/sheets/CompanyRules.h"

using dorvo::ui::EraDate;
using dorvo::ui::FiscalMonths;

class CompanyRulesTest : public QObject {
    Q_OBJECT
  private slots:
    // A result of 0 marks a rejected period: longer than twelve months, ending before it starts,
    // with a zero field, or naming a day that does not exist. For 4/20 to 3/10, the end comes
    // earlier in its month than the day before the start's day, so the count is 10.
    void monthsOfAFiscalPeriod() {
        const struct {
            EraDate start, end;
            int months;
        } cases[] = {
            {{15, 4, 1}, {16, 3, 31}, 12},   // a whole year
            {{15, 4, 15}, {16, 3, 31}, 12},  // the end later in its month than the day before the 15th
            {{15, 4, 20}, {16, 3, 10}, 10},  // earlier
            {{16, 4, 1}, {16, 9, 30}, 6},    // the sample's six-month period
            {{15, 4, 1}, {15, 4, 30}, 1},   {{15, 4, 1}, {16, 4, 30}, 0},   // more than twelve months
            {{15, 4, 1}, {15, 3, 31}, 0},                                   // ends before it starts
            {{15, 4, 0}, {16, 3, 31}, 0},                                   // incomplete
            {{15, 4, 1}, {0, 3, 31}, 0},    {{15, 2, 31}, {16, 1, 31}, 0},  // no such day
            {{11, 3, 1}, {12, 2, 29}, 12},                                  // 平成12年 is a leap year
            {{15, 1, 31}, {15, 2, 27}, 1},  // a month from the 31st ends on the last day of February
        };
        for (const auto& c : cases) {
            QCOMPARE(FiscalMonths(c.start, c.end), c.months);
        }
    }

    // The limit is inclusive: 30000 is kept and 30001 is cleared. Kept text loses a leading plus,
    // is rounded to a whole number (12.5 becomes 13) and gets thousands separators. Letters, a
    // second point, an inner minus or empty text clear the box.
    void aNumericBoxKeepsANumberWithinItsLimitFormatted() {
        const struct {
            const char* text;
            double limit;
            const char* kept;  // nullptr: cleared
        } cases[] = {
            {"1234567", 999999999, "1,234,567"},
            {"1,234", 999999999, "1,234"},
            {"-12", 30000, "-12"},
            {"+5", 30000, "5"},
            {"12.5", 30000, "13"},
            {"30000", 30000, "30,000"},
            {"30001", 30000, nullptr},
            {"12a", 30000, nullptr},
            {"1.2.3", 30000, nullptr},
            {"1-2", 30000, nullptr},
            {"", 30000, nullptr},
            {"1000000000", 999999999, nullptr},
        };
        for (const auto& c : cases) {
            const auto kept = dorvo::ui::CheckedNumberText(c.text, c.limit);
            QCOMPARE(kept.has_value(), c.kept != nullptr);
            if (c.kept)
                QCOMPARE(*kept, std::string(c.kept));
        }
    }

    // The minister comes first with code 00, then Hokkaido, whose own chosen code is empty because
    // it is chosen through its offices, the first being 石. Offices and the minister push the list
    // past 47 entries, while the prefecture names number exactly 47.
    void authoritiesComeFromTheReferenceDatabaseWithHokkaidosOffices() {
        const auto list = dorvo::ui::LoadAuthorities(dorvo::test::BuiltReferenceDb());
        QVERIFY(list.size() > 47);
        QCOMPARE(list.front().name, std::string("国土交通大臣"));
        QCOMPARE(list.front().code, std::string("00"));
        QCOMPARE(list[1].name, std::string("北海道知事"));
        QCOMPARE(list[2].office, std::string("石"));                       // 石狩支庁 follows 北海道
        QCOMPARE(dorvo::ui::ChosenAuthorityCode(list[1]), std::string());  // chosen through an office
        QCOMPARE(dorvo::ui::ChosenAuthorityCode(list[2]), std::string("01  石"));
        QCOMPARE(dorvo::ui::AuthorityEntry(list.front()), std::string("00  国土交通大臣"));
        QVERIFY(dorvo::ui::IsMinisterCode("00  "));
        QVERIFY(!dorvo::ui::IsMinisterCode("20  "));
        const auto prefectures = dorvo::ui::PrefectureNames(list);
        QCOMPARE(prefectures.size(), std::size_t{47});
        QCOMPARE(prefectures.front(), std::string("北海道"));
        QVERIFY(std::find(prefectures.begin(), prefectures.end(), "長野県") != prefectures.end());
    }

    // An unreadable path yields an empty list; a thrown exception would fail this slot.
    void aReferenceDatabaseThatCannotBeReadGivesNoAuthorities() {
        QVERIFY(dorvo::ui::LoadAuthorities("/nonexistent/Dorvo.qzd").empty());
    }
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, which is enough since no widget is built
// here.
QTEST_GUILESS_MAIN(CompanyRulesTest)
#include "CompanyRulesTest.moc"
