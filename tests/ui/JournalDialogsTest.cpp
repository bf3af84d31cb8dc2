// The dialogs of the journal window and the window's own rules on a small simulation held in
// memory: the completed-works distribution, the of-which part, the profit appropriation's OK, the
// account samples with their maintenance, and the typing and sample rules of the slip grid.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <algorithm>

#include "app/commands/JournalCommand.h"
#include "base/MemorySettings.h"
#include "journal/Appropriation.h"
#include "journal/WorkingBalances.h"
#include "support/FakePrompter.h"
#include "support/TempFolder.h"
#include "ui/journal/AppropriationDialog.h"
#include "ui/journal/CompletedWorksDialog.h"
#include "ui/journal/JournalWindow.h"
#include "ui/grid/NumericBox.h"
#include "ui/journal/OfWhichDialog.h"
#include "ui/journal/SampleDialog.h"
#include "ui/journal/SampleLibrary.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"
#include "ui/journal/SlipGrid.h"

using dorvo::AccountSample;
using dorvo::Slip;
using dorvo::SlipLine;
using dorvo::test::FakePrompter;
using dorvo::ui::CompletedWorksDialog;
using dorvo::ui::JournalWindow;
using dorvo::ui::SampleDialog;
using dorvo::ui::SlipGrid;
using CW = CompletedWorksDialog;

namespace {

// Each index selects both a block of WorkTypeRow::blocks and an entry of the dialog's Changes(),
// and CW::RowOf turns it into the dialog's grid row.
constexpr int kDoboku = 0;    // 土木一式 (010)
constexpr int kPc = 1;        // プレストレストコンクリート (011), part of 土木一式
constexpr int kKenchiku = 2;  // 建築一式 (020)

// Builds the completed-works row for the tests: the three completed amounts are set, and only the
// 土木一式 block is marked applied. This is why the 建築一式 manual cell is locked in the mismatch test.
// The PC amount is stored as given and not subtracted from doboku; 6,000 with PC 1,200 still
// counts 6,000 in the total.
dorvo::WorkTypeRow Works(double doboku, double pc, double kenchiku) {
    dorvo::WorkTypeRow w;
    w.blocks[kDoboku].completed = doboku;
    w.blocks[kPc].completed = pc;
    w.blocks[kKenchiku].completed = kenchiku;
    w.blocks[kDoboku].applied = 1;
    return w;
}

// Keeps only the message texts, in the order they were recorded, so whole lists can be compared
// with QCOMPARE. Titles are checked separately.
std::vector<std::string> Texts(const std::vector<dorvo::Notice>& notices) {
    std::vector<std::string> out;
    for (const auto& n : notices)
        out.push_back(n.text);
    return out;
}

// A simulation held in memory: 短期借入金 70, 有形固定資産 1,000 of which 土地 300.
dorvo::LoadedDataset SmallSimulation() {
    dorvo::LoadedDataset d;
    // Two statements of each kind are needed because SlipStatements reads income[0] and income[1].
    // Only balance[0] is filled in.
    d.record.income.resize(2);
    d.record.balance.resize(2);
    d.record.balance[0].短期借入金 = 70;
    d.record.balance[0].有形固定資産 = 1000;
    d.record.balance[0].土地 = 300;
    d.record.works.push_back(Works(6000, 0, 4000));
    return d;
}

// Runs a JournalWindow over SmallSimulation with the fake prompter. The approval callback is empty
// unless a test passes one. The save callback increments saves and returns true.
struct WindowFixture {
    explicit WindowFixture(std::function<dorvo::ApprovalResult(std::size_t, const Slip&)> approve = {})
        : dataset(SmallSimulation()),
          window({dataset, prompter, false, dorvo::ui::SampleLibrary(reference / "ref.qzd"),
                  QStringLiteral("kqz"), std::move(approve), [this] { return ++saves > 0; }}) {}
    // Writes into the window's grid through the model with EditRole, as a typed edit would, at the
    // grid row of slip line `line`. If setData fails, QVERIFY records the failure and returns only
    // from Enter. processEvents lets queued reactions run before the caller checks the window.
    void Enter(int line, int column, const QVariant& value) {
        dorvo::ui::SheetModel* m = window.Grid()->Model();
        QVERIFY(m->setData(m->index(SlipGrid::RowOf(line), column), value, Qt::EditRole));
        QApplication::processEvents();
    }
    // Temporary folder for the sample catalogue path given to the window. Only
    // theSlipsAccountsAreRegisteredAsAUserSample copies the reference catalogue into it, and it
    // does so after the window is built.
    dorvo::test::TempFolder reference;
    FakePrompter prompter;
    dorvo::LoadedDataset dataset;
    // Counts calls of the save callback passed to the window.
    int saves = 0;
    // Declared last because members are built in declaration order, not initializer order. The
    // window's initializer reads reference, prompter, dataset and, through the lambda, saves, so
    // all of them must already exist.
    JournalWindow window;
};

// Runs `act` on the modal dialog of type T as soon as it is shown (looked for every 10 ms).
template <typename T, typename Act>
void OnModal(Act act, int tries = 200) {
    // Must be armed before the call that opens the dialog, because exec() blocks. The timer then
    // fires inside the dialog's own event loop. act is copied into each rescheduled lambda, so it
    // outlives this call. With 200 retries at 10 ms the wait is about 2 seconds; after that act is
    // never run.
    QTimer::singleShot(10, [act, tries] {
        if (auto* d = qobject_cast<T*>(QApplication::activeModalWidget()))
            act(d);
        else if (tries > 0)
            OnModal<T>(act, tries - 1);
    });
}

}  // namespace

