// The report windows of the main frame on the sample company: the preview opened from the File
// menu (switching, zoom, PDF), the print commands with and without a printer, the period check
// before any page, and the result tab's chart buttons.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "DesktopHarness.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/ReportCommands.h"
#include "app/frame/StatusPanels.h"
#include "support/RunProcess.h"
#include "support/TempFolder.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/windows/GraphWindow.h"
#include "ui/windows/PageCanvas.h"
#include "ui/windows/PreviewWindow.h"
#include "ui/sheets/ReviewResultPage.h"

using dorvo::app::FrameItem;
using dorvo::reports::YGraph;
using dorvo::test::DesktopHarness;
namespace fs = std::filesystem;

namespace {

// Every preview, graph window and printer hook in these tests is reached through the controller's
// report commands.
dorvo::app::ReportCommands& Reports(DesktopHarness& h) {
    return h.Controller().Reports();
}

// Print jobs go to a PDF file on `paper`, as to a printer loaded with that paper.
void PrintInto(DesktopHarness& h, const fs::path& file, QPageSize::PageSizeId paper) {
    // Each call replaces the printer opener, so a test points each print job at its own file
    // before triggering it.
    Reports(h).SetPrinterOpener([file, paper](const dorvo::app::PrinterSettings&) {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(file.string()));
        printer->setPageSize(QPageSize(paper));
        return printer;
    });
}

// An unreadable or missing file yields an empty array, which PdfPages then counts as zero pages.
QByteArray ReadAll(const fs::path& file) {
    QFile f(QString::fromStdString(file.string()));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The pages of a PDF file: its page objects.
int PdfPages(const fs::path& file) {
    // The character after "/Page" must not be "s", so the "/Type /Pages" tree node is not counted;
    // a one-page file holding one /Page and one /Pages counts 1.
    static const QRegularExpression kPage(QStringLiteral("/Type\\s*/Page[^s]"));
    return static_cast<int>(QString::fromLatin1(ReadAll(file)).count(kPage));
}

// A page matches only if one of its text items equals the text exactly; other item kinds are
// skipped and a null page never matches.
bool HasText(const dorvo::reports::Page* page, const std::string& text) {
    if (!page)
        return false;
    for (const auto& item : page->items) {
        if (const auto* t = std::get_if<dorvo::reports::TextItem>(&item); t && t->text == text)
            return true;
    }
    return false;
}

}  // namespace

// init and cleanup give every slot a freshly started harness and destroy it afterwards, so windows
// and settings from one slot do not carry into the next.
class ReportWindowsTest : public QObject {
    Q_OBJECT
  private slots:
    void init() {
        harness_ = std::make_unique<DesktopHarness>();
        QVERIFY(harness_->Start());
        QVERIFY(harness_->Sheets());
    }
    void cleanup() { harness_.reset(); }

