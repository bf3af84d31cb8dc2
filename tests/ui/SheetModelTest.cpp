/*
 * Exercises SheetModel's cell rules: SetCell gives a cell its kind, limits, decimals, items or
 * lock, and setData parses the typed text against them. A refused entry returns false, leaves the
 * value unchanged and emits EntryRefused with its reason as the third argument, while a taken
 * entry emits CellChanged. SetValue writes without any rule or signal, and data() derives the
 * colours from the sign, the lock and the highlighted row.
 */
#include <QSignalSpy>
#include <QtTest>

#include "ui/grid/SheetModel.h"

using dorvo::ui::CellKind;
using dorvo::ui::SheetCell;
using dorvo::ui::SheetModel;

class SheetModelTest : public QObject {
    Q_OBJECT
  private slots:
    void numberCellTakesOnlyNumbersWithinItsLimits() {
        SheetModel m(2, 2);
        SheetCell amount;
        amount.kind = CellKind::Number;
        amount.min = 0;
        amount.max = 999999999;
        m.SetCell(0, 0, amount);
        QSignalSpy changed(&m, &SheetModel::CellChanged);

        // Grouping commas are accepted, and the display groups again.
        QVERIFY(m.setData(m.index(0, 0), QStringLiteral("1,234,567"), Qt::EditRole));
        QCOMPARE(m.Value(0, 0).toDouble(), 1234567.0);
        QCOMPARE(m.DisplayText(0, 0), QStringLiteral("1,234,567"));
        QCOMPARE(changed.count(), 1);

        // A unit suffix, a value under min 0 and one over max 999,999,999 are each refused without
        // another CellChanged.
        QVERIFY(!m.setData(m.index(0, 0), QStringLiteral("12円"), Qt::EditRole));
        QVERIFY(!m.setData(m.index(0, 0), QStringLiteral("-1"), Qt::EditRole));
        QVERIFY(!m.setData(m.index(0, 0), QStringLiteral("1000000000"), Qt::EditRole));
        QCOMPARE(m.Value(0, 0).toDouble(), 1234567.0);  // a refused entry leaves the value as it was
        QCOMPARE(changed.count(), 1);
    }

    void numberCellShowsItsDecimalsRoundedHalfAwayFromZero() {
        SheetModel m(1, 1);
        SheetCell rate;
        rate.kind = CellKind::Number;
        rate.decimals = 2;
        rate.grouping = false;
        m.SetCell(0, 0, rate);
        QVERIFY(m.setData(m.index(0, 0), QStringLiteral("-12.345"), Qt::EditRole));
        // -12.345 shows as -12.35, the half rounded away from zero.
        QCOMPARE(m.DisplayText(0, 0), QStringLiteral("-12.35"));
    }

    void lockedCellRefusesEditsAndListCellOnlyItsItems() {
        SheetModel m(1, 2);
        SheetCell locked;
        locked.locked = true;
        m.SetCell(0, 0, locked);
        // A locked cell lacks ItemIsEditable and setData refuses it.
        QVERIFY(!(m.flags(m.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!m.setData(m.index(0, 0), QStringLiteral("x"), Qt::EditRole));

        SheetCell list;
        list.kind = CellKind::List;
        list.items = {QStringLiteral("有"), QStringLiteral("無")};
        m.SetCell(0, 1, list);
        QVERIFY(m.setData(m.index(0, 1), QStringLiteral("有"), Qt::EditRole));
        // A list cell takes only one of its items; the earlier choice stays.
        QVERIFY(!m.setData(m.index(0, 1), QStringLiteral("多分"), Qt::EditRole));
        QCOMPARE(m.Value(0, 1).toString(), QStringLiteral("有"));
    }

    void aRefusedEntryIsAnnouncedWithItsReason() {
        SheetModel m(1, 1);
        m.SetCell(0, 0, dorvo::ui::AmountCell());
        QSignalSpy refused(&m, &SheetModel::EntryRefused);
        QVERIFY(!m.setData(m.index(0, 0), QStringLiteral("1000000000"), Qt::EditRole));
        QVERIFY(!m.setData(m.index(0, 0), QStringLiteral("abc"), Qt::EditRole));
        QCOMPARE(refused.count(), 2);
        // An AmountCell's upper limit is 999,999,999; text that is no number gets its own reason.
        QCOMPARE(refused[0][2].toString(), QStringLiteral("999,999,999 以下の値を入力して下さい。"));
        QCOMPARE(refused[1][2].toString(), QStringLiteral("数値を入力して下さい。"));
    }

    void anAmountKeepsWhatItShowsAndDigitsInFullWidthCount() {
        SheetModel m(1, 1);
        m.SetCell(0, 0, dorvo::ui::AmountCell());
        const struct {
            const char* typed;
            double kept;
        } cases[] = {
            {"1234.5", 1235}, {"-1234.5", -1235}, {"１２３", 123}, {" 12,345 ", 12345}, {"2.4999", 2}};
        for (const auto& c : cases) {
            QVERIFY2(m.setData(m.index(0, 0), QString::fromUtf8(c.typed), Qt::EditRole), c.typed);
            QCOMPARE(m.Number(0, 0), c.kept);
        }
        // An empty entry is taken and clears the value, which Number reads as 0.
        QVERIFY(m.setData(m.index(0, 0), QString(), Qt::EditRole));
        QVERIFY(!m.Value(0, 0).isValid());
        QCOMPARE(m.Number(0, 0), 0.0);
    }

    void negativesAreRedLockedCellsLightGreenAndTheProgramWritesWithoutRules() {
        SheetModel m(1, 2);
        m.SetCell(0, 0, dorvo::ui::AmountCell());
        // AmountCell(true) makes the locked cell drawn light green.
        m.SetCell(0, 1, dorvo::ui::AmountCell(true));
        QSignalSpy changed(&m, &SheetModel::CellChanged);
        // SetValue emits no CellChanged.
        m.SetValue(0, 0, -5.0);
        m.SetValue(0, 1, 5.0);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(m.data(m.index(0, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        QCOMPARE(m.data(m.index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        QCOMPARE(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 255));
        QCOMPARE(m.data(m.index(0, 1), Qt::BackgroundRole).value<QColor>(), QColor(182, 227, 182));
        QCOMPARE(m.DisplayText(0, 0), QStringLiteral("-5"));
        // Highlighting the row turns cell (0, 0)'s background green.
        m.SetHighlightRow(0, 0);
        QCOMPARE(m.data(m.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(36, 255, 135));
    }

    void aListCellMatchesItsTextsWithoutBlanksAndTakesItsFallbackOtherwise() {
        SheetModel m(1, 1);
        m.SetCell(0, 0,
                  dorvo::ui::ListCell({QStringLiteral(" 9"), QStringLiteral(" 0")}, QStringLiteral(" 0")));
        const struct {
            const char* typed;
            const char* kept;
        } cases[] = {{"9", " 9"}, {" 9", " 9"}, {"0", " 0"}, {"7", " 0"}, {"", " 0"}};
        for (const auto& c : cases) {
            QVERIFY(m.setData(m.index(0, 0), QString::fromUtf8(c.typed), Qt::EditRole));
            QCOMPARE(m.Value(0, 0).toString(), QString::fromUtf8(c.kept));
        }
    }
};

QTEST_MAIN(SheetModelTest)
#include "SheetModelTest.moc"