// Each private slot is one test case run by QTEST_MAIN. Every case builds its own prompter, dialog
// or window.
class JournalDialogsTest : public QObject {
    Q_OBJECT
  private slots:
    // 土木一式 6,000 (of which PC 1,200) and 建築一式 4,000: T = 10,000; J = 1,000 gives 6,600 and
    // 4,400, changes 600 and 400, and PC TruncThousand(600 × 1,200 ÷ 7,200) = 100, not counted in
    // the total of 1,000. 3,333 and 6,667: 3,666.3 → 3,666 and 7,333.7 → 7,333, changes 333 and 666,
    // total 999; the remainder 1 goes to the larger type, 建築一式: 667, and the split adds up.
    void theAutomaticDistributionIsTakenOnlyWhenItAddsUpToTheSlip() {
        // The third case mirrors the first with a negative slip amount: −1,000 spreads as −600,
        // −400 and −100 for PC.
        const struct {
            double doboku, pc, kenchiku, journal, dobokuChange, pcChange, kenchikuChange, total;
            bool taken;
        } cases[] = {
            {6000, 1200, 4000, 1000, 600, 100, 400, 1000, true},
            {3333, 0, 6667, 1000, 333, 0, 667, 1000, true},
            {6000, 1200, 4000, -1000, -600, -100, -400, -1000, true},
        };
        // A fresh prompter and dialog per case keeps recorded questions from carrying over between
        // cases.
        for (const auto& c : cases) {
            FakePrompter prompter;
            CompletedWorksDialog d(Works(c.doboku, c.pc, c.kenchiku), c.journal, prompter);
            d.show();
            // The automatic column is chosen by default as soon as the dialog is shown.
            QVERIFY(d.AutomaticChoice()->isChecked());
            const dorvo::ui::SheetModel* m = d.Grid();
            QCOMPARE(m->Number(CW::RowOf(kDoboku), CW::AutoChange), c.dobokuChange);
            QCOMPARE(m->Number(CW::RowOf(kPc), CW::AutoChange), c.pcChange);
            QCOMPARE(m->Number(CW::RowOf(kKenchiku), CW::AutoChange), c.kenchikuChange);
            // The result is current plus change, e.g. 4,000 + 400 = 4,400 in the first case.
            QCOMPARE(m->Number(CW::RowOf(kKenchiku), CW::AutoResult), c.kenchiku + c.kenchikuChange);
            // The total change counts only 土木一式 and 建築一式: 600 + 400 = 1,000, with PC's 100 left
            // out.
            QCOMPARE(m->Number(CW::kTotalRow, CW::AutoChange), c.total);
            // The current total likewise leaves PC out: 6,000 + 4,000 = 10,000, since PC is part
            // of 土木一式.
            QCOMPARE(m->Number(CW::kTotalRow, CW::Current), c.doboku + c.kenchiku);
            d.OkButton()->click();
            // A taken distribution leaves Changes set and the dialog Accepted. Otherwise Changes
            // is empty and the dialog Rejected.
            QCOMPARE(d.Changes().has_value(), c.taken);
            QCOMPARE(d.result(), int(c.taken ? QDialog::Accepted : QDialog::Rejected));
            if (c.taken) {
                QCOMPARE((*d.Changes())[kDoboku], c.dobokuChange);
                QCOMPARE((*d.Changes())[kPc], c.pcChange);
                QVERIFY(prompter.asked.empty());
            } else {
                // On a mismatch two questions are asked in order: first that the total differs,
                // then whether to abort.
                QCOMPARE(
                    Texts(prompter.asked),
                    (std::vector<std::string>{"合計金額が仕訳金額と一致していません！？",
                                              "合計金額が仕訳金額と一致していません。中止しますか！？"}));
                QCOMPARE(prompter.asked[0].title, std::string("工種別完工高の設定"));
            }
        }
    }