    void thePreviewSwitchesReportsZoomsAndSavesAsPdf() {
        auto& h = *harness_;
        h.Trigger(FrameItem::PreviewReview);
        dorvo::ui::PreviewWindow* preview = Reports(h).PreviewShown();
        QVERIFY(preview);
        QCOMPARE(preview->windowTitle(), QStringLiteral("プレビュー"));
        QCOMPARE(preview->Code(), 13);
        QVERIFY(HasText(preview->Canvas()->Page(), "経営事項審査結果通知書"));
        // Only the built reports are offered; the slips are for simulations only.
        for (const auto& [key, offered] : {std::pair{"KESIN", true},
                                           {"GEKI", true},
                                           {"BSPL", true},
                                           {"CFLOW", true},
                                           {"ZEIMU", true},
                                           {"SIWAKE", false}})
            QVERIFY2(preview->Action(QString::fromLatin1(key))->isEnabled() == offered, key);
        // One page: no paging. Two pages (the notice twice): 次頁 and 前頁 walk them.
        QVERIFY(!preview->Action(QStringLiteral("NEXT"))->isEnabled());
        // A copy of the shown document with its first page added again is shown under the same
        // code, which gives the preview two pages to walk.
        dorvo::reports::Document twice = preview->Shown();
        twice.pages.push_back(twice.pages.front());
        preview->ShowDocument(13, twice);
        const auto* label = preview->findChild<QLabel*>(QStringLiteral("pageNumber"));
        // Page numbers are one-based and read as current / total.
        QCOMPARE(label->text().trimmed(), QStringLiteral("1 / 2"));
        preview->Action(QStringLiteral("NEXT"))->trigger();
        QCOMPARE(preview->PageIndex(), 1);
        QCOMPARE(label->text().trimmed(), QStringLiteral("2 / 2"));
        // The canvas is compared by address, so it must point into the document the preview holds,
        // not into a copy of it.
        QCOMPARE(preview->Canvas()->Page(), &preview->Shown().pages[1]);
        QVERIFY(!preview->Action(QStringLiteral("NEXT"))->isEnabled());
        preview->Action(QStringLiteral("PREV"))->trigger();
        QCOMPARE(preview->PageIndex(), 0);

        preview->Action(QStringLiteral("ZEIMU"))->trigger();
        QCOMPARE(preview->Code(), 7);
        QVERIFY(HasText(preview->Canvas()->Page(), "[法人課税の概算実効税額表]"));
        preview->Action(QStringLiteral("GEKI"))->trigger();
        QCOMPARE(preview->Code(), 17);
        // Switching to another report rebuilds the document, so it has a single page again.
        QCOMPARE(preview->Shown().pages.size(), std::size_t(1));
        QVERIFY(HasText(preview->Canvas()->Page(), "激変緩和措置による総合評点一覧表"));

        // 100 %: the 363 × 257 mm page at 96 dots per inch is 363 / 25.4 × 96 = 1371.97 by
        // 257 / 25.4 × 96 = 971.34 pixels; 50 % is 685.98 by 485.67.
        QCOMPARE(preview->logicalDpiX(), 96);
        struct Zoom {
            const char* key;
            QSize page;
        };
        // The expected sizes are the rounded values: 685.98 by 485.67 gives 686 by 486, and
        // 1371.97 by 971.34 gives 1372 by 971; 100 % comes last so the scroll check below sees it.
        for (const Zoom& z : {Zoom{"G50", {686, 486}}, Zoom{"G100", {1372, 971}}}) {
            preview->Action(QString::fromLatin1(z.key))->trigger();
            QCOMPARE(preview->Canvas()->size(), z.page);
        }
        // At 100 % the page is wider than the window: it scrolls.
        QApplication::processEvents();
        QVERIFY(preview->PageArea()->horizontalScrollBar()->maximum() > 0);

        dorvo::test::TempFolder out;
        dorvo::app::FileQuestion asked;
        // The file chooser is replaced so that it records the question and returns a name with no
        // extension; the file is then read back as 一覧.pdf.
        h.Desktop().Services().chooseFile = [&](const dorvo::app::FileQuestion& q) {
            asked = q;
            return out.Path() / "一覧";
        };
        preview->Action(QStringLiteral("PDF"))->trigger();
        // The proposed file is named after the report shown last, GEKI, in the documents folder.
        QCOMPARE(asked.start, dorvo::app::DocumentsFolder() / "激変緩和措置.pdf");
        QVERIFY(asked.save);
        QVERIFY(ReadAll(out.Path() / "一覧.pdf").startsWith("%PDF"));
        QCOMPARE(PdfPages(out.Path() / "一覧.pdf"), 1);

        preview->Action(QStringLiteral("CLOSE"))->trigger();
        // QTRY_VERIFY keeps processing events until the preview is gone; once it has closed, its
        // window state is found in the settings.
        QTRY_VERIFY(!Reports(h).PreviewShown());
        QVERIFY(h.Desktop().Settings().Find("DapForm", "WindowState").has_value());
    }

