#include <QtTest>

#include "DesktopHarness.h"

class DesktopTest : public QObject {
    Q_OBJECT
  private slots:
    void starts() {
        dorvo::test::DesktopHarness h;
        QVERIFY(h.Start());
    }
};

QTEST_MAIN(DesktopTest)
#include "DesktopTest.moc"