    // A manual column that does not add up to the slip is never applied: Cancel to the mismatch
    // question returns to the dialog, where it can be mended (only the types applied for).
    void aMismatchCanBeCorrectedByHandInTheTypesAppliedFor() {
        FakePrompter prompter;
        // Answering false to the first mismatch question keeps the dialog open without asking the
        // second one.
        prompter.answer = false;
        dorvo::WorkTypeRow works = Works(3333, 0, 6667);
        CompletedWorksDialog d(works, 1000, prompter);
        d.show();
        dorvo::ui::SheetModel* m = d.Grid();
        // 建築一式 is not applied for in Works, so its manual cell is locked and an edit there is
        // refused.
        QVERIFY(m->IsLocked(CW::RowOf(kKenchiku), CW::ManualChange));  // not applied for
        QVERIFY(!m->setData(m->index(CW::RowOf(kKenchiku), CW::ManualChange), 1000, Qt::EditRole));
        // Text is accepted as input. A manual total of 600 against a slip of 1,000 triggers the
        // mismatch question on OK.
        QVERIFY(m->setData(m->index(CW::RowOf(kDoboku), CW::ManualChange), QStringLiteral("600"), Qt::EditRole));
        d.ManualChoice()->setChecked(true);
        d.OkButton()->click();
        QVERIFY(d.isVisible());
        QCOMPARE(prompter.asked.size(), std::size_t{1});
        QCOMPARE(prompter.asked[0].text, std::string("合計金額が仕訳金額と一致していません！？"));
        QVERIFY(
            m->setData(m->index(CW::RowOf(kDoboku), CW::ManualChange), QStringLiteral("1000"), Qt::EditRole));
        // Manual result 3,333 + 1,000 = 4,333; total 3,333 + 6,667 + 1,000 = 11,000.
        QCOMPARE(m->Number(CW::RowOf(kDoboku), CW::ManualResult), 4333.0);
        QCOMPARE(m->Number(CW::kTotalRow, CW::ManualResult), 11000.0);
        d.OkButton()->click();
        // Now the manual column adds up to 1,000, so OK takes it. The locked 建築一式 gets change 0.
        QVERIFY(d.Changes());
        QCOMPARE((*d.Changes())[kDoboku], 1000.0);
        QCOMPARE((*d.Changes())[kKenchiku], 0.0);
    }

    // Without completed works nothing is spread automatically, and a manual column adding up to 0
    // is no distribution.
    void withoutCompletedWorksTheAutomaticColumnStaysEmpty() {
        FakePrompter prompter;
        // The zero-works notice is given already in the constructor, before show(), and the
        // automatic cells stay empty (invalid QVariant).
        CompletedWorksDialog d(Works(0, 0, 0), 500, prompter);
        QCOMPARE(Texts(prompter.shown), std::vector<std::string>{"完工高がゼロのため自動計算出来ません。"});
        QVERIFY(!d.Grid()->Value(CW::RowOf(kDoboku), CW::AutoChange).isValid());
        d.show();
        d.ManualChoice()->setChecked(true);
        // An empty manual column is refused with its own notice and title, and the dialog stays
        // open.
        d.OkButton()->click();
        QCOMPARE(prompter.shown.back().text, std::string("手入力データが設定されていません。"));
        QCOMPARE(prompter.shown.back().title, std::string("完工高の変更"));
        QVERIFY(d.isVisible());
    }