    void printJobsNeedAPrinterWithA3A4OrB4Paper() {
        auto& h = *harness_;
        dorvo::test::TempFolder out;
        // The machine's own printers first: with none installed the command says so.
        if (QPrinterInfo::availablePrinters().isEmpty()) {
            h.Trigger(FrameItem::PrintReview);
            QCOMPARE(h.Frame().Status()->Text(1), QStringLiteral("ﾌﾟﾘﾝﾀｰが設定できません。"));
        }
        struct Case {
            const char* name;
            QPageSize::PageSizeId paper;  // Custom: no printer installed
            FrameItem command;
            // A Custom paper entry below also means no PDF is expected, since no printer is
            // opened.
            int pages;  // 0: nothing printed
            const char* status;
            const char* message;
        };
        // 全表印刷 prints 分析決算書, キャッシュ・フロー, 税額表 and 経審結果: four pages.
        const Case cases[] = {
            {"no printer", QPageSize::Custom, FrameItem::PrintAll, 0, "ﾌﾟﾘﾝﾀｰが設定できません。", nullptr},
            {"no printer to set up", QPageSize::Custom, FrameItem::PrinterSetup, 0,
             "ﾌﾟﾘﾝﾀｰが設定できません。", nullptr},
            {"screen", QPageSize::A4, FrameItem::PrintScreen, 1, "印刷の終了", nullptr},
            {"A4", QPageSize::A4, FrameItem::PrintAll, 4, "印刷の終了", nullptr},
            {"A3", QPageSize::A3, FrameItem::PrintMitigation, 1, "印刷の終了", nullptr},
            {"JIS B4", QPageSize::JisB4, FrameItem::PrintReview, 1, "印刷の終了", nullptr},
            {"Letter", QPageSize::Letter, FrameItem::PrintReview, 0, nullptr,
             "用紙のｻｲｽﾞが違います。(A3,A4,B4を設定して下さい。)"},
            {"ISO B4", QPageSize::B4, FrameItem::PrintReview, 0, nullptr,
             "用紙のｻｲｽﾞが違います。(A3,A4,B4を設定して下さい。)"},
        };
        for (const Case& c : cases) {
            const fs::path file = out.Path() / (std::string(c.name) + ".pdf");
            // With an empty printer list, ChoosePrinter gives the command no printer to print on.
            if (c.paper == QPageSize::Custom) {
                Reports(h).SetPrinterOpener([](const dorvo::app::PrinterSettings& s) {
                    return dorvo::app::ChoosePrinter(s, {}, QString());
                });
            } else {
                PrintInto(h, file, c.paper);
            }
            // The prompter and status line are cleared before each command, so the checks see only
            // that command's output.
            h.prompter.shown.clear();
            h.Frame().Status()->ShowMessage(QString());
            h.Trigger(c.command);
            // When no job ran the file does not exist, and PdfPages reports 0.
            QCOMPARE(PdfPages(file), c.pages);
            // Only the cases that reach printing check the status line; the paper-size cases check
            // the message box instead.
            if (c.status)
                QCOMPARE(h.Frame().Status()->Text(1), QString::fromUtf8(c.status));
            QCOMPARE(h.prompter.shown.size(), std::size_t(c.message ? 1 : 0));
            if (c.message) {
                QCOMPARE(h.prompter.shown.back().text, std::string(c.message));
                QCOMPARE(h.prompter.shown.back().title, std::string("ﾌﾟﾘﾝﾀｰ用紙のﾁｪｯｸ"));
            }
        }
        // The preview's PRN prints the report shown.
        PrintInto(h, out.Path() / "preview.pdf", QPageSize::A4);
        // PRN prints the report that the mitigation preview shows: one page.
        h.Trigger(FrameItem::PreviewMitigation);
        Reports(h).PreviewShown()->Action(QStringLiteral("PRN"))->trigger();
        QCOMPARE(PdfPages(out.Path() / "preview.pdf"), 1);
    }

    void badPeriodDatesShowTheMessageAndNoPage() {
        auto& h = *harness_;
        // An end-of-period month of 0 makes the period dates invalid for every preview and print
        // command tried below.
        h.Desktop().Session().Current().record.company.期末月 = 0;
        dorvo::test::TempFolder out;
        PrintInto(h, out.Path() / "all.pdf", QPageSize::A4);
        for (FrameItem command :
             {FrameItem::PreviewReview, FrameItem::PrintAll, FrameItem::PrintMitigation}) {
            h.prompter.shown.clear();
            h.Trigger(command);
            QCOMPARE(h.prompter.shown.size(), std::size_t(1));
            QCOMPARE(h.prompter.shown.back().text, std::string("事業年度の期首またわ期末データが異常です。"));
            QCOMPARE(h.prompter.shown.back().title, std::string("DORVO 印刷エラー"));
        }
        // Both print commands were pointed at all.pdf, yet no file was written.
        QVERIFY(!fs::exists(out.Path() / "all.pdf"));
        // The preview command still opens the window, but with no page, and printing and saving it
        // are disabled.
        dorvo::ui::PreviewWindow* preview = Reports(h).PreviewShown();
        QVERIFY(preview);
        QVERIFY(!preview->Canvas()->Page());
        QVERIFY(!preview->Action(QStringLiteral("PRN"))->isEnabled());
        QVERIFY(!preview->Action(QStringLiteral("PDF"))->isEnabled());
    }

