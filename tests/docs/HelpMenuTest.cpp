// ヘルプ → 操作ガイド and 参考資料参照 open the documents the build wrote into the Doc folder beside
// the reference database: the desktop's PDF viewer is replaced by a recorder of the files asked for.
#include <QAction>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QUrl>
#include <QtTest>

#include "app/frame/FrameMenus.h"
#include "app/frame/MainWindow.h"
#include "app/frame/StatusPanels.h"
#include "ui/DesktopHarness.h"

using dorvo::app::FrameItem;

// Receives the files the program hands to the desktop's viewer, while it lives.
class OpenedFiles : public QObject {
    Q_OBJECT
  public:
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList paths;
  public slots:
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

class HelpMenuTest : public QObject {
    Q_OBJECT
  private slots:
    void EachItemOpensItsDocument();
};

void HelpMenuTest::EachItemOpensItsDocument() {
    dorvo::test::DesktopHarness h;
    QVERIFY(h.Start());
    OpenedFiles opened;
    const struct {
        FrameItem item;
        const char* file;
    } cases[] = {{FrameItem::Guide, "取り説.pdf"}, {FrameItem::References, "関連資料.pdf"}};
    for (const auto& c : cases) {
        const QString file = QString::fromUtf8(c.file);
        opened.paths.clear();
        h.Frame().Menus()->Action(c.item)->trigger();
        QCOMPARE(opened.paths.size(), 1);
        const QFileInfo shown(opened.paths.front());
        QCOMPARE(shown.canonicalFilePath(),
                 QFileInfo(QStringLiteral(DORVO_DOC_DIR "/") + file).canonicalFilePath());
        QFile pdf(shown.filePath());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QCOMPARE(pdf.read(5), QByteArray("%PDF-"));
        QCOMPARE(h.Frame().Status()->Text(1), file + QStringLiteral("を表示しました。"));
    }
    QVERIFY(h.prompter.shown.empty());
}

QTEST_MAIN(HelpMenuTest)
#include "HelpMenuTest.moc"