    // 有形固定資産 on the credit side lowers 土地 (300) by its part: 600, more than the line's 500,
    // is refused and kept to be mended; 400 is refused and the box shows 0 again; 200 is taken,
    // with Enter.
    void theOfWhichPartCannotTakeTheSubItemBelowZero() {
        const dorvo::LoadedDataset d = SmallSimulation();
        const dorvo::SlipStatements st{d.record.income[0], d.record.income[1], d.record.balance[0], 0};
        FakePrompter prompter;
        // Arguments are the parent account, the line amount 500, the sub-item label, the
        // sub-item's current balance, the check run on the entered part, and the prompter.
        dorvo::ui::OfWhichDialog ask(
            QStringLiteral("有形固定資産"), 500, QStringLiteral("（うち土地）"),
            dorvo::AccountBalance(st, "（うち土地）"),
            [&](double part) {
                // The credit-side check against the simulation's balances. It decides whether a
                // part may be taken from 土地.
                return dorvo::CheckOfWhichAmount(st, "有形固定資産", dorvo::Side::Credit, part);
            },
            prompter);
        ask.show();
        QCOMPARE(ask.BalanceLabel()->text(), QStringLiteral("300"));
        ask.AmountBox()->setText(QStringLiteral("600"));
        // 600 exceeds the line's 500, so the range notice is shown. The box keeps 600 and the
        // dialog stays open.
        ask.accept();
        QCOMPARE(Texts(prompter.shown), std::vector<std::string>{"0 以上、金額以下の値を入力して下さい。"});
        QCOMPARE(ask.AmountBox()->Number(), 600.0);
        QVERIFY(ask.isVisible());
        ask.AmountBox()->setText(QStringLiteral("400"));
        // 400 is within 0..500 but exceeds 土地's 300. This gives the balance notice, and the box is
        // reset to "0".
        ask.accept();
        QCOMPARE(Texts(prompter.shown),
                 (std::vector<std::string>{"0 以上、金額以下の値を入力して下さい。",
                                           "指定された科目の残高が不足します。\n再入力して下さい。"}));
        QCOMPARE(ask.AmountBox()->text(), QStringLiteral("0"));
        QVERIFY(ask.isVisible());
        ask.AmountBox()->setText(QStringLiteral("200"));
        // Return in the amount box accepts like OK. 200 leaves 土地 at 100.
        QTest::keyClick(ask.AmountBox(), Qt::Key_Return);
        QCOMPARE(ask.result(), int(QDialog::Accepted));
        QCOMPARE(ask.Amount(), 200.0);
    }

    // OK needs equal totals; then the lines replace the slip's, described for the next period.
    void theAppropriationIsTakenOnlyWithEqualTotals() {
        Slip slip;
        // One line with debit 500 and credit 400, so the totals differ by 100.
        slip.lines = {SlipLine("未処分利益（利益処分）", 500, "株主配当金（利益処分）", 400)};
        FakePrompter prompter;
        dorvo::ui::AppropriationDialog d(
            slip.lines,
            [&](std::vector<SlipLine> lines) {
                // On acceptance the edited lines are handed to AcceptAppropriationLines, which
                // replaces the slip's lines and writes the next-period memo.
                return dorvo::AcceptAppropriationLines(slip, std::move(lines));
            },
            prompter);
        d.show();
        QCOMPARE(d.Grid()->TotalText(SlipGrid::Difference), QStringLiteral("100"));
        // Unequal totals are refused with a notice titled 仕訳の承認, and the dialog stays open for
        // editing.
        d.OkButton()->click();
        QCOMPARE(Texts(prompter.shown), std::vector<std::string>{"貸借が不一致です。"});
        QCOMPARE(prompter.shown[0].title, std::string("仕訳の承認"));
        QVERIFY(d.isVisible());
        dorvo::ui::SheetModel* m = d.Grid()->Model();
        // Raising the credit to 500 brings the difference to 0, so the next OK is accepted.
        QVERIFY(m->setData(m->index(SlipGrid::RowOf(0), SlipGrid::CreditAmount), QStringLiteral("500"),
                           Qt::EditRole));
        QCOMPARE(d.Grid()->TotalText(SlipGrid::Difference), QStringLiteral("0"));
        d.OkButton()->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QCOMPARE(slip.lines.size(), std::size_t{1});
        QCOMPARE(slip.lines[0].creditAmount, 500.0);
        QCOMPARE(slip.lines[0].memo, std::string("利益処分（翌期仕訳の備忘録）"));
    }

