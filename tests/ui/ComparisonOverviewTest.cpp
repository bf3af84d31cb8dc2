// The comparison of a period's datasets and the overview of every data file, driven as the user
// drives them on a home holding the sample company.
#include <QAction>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QTableView>
#include <QTimer>
#include <QtTest>
#include <fstream>

#include "DesktopHarness.h"
#include "app/commands/ComparisonCommand.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/OverviewCommand.h"
#include "app/commands/ReviewBatchRun.h"
#include "dataset/Home.h"
#include "exchange/CsvFile.h"
#include "base/Cp932.h"
#include "storage/Database.h"
#include "support/TempFolder.h"
#include "ui/windows/ComparisonWindow.h"
#include "ui/sheets/CompletedWorksSheet.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/windows/OverviewWindow.h"
#include "ui/sheets/ReviewOptionsFrame.h"
#include "ui/sheets/ReviewResultPage.h"
#include "ui/grid/SheetModel.h"

using dorvo::app::FrameItem;
using dorvo::test::DesktopHarness;
namespace fs = std::filesystem;

namespace {

// A shown figure as a number: the best mark, the grouping and the sign of a difference dropped.
double Number(QString text) {
    text.remove(QStringLiteral("◎")).remove(QLatin1Char(',')).replace(QStringLiteral("−"), QStringLiteral("-"));
    return text.trimmed().toDouble();
}

struct TabFigures {
    QMap<QString, double> P;  // by work type
    double X2 = 0, Y = 0, W = 0;
};

// What the 経審結果 tab shows for the dataset on the sheets.
TabFigures ResultTab(DesktopHarness& h) {
    h.Sheets()->SelectTab(dorvo::ui::DataEntryWindow::Review);
    const dorvo::ui::ReviewResultPage* page = h.Sheets()->ReviewPage();
    TabFigures f;
    const dorvo::ui::SheetModel* works = page->WorkTypeGrid();
    for (int r = 1; r < works->rowCount(); ++r) {
        const QString name = works->index(r, 0).data().toString();
        if (!name.isEmpty() && name != QStringLiteral("その他"))
            f.P[name] = Number(works->index(r, 1).data().toString());
    }
    f.X2 = Number(page->X2Grid()->index(3, 3).data().toString());
    const dorvo::ui::SheetModel* y = page->YGrid();
    f.Y = Number(y->index(y->rowCount() - 1, 1).data().toString());
    return f;
}

// Opens the dataset of a column by double-clicking its heading, as the user does.
void OpenColumn(dorvo::ui::ComparisonWindow* w, int column) {
    emit w->GridView()->horizontalHeader()->sectionDoubleClicked(column);
    QCoreApplication::processEvents();
}

// Every dataset of the compared period, opened from the window in turn: its column shows what its
// result tab shows.
void CheckEveryColumnAgainstTheResultTab(DesktopHarness& h) {
    dorvo::ui::ComparisonWindow* w = h.Desktop().Comparison().Window();
    QVERIFY(w);
    const auto columns = w->Shown().columns;
    QCOMPARE(static_cast<int>(columns.size()), 3);  // the real data and the sample's two simulations
    for (const auto& column : columns) {
        const int at = w->ColumnOf(column.simulation);
        OpenColumn(w, at);
        QCOMPARE(h.Desktop().Session().Simulation(), column.simulation);
        const TabFigures tab = ResultTab(h);
        QVERIFY(!tab.P.isEmpty());
        w = h.Desktop().Comparison().Window();
        QVERIFY2(w, "the comparison stays open while its datasets are opened");
        for (auto it = tab.P.begin(); it != tab.P.end(); ++it)
            QCOMPARE(Number(w->CellText(it.key() + QStringLiteral("　Ｐ"), at)), it.value());
        QCOMPARE(Number(w->CellText(QStringLiteral("Ｘ２"), at)), tab.X2);
        QCOMPARE(Number(w->CellText(QStringLiteral("Ｙ"), at)), tab.Y);
    }
}

void ChooseOptions(QWidget* frame, bool threeYears, bool equityAverage, bool staffAverage) {
    for (const auto& [name, on] : {std::pair{"worksAverage", threeYears}, std::pair{"equityBasis", equityAverage},
                                   std::pair{"staffBasis", staffAverage}}) {
        auto* radio = frame->findChild<QRadioButton*>(QString::fromLatin1(name) + (on ? "1" : "0"));
        QVERIFY(radio);
        radio->click();
    }
}

// A copy of the sample company under another name, with its own company name and its own amount of
// 土木一式 in the newest period, so that the files differ in name and score.
void CopySample(const fs::path& folder, const std::string& name, int n) {
    const fs::path to = folder / (name + ".qzd");
    fs::copy_file(folder / "山河建設.qzd", to);
    auto db = dorvo::Database::Open(to, dorvo::OpenMode::ReadWrite);
    db.Exec("UPDATE 企業情報 SET 会社名 = '株式会社 " + name + "' WHERE SeqNo = 3");
    db.Exec("UPDATE 完工高 SET 土木一式 = " + std::to_string(300000 + n * 5000) +
            " WHERE SeqNo = 3 AND ﾀｲﾄﾙ = '実データ'");
}

}  // namespace

