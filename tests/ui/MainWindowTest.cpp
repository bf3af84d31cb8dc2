#include <QMdiArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTreeWidget>
#include <QtTest>

#include "app/MainWindow.h"

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void opensTitledDorvoWithExplorerAndDocumentArea() {
        dorvo::app::MainWindow w;
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.windowTitle(), QStringLiteral("Dorvo"));
        auto* split = qobject_cast<QSplitter*>(w.centralWidget());
        QVERIFY(split);
        QCOMPARE(split->widget(0), static_cast<QWidget*>(w.Explorer()));
        QCOMPARE(split->widget(1), static_cast<QWidget*>(w.Documents()));
    }

    void noticeClearsAfterThreeSeconds() {
        dorvo::app::MainWindow w;
        w.ShowNotice(QStringLiteral("完了"));
        QCOMPARE(w.statusBar()->currentMessage(), QStringLiteral("完了"));
        QTRY_COMPARE_WITH_TIMEOUT(w.statusBar()->currentMessage(), QString(), 4000);
    }
};

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