    // The samples of the delivered catalogue by category; 採用 hands over the accounts with the old
    // labels renamed.
    void samplesAreListedByCategoryAndAdoptedWithCurrentLabels() {
        // Each test works on its own copy of the delivered catalogue, so library writes stay in
        // the temporary folder.
        dorvo::test::TempFolder home;
        dorvo::test::CopyReference(home / "ref.qzd");
        dorvo::ui::SampleLibrary library(home / "ref.qzd");
        FakePrompter prompter;
        SampleDialog d(library, QStringLiteral("kqz"), prompter);
        // Review is the category chosen at opening. Its first title's accounts appear from grid
        // row 1, with debits in column 0 and credits in column 1.
        QVERIFY(d.Toggle(SampleDialog::Review)->isChecked());
        QCOMPARE(d.Titles()->count(), 2);
        QCOMPARE(d.Titles()->itemText(0), QStringLiteral("短期借入金を長期借入金に借り換える"));
        QCOMPARE(d.Grid()->Value(1, 0).toString(), QStringLiteral("短期借入金"));
        QCOMPARE(d.Grid()->Value(1, 1).toString(), QStringLiteral("長期借入金"));
        // Outside maintenance, Register and Delete are hidden and the account cells are locked.
        QVERIFY(d.Button(SampleDialog::Register)->isHidden());
        QVERIFY(d.Button(SampleDialog::Delete)->isHidden());
        QVERIFY(d.Grid()->IsLocked(1, 0));
        // The category toggles are exclusive: choosing Investment unchecks Review.
        d.Toggle(SampleDialog::Investment)->click();
        QVERIFY(!d.Toggle(SampleDialog::Review)->isChecked());
        QCOMPARE(d.Titles()->count(), 2);
        QCOMPARE(d.Titles()->itemText(1), QStringLiteral("準備金方式による特別償却を利用する"));
        d.ChooseTitle(1);
        QCOMPARE(d.Grid()->Value(1, 1).toString(), QStringLiteral("（特別償却準備金積立額（利益処分））"));
        // Old labels entered here come back renamed on adoption: 雑収入 as その他営業外収益 and 法人税等 as
        // 法人税､住民税及び事業税.
        d.Grid()->SetValue(2, 0, QStringLiteral("雑収入"));
        d.Grid()->SetValue(3, 1, QStringLiteral("法人税等"));
        d.Button(SampleDialog::Adopt)->click();
        QCOMPARE(d.result(), int(QDialog::Accepted));
        QVERIFY(d.Chosen());
        QCOMPARE(d.Chosen()->title, std::string("準備金方式による特別償却を利用する"));
        QCOMPARE(d.Chosen()->debits,
                 (std::vector<std::string>{"未処分利益（利益処分）", "その他営業外収益"}));
        // As the expected lists show, an empty cell between filled rows stays as "" in the
        // credits.
        QCOMPARE(d.Chosen()->credits, (std::vector<std::string>{"（特別償却準備金積立額（利益処分））", "",
                                                                "法人税､住民税及び事業税"}));
        QVERIFY(prompter.shown.empty());
    }