class ComparisonOverviewTest : public QObject {
    Q_OBJECT

  private slots:
    // The window opens on the real data as well, shows one column per dataset with each column
    // equal to that dataset's result tab; the options chosen above the grid apply to every column
    // (checked against the result tab with the same options); differences and the best mark follow
    // the figures.
    void comparisonColumnsEqualEachResultTabUnderEveryOption() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        h.Trigger(FrameItem::SimulationComparison);
        CheckEveryColumnAgainstTheResultTab(h);
        dorvo::ui::ComparisonWindow* w = h.Desktop().Comparison().Window();
        const auto column0 = [&w] {
            QStringList texts;
            for (int r = 0; r < w->Grid()->rowCount(); ++r)
                texts << w->Grid()->item(r, 0)->text();
            return texts;
        };
        const QStringList before = column0();

        // The same options on the result tab and above the comparison: every column follows.
        h.Open("48期 実データ");
        h.Sheets()->SelectTab(dorvo::ui::DataEntryWindow::Review);
        ChooseOptions(h.Sheets()->ReviewPage(), true, true, true);
        w = h.Desktop().Comparison().Window();
        ChooseOptions(w->OptionsFrame(), true, true, true);
        QCOMPARE(w->Shown().options.KanAvrg, 1);
        QCOMPARE(w->Shown().options.jikoshn, 1);
        QCOMPARE(w->Shown().options.shokuin, 1);
        QVERIFY2(column0() != before, "the three-year average moves X1");
        CheckEveryColumnAgainstTheResultTab(h);