    void theResultTabsButtonsOpenWhatTheirCaptionsName() {
        auto& h = *harness_;
        h.Controller().ShowTab(dorvo::ui::DataEntryWindow::Review);
        dorvo::ui::ReviewResultPage* page = h.Sheets()->ReviewPage();
        struct Case {
            const char* button;
            const char* caption;
            YGraph graph;
            const char* title;
        };
        const Case cases[] = {
            {"graph4", "4要素", YGraph::Groups, "経営状況分析(Y点4要素)"},
            {"graph12", "12指標", YGraph::Indicators, "経営状況分析(Y点12指標)"},
            {"graph12Contribution", "12指標(寄与度)", YGraph::Contributions,
             "経営状況分析(Y点12指標の寄与度)"},
        };
        for (const Case& c : cases) {
            // The buttons are found by object name, and each one's caption is checked before it is
            // clicked.
            auto* button = page->findChild<QPushButton*>(QString::fromLatin1(c.button));
            QVERIFY2(button, c.button);
            QCOMPARE(button->text(), QString::fromUtf8(c.caption));
            QTest::mouseClick(button, Qt::LeftButton);
            // After each click the graph window shown must draw the graph the button names, with
            // its title text on the page.
            dorvo::ui::GraphWindow* graph = Reports(h).GraphShown();
            QVERIFY(graph);
            QCOMPARE(graph->windowTitle(), QStringLiteral("経営戦略グラフ表示"));
            QVERIFY2(graph->Graph() == c.graph, c.button);
            QVERIFY2(HasText(graph->Canvas()->Page(), c.title), c.button);
        }
        // The chart is copied as a picture, after the message.
        h.prompter.shown.clear();
        // BMP shows its message first, then the clipboard must hold a non-empty image.
        Reports(h).GraphShown()->Action(QStringLiteral("BMP"))->trigger();
        QCOMPARE(h.prompter.shown.back().text, std::string("ビットマップをクリップボード上にロードします。"));
        QVERIFY(!QApplication::clipboard()->image().isNull());
        // PRN prints the chart on one page.
        dorvo::test::TempFolder out;
        PrintInto(h, out.Path() / "chart.pdf", QPageSize::A4);
        Reports(h).GraphShown()->Action(QStringLiteral("PRN"))->trigger();
        QCOMPARE(PdfPages(out.Path() / "chart.pdf"), 1);
        // RTN closes the graph window; QTRY_VERIFY waits until it is no longer shown.
        Reports(h).GraphShown()->Action(QStringLiteral("RTN"))->trigger();
        QTRY_VERIFY(!Reports(h).GraphShown());

        auto* mitigation = page->findChild<QPushButton*>(QStringLiteral("mitigationPreview"));
        QVERIFY(mitigation);
        QTest::mouseClick(mitigation, Qt::LeftButton);
        QVERIFY(Reports(h).PreviewShown());
        // The mitigation button opens the preview on the same report code that GEKI showed
        // earlier.
        QCOMPARE(Reports(h).PreviewShown()->Code(), 17);
    }

    // The delivered tables include provisional ones: the preview of the notice carries the red
    // line of the result tab in the same words, and the proposal page's 印刷 prints its page, the
    // shares with their decimals, with that line too.
    void theProposalPrintsAndThePrintedScoresSayWhatTheResultTabSays() {
        auto& h = *harness_;
        h.Open("48期 実データ");  // 土木一式: 305.9 + 84.4 + 158.2 + 202.2 + 126.45 = 877.15
        h.Controller().ShowTab(dorvo::ui::DataEntryWindow::Review);
        dorvo::ui::ReviewResultPage* page = h.Sheets()->ReviewPage();
        // The result tab's red line must contain 暫定, and the preview page must carry the very same
        // text as one text item.
        const std::string line = page->ProvisionalNotice()->text().toStdString();
        QVERIFY(line.find("暫定") != std::string::npos);
        h.Trigger(FrameItem::PreviewReview);
        QVERIFY(HasText(Reports(h).PreviewShown()->Canvas()->Page(), line));

        dorvo::test::TempFolder out;
        PrintInto(h, out.Path() / "proposal.pdf", QPageSize::A4);
        // The proposal page's print button is found by its object name.
        auto* print = page->findChild<QPushButton*>(QStringLiteral("ComDExlsPrint"));
        QVERIFY(print);
        QCOMPARE(print->text(), QStringLiteral("印刷"));
        h.prompter.shown.clear();
        QTest::mouseClick(print, Qt::LeftButton);
        // This print raises no message box, prints a single page and ends with the usual status
        // text.
        QVERIFY(h.prompter.shown.empty());
        QCOMPARE(PdfPages(out.Path() / "proposal.pdf"), 1);
        QCOMPARE(h.Frame().Status()->Text(1), QStringLiteral("印刷の終了"));
        // pdftotext writes the PDF's text to standard output ("-"), which is searched for the
        // heading, the total 877.15 and the provisional-table line.
        const auto text = dorvo::test::RunProcess("/usr/bin/pdftotext", {(out.Path() / "proposal.pdf").string(), "-"});
        QCOMPARE(text.exitCode, 0);
        for (const char* words : {"経審のご提案", "877.15", "暫定の評点テーブル"})
            QVERIFY2(text.out.find(words) != std::string::npos, words);
    }

  private:
    // Created anew in init and released in cleanup for each slot.
    std::unique_ptr<DesktopHarness> harness_;
};

QTEST_MAIN(ReportWindowsTest)
#include "ReportWindowsTest.moc"
