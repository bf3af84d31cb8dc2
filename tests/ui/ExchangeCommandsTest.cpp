// The exchange commands of the frame on the sample company's 48期: a section exported through the
// menu and read back, a changed file imported with the sheets showing it as unsaved, the
// file-name question, a refused file, and the proposal saved as a workbook.
#include <QAction>
#include <QPushButton>
#include <QtTest>
#include <fstream>

#include "DesktopHarness.h"
#include "support/TempFolder.h"
#include "app/frame/FrameMenus.h"
#include "base/Cp932.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/sheets/ReviewResultPage.h"

using dorvo::app::FrameItem;
using dorvo::test::DesktopHarness;

namespace {

// Handles pending events right after the command, so dialogs and sheet updates it posts are done
// before the test checks anything.
void Trigger(DesktopHarness& h, FrameItem item) {
    h.Trigger(item);
    QApplication::processEvents();
}

}  // namespace

// Each private slot runs as its own test case and builds its own harness, opening the same 48期
// data, so no state carries over between cases.
class ExchangeCommandsTest : public QObject {
    Q_OBJECT
  private slots:
    void anExportedSectionReadsBackAndAChangedFileShowsAsUnsaved() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        const auto exported = h.Home() / "損益計算書.csv";
        std::vector<dorvo::app::FileQuestion> asked;
        std::deque<std::filesystem::path> answers = {exported};
        // Every file question is recorded and answered with the next queued path. Once the queue
        // is empty it answers with an empty path, which the command sees as a cancel.
        h.Desktop().Services().chooseFile = [&](const dorvo::app::FileQuestion& q) {
            asked.push_back(q);
            if (answers.empty()) return std::filesystem::path();
            auto a = answers.front();
            answers.pop_front();
            return a;
        };
        Trigger(h, FrameItem::ExportIncome);
        QCOMPARE(asked.at(0).title, QStringLiteral("損益計算書のエクスポート"));
        QVERIFY(asked.at(0).save);
        const std::string bytes = dorvo::test::FileBytes(exported);
        // rfind with position 0 only matches at the start, so this checks that the file begins
        // with the CP932-encoded header and first row, CRLF included.
        QVERIFY(bytes.rfind(dorvo::EncodeCp932("勘定科目,基準決算の前期,基準決算\r\n完成工事高,952000,1004000\r\n"), 0) == 0);

        // The same file read back changes nothing; one with another amount shows it, unsaved.
        answers = {exported};
        Trigger(h, FrameItem::ImportIncome);
        QCOMPARE(asked.back().title, QStringLiteral("CSVﾃﾞｰﾀのｲﾝﾎﾟｰﾄ[損益計算書]"));
        // After the import the sheets are on the Company tab.
        QCOMPARE(h.Sheets()->CurrentTab(), static_cast<int>(dorvo::ui::DataEntryWindow::Company));
        const auto changed = h.Home() / "損益_変更.csv";
        std::string edited = bytes;
        const std::string from = dorvo::EncodeCp932("完成工事高,952000,1004000"), to = dorvo::EncodeCp932("完成工事高,952000,1005000");
        // The edit is made on the raw exported bytes, so encoding, line endings and every other
        // row stay exactly as exported. The find cannot miss, because the prefix check above
        // proved the row is present.
        edited.replace(edited.find(from), from.size(), to);
        std::ofstream(changed, std::ios::binary) << edited;
        answers = {changed};
        Trigger(h, FrameItem::ImportIncome);
        QCOMPARE(h.Desktop().Services().session.Current().record.income[0].完成工事高, 1005000.0);
        // The total is recalculated from the imported amount: 1005000 plus 12000 gives 1017000.
        QCOMPARE(h.Desktop().Services().session.Current().record.income[0].売上高計, 1017000.0);  // with 兼業 12,000
        QVERIFY(h.Sheets()->HasChanges());
    }

    void aWrongNameIsQuestionedAndARefusedFileKeepsTheDialog() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        const auto wrongName = h.Home() / "data.csv";
        // A balance-sheet header and row under a generic name. The name should raise the file-name
        // question, and the content should get the file refused for the income import.
        std::ofstream(wrongName, std::ios::binary) << dorvo::EncodeCp932("勘定科目,前期,基準決算,勘定科目,前期,基準決算\r\n現金預金,1,2,支払手形,3,4\r\n");
        int asked = 0;
        h.Desktop().Services().chooseFile = [&](const dorvo::app::FileQuestion&) {
            // The first call returns the wrong file and the second an empty path.
            return ++asked == 1 ? wrongName : std::filesystem::path();  // then cancelled
        };
        // Saved so the test can show the refused import left the record untouched.
        const double before = h.Desktop().Services().session.Current().record.income[0].完成工事高;
        Trigger(h, FrameItem::ImportIncome);
        QCOMPARE(asked, 2);  // the dialog came back after the refusal
        QStringList texts;
        for (const auto& n : h.prompter.shown) texts << QString::fromStdString(n.text);
        // The question names the file and where it would go; the refusal says what the file is.
        QVERIFY(texts.contains(QStringLiteral("ﾌｧｲﾙ名の間違いがありませんか??\n\nファイル：data.csv\n"
                                              "読込先：山河建設 [第48期]  実データ  損益計算書")));
        QVERIFY(texts.contains(QStringLiteral("このファイルは「貸借対照表」のファイルのようです。\r\n"
                                              "「損益計算書」のファイルを指定して下さい。")));
        QVERIFY(texts.contains(QStringLiteral("入力ﾃﾞｰﾀの読み込みが失敗しました。")));
        QCOMPARE(h.Desktop().Services().session.Current().record.income[0].完成工事高, before);
        QVERIFY(!h.Sheets()->HasChanges());
    }

    void theProposalIsSavedAsAWorkbook() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        const auto book = h.Home() / "経審楓式分析.xlsx";
        h.Desktop().Services().chooseFile = [&](const dorvo::app::FileQuestion&) { return book; };
        // The button is found by its object name on the review page. The file is checked right
        // after click, so the workbook must be written before click returns.
        auto* button = h.Sheets()->ReviewPage()->findChild<QPushButton*>(QStringLiteral("ComDExls"));
        QVERIFY(button);
        button->click();
        // An xlsx workbook is a zip archive, so its first two bytes are "PK".
        QCOMPARE(dorvo::test::FileBytes(book).substr(0, 2), std::string("PK"));
        QVERIFY(!h.prompter.shown.empty());
        QVERIFY(QString::fromStdString(h.prompter.shown.back().text).contains(QStringLiteral("を作成しました。")));
    }
};

// Creates the application and runs each private slot in turn. The included moc file supplies the
// metadata that Q_OBJECT needs.
QTEST_MAIN(ExchangeCommandsTest)
#include "ExchangeCommandsTest.moc"