    // The access word (a setting, "kqz" unless set otherwise) opens the maintenance: samples are
    // registered under the pressed category (a title once per category) and deleted.
    void theMaintenanceRegistersAndDeletesSamplesOfACategory() {
        dorvo::MemorySettings settings;
        // Without a setting the access word is "kqz". Section 仕訳, key サンプル保守 overrides it.
        QCOMPARE(dorvo::app::ReadSampleAccessWord(settings), std::string("kqz"));
        settings.Put("仕訳", "サンプル保守", "abc");
        QCOMPARE(dorvo::app::ReadSampleAccessWord(settings), std::string("abc"));

        dorvo::test::TempFolder home;
        dorvo::test::CopyReference(home / "ref.qzd");
        dorvo::ui::SampleLibrary library(home / "ref.qzd");
        FakePrompter prompter;
        // The access word is typed into the titles box's edit field and checked when the picture
        // is clicked. Here "kqz" is refused because the dialog was given "abc".
        SampleDialog d(library, QStringLiteral("abc"), prompter);
        d.Titles()->setEditText(QStringLiteral("kqz"));
        d.PictureClicked();
        QVERIFY(!d.InMaintenance());
        d.Titles()->setEditText(QStringLiteral("abc"));
        QTest::mouseClick(d.Picture(), Qt::LeftButton);
        QVERIFY(d.InMaintenance());
        QVERIFY(!d.Button(SampleDialog::Register)->isHidden());
        dorvo::ui::SheetModel* g = d.Grid();
        QVERIFY(g->setData(g->index(1, 0), QStringLiteral("現金預金"), Qt::EditRole));
        // A separator line from the account list is not stored; the cell stays invalid.
        QVERIFY(g->setData(g->index(1, 1), QStringLiteral("----------"), Qt::EditRole));
        QVERIFY(!g->Value(1, 1).isValid());  // a separator is no account
        QVERIFY(g->setData(g->index(1, 1), QStringLiteral("資本金"), Qt::EditRole));
        // The cell at row kRows, column 0 stays locked even in maintenance.
        QVERIFY(g->IsLocked(SampleDialog::kRows, 0));

        d.Toggle(SampleDialog::User)->click();
        QVERIFY(g->setData(g->index(1, 0), QStringLiteral("現金預金"), Qt::EditRole));
        QVERIFY(g->setData(g->index(1, 1), QStringLiteral("資本金"), Qt::EditRole));
        d.Titles()->setEditText(QStringLiteral("増資の見本"));
        // Registers the shown accounts under the pressed category and the typed title. The title
        // then appears in the titles box.
        d.RegisterShown();
        QCOMPARE(d.Titles()->currentText(), QStringLiteral("増資の見本"));
        // Registering the same title again in the same category is refused with a duplicate notice
        // titled 仕訳データの登録.
        d.RegisterShown();
        QCOMPARE(Texts(prompter.shown),
                 std::vector<std::string>{"タイトルが重複しています、別のタイトルに変更して下さい。"});
        QCOMPARE(prompter.shown[0].title, std::string("仕訳データの登録"));
        // The same title in another category is another sample.
        d.Toggle(SampleDialog::Review)->click();
        QVERIFY(g->setData(g->index(1, 0), QStringLiteral("現金預金"), Qt::EditRole));
        d.Titles()->setEditText(QStringLiteral("増資の見本"));
        d.RegisterShown();
        // The same title under Review is registered without a notice, so the notice count stays 1.
        QCOMPARE(prompter.shown.size(), std::size_t{1});

        std::optional<dorvo::Notice> problem;
        // Reads the catalogue from disk on each call and counts samples matching the category and
        // title. Each bool adds 0 or 1. problem is set by Read if reading fails.
        const auto count = [&](const char* category) {
            int n = 0;
            for (const AccountSample& s : library.Read(problem))
                n += s.category == category && s.title == "増資の見本";
            return n;
        };
        // The two registrations are stored under their categories, ﾕｰｻﾞ for User and 経審 for
        // Review.
        QCOMPARE(count("ﾕｰｻﾞ"), 1);
        QCOMPARE(count("経審"), 1);
        d.Toggle(SampleDialog::User)->click();
        QCOMPARE(d.Titles()->currentText(), QStringLiteral("増資の見本"));
        // Deletion removes only the shown category's sample, leaving User with no titles and the
        // Review copy in place.
        d.DeleteShown();
        QCOMPARE(count("ﾕｰｻﾞ"), 0);
        QCOMPARE(count("経審"), 1);
        QCOMPARE(d.Titles()->count(), 0);
        QVERIFY(!problem);
    }

    // A sample placed from the last of the 20 lines has no room for its second line.
    void aSampleNeedsRoomWithinTheTwentyLines() {
        WindowFixture f;
        AccountSample sample{"経審", "二行の見本", "", {"現金預金", "有形固定資産"}, {"短期借入金"}};
        // The current row sets where TakeSample starts placing accounts. Row 19 is the last of the
        // 20 lines.
        f.window.Grid()->View()->setCurrentIndex(f.window.Grid()->Model()->index(SlipGrid::RowOf(19), 0));
        // Two debits need rows 19 and 20, and there is no row 20. The sample is refused with a
        // notice and nothing is placed.
        f.window.TakeSample(sample);
        QCOMPARE(Texts(f.prompter.shown),
                 std::vector<std::string>{"行が不足しています。\n科目の設定は20行です。"});
        QCOMPARE(f.prompter.shown[0].title, std::string("自動仕訳-科目の設定"));
        QVERIFY(f.window.Grid()->Lines().empty());
        // Starting at row 18 fits: the debits go to rows 18 and 19, the credit to row 18, and the
        // title box takes the sample's title.
        f.window.Grid()->View()->setCurrentIndex(f.window.Grid()->Model()->index(SlipGrid::RowOf(18), 0));
        f.window.TakeSample(sample);
        QCOMPARE(f.window.TitleBox()->text(), QStringLiteral("二行の見本"));
        QCOMPARE(f.window.Grid()->Model()->Value(SlipGrid::RowOf(19), SlipGrid::DebitAccount).toString(),
                 QStringLiteral("有形固定資産"));
        QCOMPARE(f.window.Grid()->Model()->Value(SlipGrid::RowOf(18), SlipGrid::CreditAccount).toString(),
                 QStringLiteral("短期借入金"));
    }

