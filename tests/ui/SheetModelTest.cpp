#include <QSignalSpy>
#include <QtTest>

#include "ui/SheetModel.h"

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

        QVERIFY(m.setData(m.index(0, 0), QStringLiteral("1,234,567"), Qt::EditRole));
        QCOMPARE(m.Value(0, 0).toDouble(), 1234567.0);
        QCOMPARE(m.DisplayText(0, 0), QStringLiteral("1,234,567"));
        QCOMPARE(changed.count(), 1);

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
        QCOMPARE(m.DisplayText(0, 0), QStringLiteral("-12.35"));
    }

    void lockedCellRefusesEditsAndListCellOnlyItsItems() {
        SheetModel m(1, 2);
        SheetCell locked;
        locked.locked = true;
        m.SetCell(0, 0, locked);
        QVERIFY(!(m.flags(m.index(0, 0)) & Qt::ItemIsEditable));
        QVERIFY(!m.setData(m.index(0, 0), QStringLiteral("x"), Qt::EditRole));

        SheetCell list;
        list.kind = CellKind::List;
        list.items = {QStringLiteral("有"), QStringLiteral("無")};
        m.SetCell(0, 1, list);
        QVERIFY(m.setData(m.index(0, 1), QStringLiteral("有"), Qt::EditRole));
        QVERIFY(!m.setData(m.index(0, 1), QStringLiteral("多分"), Qt::EditRole));
        QCOMPARE(m.Value(0, 1).toString(), QStringLiteral("有"));
    }
};

QTEST_MAIN(SheetModelTest)
#include "SheetModelTest.moc"