        // Each difference is the column's figure less the real data's; the best P is marked once.
        w = h.Desktop().Comparison().Window();
        const int sim = w->ColumnOf(w->Shown().columns[1].simulation);
        const QString y = QStringLiteral("Ｙ");
        QCOMPARE(Number(w->CellText(y, sim + 1)), Number(w->CellText(y, sim)) - Number(w->CellText(y, 0)));
        for (const auto& best : w->Shown().best) {
            int marks = 0;
            for (int c = 0; c < w->Grid()->columnCount(); ++c)
                marks += w->CellText(QString::fromStdString(best.workType) + QStringLiteral("　Ｐ"), c)
                             .startsWith(QStringLiteral("◎"));
            QCOMPARE(marks, 1);
        }
    }

    // Unsaved edits of the dataset shown are compared as the sheets hold them, and said so; the
    // comparison follows a save.
    void theDatasetOnTheSheetsIsComparedWithItsUnsavedEdits() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        h.Trigger(FrameItem::ButtonHIKAKU);
        dorvo::ui::ComparisonWindow* w = h.Desktop().Comparison().Window();
        QVERIFY(w);
        const QString doboku = QStringLiteral("土木一式　Ｐ");
        const double before = Number(w->CellText(doboku, 0));

        h.Sheets()->SelectTab(dorvo::ui::DataEntryWindow::Works);
        auto* works = h.Sheets()->WorksView();
        const int base = works->model()->columnCount() - 1;  // the base period is the last column
        QVERIFY(dorvo::test::TypeIntoGrid(works, dorvo::ui::CompletedWorksSheet::RowOf(0), base,
                                          QStringLiteral("900000")));
        QVERIFY(h.Sheets()->HasChanges());
        const double typed = ResultTab(h).P.value(QStringLiteral("土木一式"));
        QVERIFY(typed > before);
        h.Trigger(FrameItem::ButtonHIKAKU);
        QCOMPARE(Number(w->CellText(doboku, 0)), typed);
        QVERIFY(w->Grid()->horizontalHeaderItem(0)->text().contains(QStringLiteral("未保存")));
        // The simulations' columns are their files': their difference moved by the edit.
        QCOMPARE(Number(w->CellText(doboku, 2)), Number(w->CellText(doboku, 1)) - typed);

        h.Controller().Save();
        QVERIFY(!h.Sheets()->HasChanges());
        QVERIFY(!w->Grid()->horizontalHeaderItem(0)->text().contains(QStringLiteral("未保存")));
        QCOMPARE(Number(w->CellText(doboku, 0)), typed);
    }

    // The overview of a 200-file home, one of them damaged: every file listed (the damaged one with
    // its reason), the event loop turning while the batch runs, sorting and filtering, a cancelled
    // run keeping what it reviewed, and the CSV of the rows shown.
    void overviewListsEveryFileStaysResponsiveSortsFiltersAndCancels() {
        DesktopHarness h;
        const fs::path folder = dorvo::UserDbFolder(h.Home());
        for (int n = 1; n < 199; ++n)
            CopySample(folder, "会社" + QString::number(n).rightJustified(3, QLatin1Char('0')).toStdString(), n);
        {
            std::ofstream damaged(folder / "壊れた会社.qzd", std::ios::binary);
            damaged << std::string(4096, 'x');
        }
        fs::permissions(folder / "壊れた会社.qzd", fs::perms::owner_read | fs::perms::owner_write);
        QVERIFY(h.Start());

        // The event loop's turns are timed while the batch runs.
        QElapsedTimer clock;
        qint64 last = 0, longest = 0;
        int turns = 0;
        QTimer ticker;
        ticker.setInterval(5);
        qint64 longestAt = 0;
        connect(&ticker, &QTimer::timeout, [&] {
            const qint64 now = clock.elapsed();
            if (now - last > longest)
                longestAt = now;
            longest = std::max(longest, now - last);
            last = now;
            ++turns;
        });
        h.Trigger(FrameItem::Overview);
        dorvo::app::ReviewBatchRun* run = h.Desktop().Overview().Run();
        QVERIFY(run);
        QSignalSpy finished(run, &dorvo::app::ReviewBatchRun::Finished);
        clock.start();
        ticker.start();
        QVERIFY(finished.wait(120000));
        ticker.stop();
        const qint64 took = clock.elapsed();
        qInfo("overview of 200 files: %lld ms, %d turns of the event loop, longest gap %lld ms ending at %lld ms",
              took, turns, longest, longestAt);
        QVERIFY(turns >= took / 50);
        QVERIFY2(longest < 250, qPrintable(QString::number(longest)));
        QCOMPARE(finished.front().front().toBool(), false);

        dorvo::ui::OverviewWindow* w = h.Desktop().Overview().Window();
        QCOMPARE(static_cast<int>(w->Rows().size()), 200);
        QCOMPARE(w->Shown()->rowCount(), 200);
        int damaged = 0;
        for (const auto& row : w->Rows()) {
            if (!row.line.review) {
                ++damaged;
                QCOMPARE(row.line.file, std::string("壊れた会社"));
                QVERIFY(!row.line.error.empty());
            }
        }
        QCOMPARE(damaged, 1);
        QVERIFY(w->Status()->text().contains(QStringLiteral("読めないファイル 1")));

        // Sorted by the best P, highest first: the figures shown descend.
        const int bestP = dorvo::ui::OverviewWindow::BestP;
        w->GridView()->sortByColumn(bestP, Qt::DescendingOrder);
        double previous = 1e9;
        for (int r = 0; r < w->Shown()->rowCount(); ++r) {
            const QVariant v = w->Shown()->index(r, bestP).data(Qt::UserRole + 1);
            if (!v.isValid())
                continue;
            QVERIFY(v.toDouble() <= previous);
            previous = v.toDouble();
        }
        QVERIFY(previous < 1e9);
        // Filtered on a company name and on a file name.
        w->Filter()->setText(QStringLiteral("会社01"));
        QCOMPARE(w->Shown()->rowCount(), 10);  // 会社010 to 会社019
        w->Filter()->setText(QStringLiteral("山河"));
        QCOMPARE(w->Shown()->rowCount(), 1);
        // CSV of the rows shown, in CP932, as the batch review's summary writes it.
        const fs::path csv = h.Home() / "一覧.csv";
        h.Desktop().Services().chooseFile = [&](const dorvo::app::FileQuestion&) { return csv; };
        w->CommandButton(dorvo::ui::OverviewWindow::Csv)->click();
        std::ifstream in(csv, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        const auto parsed = dorvo::ParseCsv(bytes);
        QVERIFY(parsed);
        const auto lines = std::count_if(parsed->rows.begin(), parsed->rows.end(),
                                         [](const auto& row) { return !row.empty() && !row[0].empty(); });
        QCOMPARE(static_cast<int>(lines), 2);  // the heading and the one row shown
        QCOMPARE(parsed->rows[1][0], std::string("山河建設"));
        QCOMPARE(parsed->rows[1][1], std::string("株式会社 山河建設"));

        // Double-clicking a row opens that file's last period.
        w->Filter()->setText(QStringLiteral("会社077"));
        emit w->GridView()->doubleClicked(w->Shown()->index(0, 0));
        QCOMPARE(h.Desktop().Session().Current().selection.DB, std::string("会社077"));
        QVERIFY(!h.Desktop().Session().Current().selection.IsSimulation());

        // A run cancelled after it started keeps the files it reviewed.
        w->CommandButton(dorvo::ui::OverviewWindow::Close)->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!h.Desktop().Overview().Window());
        h.Trigger(FrameItem::Overview);
        run = h.Desktop().Overview().Run();
        QSignalSpy again(run, &dorvo::app::ReviewBatchRun::Finished);
        QVERIFY(run->Running());
        h.Desktop().Overview().Window()->CommandButton(dorvo::ui::OverviewWindow::Cancel)->click();
        QVERIFY(again.wait(10000));
        QCOMPARE(again.front().front().toBool(), true);
        w = h.Desktop().Overview().Window();
        QVERIFY(w->Rows().size() < 200);
        QVERIFY(w->Status()->text().startsWith(QStringLiteral("中止しました")));
    }
};

QTEST_MAIN(ComparisonOverviewTest)
#include "ComparisonOverviewTest.moc"