    // Typed amounts are checked against the balance: repaying 80 of 70 borrowed is reset to 0;
    // an account list's separator is no account.
    void aTypedAmountBeyondTheBalanceIsResetToZero() {
        WindowFixture f;
        f.Enter(0, SlipGrid::DebitAccount, QStringLiteral("短期借入金"));
        // Debiting 短期借入金 repays it. 80 against the balance of 70 gives the balance notice and
        // resets the cell and the slip line to 0.
        f.Enter(0, SlipGrid::DebitAmount, QStringLiteral("80"));
        QCOMPARE(Texts(f.prompter.shown),
                 std::vector<std::string>{"指定された科目の残高が不足します。\n再入力して下さい。"});
        QCOMPARE(f.prompter.shown[0].title, std::string("仕訳の残高チェック"));
        QCOMPARE(f.window.Grid()->Model()->Number(SlipGrid::RowOf(0), SlipGrid::DebitAmount), 0.0);
        QCOMPARE(f.window.Shown().lines[0].debitAmount, 0.0);
        // Exactly the balance, 70, passes without a new notice and reaches the shown slip.
        f.Enter(0, SlipGrid::DebitAmount, QStringLiteral("70"));
        QCOMPARE(f.prompter.shown.size(), std::size_t{1});
        QCOMPARE(f.window.Shown().lines[0].debitAmount, 70.0);
        // A separator typed as an account is dropped, leaving the cell invalid.
        f.Enter(1, SlipGrid::CreditAccount, QStringLiteral("----------"));
        QVERIFY(!f.window.Grid()->Model()->Value(SlipGrid::RowOf(1), SlipGrid::CreditAccount).isValid());
    }

    // 有形固定資産 holds 土地, so its amount asks for the part of it: 200 of the 500 credited.
    void aParentAccountAsksForItsOfWhichPart() {
        WindowFixture f;
        f.Enter(0, SlipGrid::CreditAccount, QStringLiteral("有形固定資産"));
        // Armed before Enter because entering the amount on a parent account opens the modal
        // dialog inside setData.
        OnModal<dorvo::ui::OfWhichDialog>([](dorvo::ui::OfWhichDialog* d) {
            d->AmountBox()->setText(QStringLiteral("200"));
            d->accept();
        });
        f.Enter(0, SlipGrid::CreditAmount, QStringLiteral("500"));
        // The part from the dialog is kept with the line beside the full amount, and no notice is
        // shown.
        QCOMPARE(f.window.Shown().lines[0].creditOfWhich, 200.0);
        QCOMPARE(f.window.Shown().lines[0].creditAmount, 500.0);
        QVERIFY(f.prompter.shown.empty());
    }

    // 任意仕訳登録 keeps the slip's accounts under its title, once.
    void theSlipsAccountsAreRegisteredAsAUserSample() {
        WindowFixture f;
        // The catalogue is copied after the window is built; registering later still writes to it
        // at the same path.
        dorvo::test::CopyReference(f.reference / "ref.qzd");
        f.Enter(0, SlipGrid::DebitAccount, QStringLiteral("現金預金"));
        f.Enter(0, SlipGrid::CreditAccount, QStringLiteral("資本金"));
        f.window.TitleBox()->setText(QStringLiteral("増資"));
        // The first registration is silent. A second one with the same title gives the duplicate
        // notice.
        f.window.Button(JournalWindow::Register)->click();
        QVERIFY(f.prompter.shown.empty());
        f.window.Button(JournalWindow::Register)->click();
        QCOMPARE(Texts(f.prompter.shown), std::vector<std::string>{"設定されたタイトルは重複します。"});
        std::optional<dorvo::Notice> problem;
        // A separate library on the same file confirms the sample was written under ﾕｰｻﾞ with the
        // slip's accounts.
        const auto samples = dorvo::ui::SampleLibrary(f.reference / "ref.qzd").Read(problem);
        const auto found = std::find_if(samples.begin(), samples.end(), [](const AccountSample& s) {
            return s.category == "ﾕｰｻﾞ" && s.title == "増資";
        });
        QVERIFY(found != samples.end());
        QCOMPARE(found->debits, std::vector<std::string>{"現金預金"});
        QCOMPARE(found->credits, std::vector<std::string>{"資本金"});
    }

    // An amount on 完成工事高... asks for the work types; a cancelled dialog leaves the line as
    // typed, to be spread automatically when the slip is approved.
    void theCompletedWorksDialogGoesWithTheLine() {
        WindowFixture f;
        f.Enter(0, SlipGrid::CreditAccount, QStringLiteral("完成工事高..."));
        OnModal<CompletedWorksDialog>([](CompletedWorksDialog* d) { d->OkButton()->click(); });
        // OK on the automatic split of 1,000 over 6,000 and 4,000 of 10,000 gives 600 and 400,
        // which are stored on the line.
        f.Enter(0, SlipGrid::CreditAmount, QStringLiteral("1000"));
        QVERIFY(f.window.Shown().lines[0].worksChanges);
        QCOMPARE((*f.window.Shown().lines[0].worksChanges)[kDoboku], 600.0);
        QCOMPARE((*f.window.Shown().lines[0].worksChanges)[kKenchiku], 400.0);
        OnModal<CompletedWorksDialog>([](CompletedWorksDialog* d) { d->CancelButton()->click(); });
        // Cancel on the new amount clears the stored split, while the amount 2,000 itself stays on
        // the line and in the grid.
        f.Enter(0, SlipGrid::CreditAmount, QStringLiteral("2000"));
        QVERIFY(!f.window.Shown().lines[0].worksChanges);
        QCOMPARE(f.window.Grid()->Model()->Number(SlipGrid::RowOf(0), SlipGrid::CreditAmount), 2000.0);
        QCOMPARE(f.window.Shown().lines[0].creditAmount, 2000.0);
    }

    // An appropriation slip is approved through its dialog: ｷｬﾝｾﾙ leaves it unsent, OK hands the
    // described lines to the approval.
    void anAppropriationSlipIsApprovedThroughItsDialog() {
        std::vector<Slip> approved;
        // Records each slip handed to approval and answers with a default ApprovalResult.
        WindowFixture f([&](std::size_t, const Slip& typed) {
            approved.push_back(typed);
            return dorvo::ApprovalResult{};
        });
        f.Enter(0, SlipGrid::DebitAccount, QStringLiteral("未処分利益（利益処分）"));
        f.Enter(0, SlipGrid::DebitAmount, QStringLiteral("500"));
        f.Enter(0, SlipGrid::CreditAccount, QStringLiteral("株主配当金（利益処分）"));
        f.Enter(0, SlipGrid::CreditAmount, QStringLiteral("500"));
        // Armed before Approve because approving a slip on appropriation accounts opens its dialog
        // modally.
        OnModal<dorvo::ui::AppropriationDialog>([](auto* d) { d->CancelButton()->click(); });
        f.window.Button(JournalWindow::Approve)->click();
        QVERIFY(approved.empty());
        // Abandoned: the new slip stays unsent, as typed.
        QCOMPARE(f.window.CounterText(), QStringLiteral("新規 / 0"));
        QVERIFY(!f.window.Shown().approved);
        QCOMPARE(f.window.Shown().lines[0].debitAmount, 500.0);
        QCOMPARE(f.dataset.record.journal.size(), std::size_t{0});
        OnModal<dorvo::ui::AppropriationDialog>([](auto* d) { d->OkButton()->click(); });
        // OK hands exactly one slip to approval, with the next-period memo written on its line,
        // and no notice is shown.
        f.window.Button(JournalWindow::Approve)->click();
        QCOMPARE(approved.size(), std::size_t{1});
        QCOMPARE(approved[0].lines[0].memo, std::string("利益処分（翌期仕訳の備忘録）"));
        QVERIFY(f.prompter.shown.empty());
    }
};

// QTEST_MAIN creates the QApplication and runs the private slots. The moc include is needed
// because the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(JournalDialogsTest)
#include "JournalDialogsTest.moc"
