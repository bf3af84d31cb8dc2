// The options dialog (パラメータの設定) opened from the frame on the sample company: the months of a
// new file's periods, the links applied to the open data sheets, the tax column of a simulation,
// and the carry-forward rules kept while the program runs.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidgetItem>
#include <QLabel>
#include <QtTest>

#include "DesktopHarness.h"
#include "app/frame/FrameMenus.h"
#include "app/commands/OptionsCommand.h"
#include "base/OptionRules.h"
#include "base/PeriodMonths.h"
#include "ui/sheets/DataEntryWindow.h"
#include "ui/windows/OptionsDialog.h"
#include "ui/grid/SheetModel.h"
#include "ui/grid/SheetView.h"

using dorvo::app::FrameItem;
using dorvo::test::DesktopHarness;
using dorvo::ui::CarryRuleGrid;
using dorvo::ui::CarrySection;
using dorvo::ui::OptionsDialog;

namespace {

// The dialog opened from the toolbar (PPROP).
OptionsDialog* OpenOptions(DesktopHarness& h) {
    h.Frame().Menus()->Action(FrameItem::ButtonPPROP)->trigger();
    QApplication::processEvents();
    OptionsDialog* d = h.Desktop().Options().Dialog();
    return d && d->isVisible() ? d : nullptr;
}

void SetMonths(OptionsDialog* d, const std::array<const char*, OptionsDialog::kMonthSlots>& months) {
    for (int i = 0; i < OptionsDialog::kMonthSlots; ++i)
        d->Months(i)->setEditText(QString::fromLatin1(months[static_cast<std::size_t>(i)]));
}

void Close(OptionsDialog* d) {
    d->reject();
    QApplication::processEvents();
}

}  // namespace

class OptionsDialogTest : public QObject {
    Q_OBJECT
  private slots:
    // 12 + 12 + 11 = 35 months are refused and nothing is stored, not even the link ticked with
    // them; 12 + 12 + 12 are taken.
    void monthsAddingUpToThirtyFiveAreRefusedAndNothingIsStored() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        dorvo::SettingsStore& settings = h.Desktop().Settings();
        OptionsDialog* d = OpenOptions(h);
        QVERIFY(d);
        QCOMPARE(d->windowTitle(), QStringLiteral("パラメータの設定"));
        QCOMPARE(d->Months(0)->currentText(), QStringLiteral("12"));
        // Beside the new-file months stand those of the dataset shown (48期: 47期 and 46期 before
        // it, 46期 a six-month period).
        const auto shownMonths = [d](int slot) {
            auto* label = d->findChild<QLabel*>(QStringLiteral("shownMonths%1").arg(slot));
            return label ? label->text() : QString();
        };
        QCOMPARE(shownMonths(0), QStringLiteral("12ヶ月"));
        QCOMPARE(shownMonths(2), QStringLiteral("6ヶ月"));
        const std::size_t shown = h.prompter.shown.size();
        d->RealWorksLink()->setChecked(true);
        SetMonths(d, {"12", "12", "11", "0", "0", "0"});
        QVERIFY(!d->Update());
        QCOMPARE(h.prompter.shown.size(), shown + 1);
        QCOMPARE(h.prompter.shown.back().text,
                 std::string("合計月数が３６ヶ月以上になるように設定しなおして下さい。"));
        QCOMPARE(h.prompter.shown.back().title, std::string("新規作成"));
        QCOMPARE(dorvo::ReadPeriodMonths(settings), (dorvo::NewFilePeriodMonths{12, 12, 12, 12, 12, 12}));
        QVERIFY(!settings.Find("RenDou", "完工高(実)"));

        SetMonths(d, {"12", "12", "12", "0", "0", "0"});
        QVERIFY(d->Update());
        QCOMPARE(dorvo::ReadPeriodMonths(settings), (dorvo::NewFilePeriodMonths{12, 12, 12, 0, 0, 0}));
        QCOMPARE(dorvo::ReadCompletedWorksLinks(settings).real, 1);
        Close(d);
    }

    // On real data the tax column shows 手入力 and cannot be changed; the completed-works link
    // stored by 更新 locks the income statement's 完成工事高 at once and fills it with the
    // completed works' total.
    void theLinkStoredOnRealDataLocksTheCompletedWorksOfTheIncomeStatement() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        dorvo::ui::SheetModel* upper = h.Sheets()->IncomeUpperView()->Sheet();
        constexpr int kWorksRow = 1, kBaseColumn = 2;
        QVERIFY(!upper->IsLocked(kWorksRow, kBaseColumn));
        QVERIFY(upper->setData(upper->index(kWorksRow, kBaseColumn), 5, Qt::EditRole));
        OptionsDialog* d = OpenOptions(h);
        QVERIFY(d);
        QVERIFY(!d->TaxColumnFrame()->isEnabled());
        QVERIFY(d->TaxColumn(dorvo::kManualTaxColumn)->isChecked());
        QVERIFY(d->RealWorksLink()->isEnabled());
        QVERIFY(!d->SimulationTaxLink()->isEnabled());
        d->RealWorksLink()->setChecked(true);
        QVERIFY(d->Update());
        QVERIFY(upper->IsLocked(kWorksRow, kBaseColumn));
        QCOMPARE(upper->Number(kWorksRow, kBaseColumn), 1004000.0);
        QCOMPARE(h.Desktop().Services().links.real, 1);
        Close(d);
    }

    // On a simulation with the defaults (linked, 自動計算) the link cannot be cleared; choosing
    // 手入力 stores the column at once and frees the link; clearing the link then takes 自動計算
    // away. The journal's of-which option is stored when chosen.
    void theTaxColumnOfASimulationIsStoredWhenChosen() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("借入金圧縮案");
        dorvo::SettingsStore& settings = h.Desktop().Settings();
        OptionsDialog* d = OpenOptions(h);
        QVERIFY(d);
        QVERIFY(d->TaxColumnFrame()->isEnabled());
        QVERIFY(d->TaxColumn(dorvo::kAutomaticTaxColumn)->isChecked());
        QVERIFY(!d->SimulationTaxLink()->isEnabled());
        QVERIFY(!d->RealWorksLink()->isEnabled());
        d->TaxColumn(dorvo::kManualTaxColumn)->click();
        QCOMPARE(dorvo::ReadTaxLinkage(settings).postingType, std::int16_t(1));
        QVERIFY(d->SimulationTaxLink()->isEnabled());
        d->SimulationTaxLink()->click();
        QVERIFY(!d->TaxColumn(dorvo::kAutomaticTaxColumn)->isEnabled());
        QCOMPARE(dorvo::ReadTaxLinkage(settings).simulationLinked, 0);
        d->OfWhichInput(1)->click();
        QCOMPARE(dorvo::ReadOfWhichInput(settings), std::int16_t(1));
        Close(d);
    }

    // The values carried are those the carry-forward makes of 48期: 技術職員数 45 and 職員数A 68
    // start again at 0, 68 replacing 職員数B's 66, and 営業年度 41 becomes 42; the balances stand
    // beside them as they are.
    void theCarryForwardPreviewShowsWhatTheCarryForwardMakes() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        OptionsDialog* d = OpenOptions(h);
        QVERIFY(d);
        d->ShowSection(CarrySection::CompanyInfo);
        dorvo::ui::SheetModel* rules = d->Rules()->Model();
        const struct {
            const char *account, *balance, *carried;
        } rows[] = {{"技術職員数", "45", "0"},
                    {"建設業に従事する職員の数A", "68", "0"},
                    {"建設業に従事する職員の数B", "66", "68"},
                    {"営業年度", "41", "42"}};
        for (const auto& row : rows) {
            int r = 1;
            while (r <= CarryRuleGrid::kRows &&
                   rules->DisplayText(r, CarryRuleGrid::AccountColumn) != QString::fromUtf8(row.account))
                ++r;
            QVERIFY2(r <= CarryRuleGrid::kRows, row.account);
            QCOMPARE(rules->DisplayText(r, CarryRuleGrid::BalanceColumn), QString::fromUtf8(row.balance));
            QCOMPARE(rules->DisplayText(r, CarryRuleGrid::ValueColumn), QString::fromUtf8(row.carried));
        }
        Close(d);
    }

    // A rule × 1.5 on 現金預金 220,318 carries 330,477; the rule is there again when the dialog
    // opens anew, and the mode chosen for the section is stored by 更新: the balance sheet cleared,
    // the rule carries 0 × 1.5.
    void carryForwardRulesAreKeptWhileTheProgramRuns() {
        DesktopHarness h;
        QVERIFY(h.Start());
        h.Open("48期 実データ");
        OptionsDialog* d = OpenOptions(h);
        QVERIFY(d);
        d->ShowSection(CarrySection::BalanceSheet);
        dorvo::ui::SheetModel* rules = d->Rules()->Model();
        QCOMPARE(rules->DisplayText(1, CarryRuleGrid::AccountColumn), QStringLiteral("現金預金"));
        QCOMPARE(rules->DisplayText(1, CarryRuleGrid::BalanceColumn), QStringLiteral("220318"));
        QVERIFY(rules->setData(rules->index(1, CarryRuleGrid::OperatorColumn), QStringLiteral("×"),
                               Qt::EditRole));
        QVERIFY(rules->setData(rules->index(1, CarryRuleGrid::ConstantColumn), QStringLiteral("1.5"),
                               Qt::EditRole));
        QCOMPARE(rules->DisplayText(1, CarryRuleGrid::ValueColumn), QStringLiteral("330,477"));
        d->CarryMode(0)->click();
        QVERIFY(d->Update());
        QCOMPARE(dorvo::ReadCarryForwardModes(h.Desktop().Settings()).balanceSheet, 0);
        Close(d);

        d = OpenOptions(h);
        QVERIFY(d);
        d->ShowSection(CarrySection::BalanceSheet);
        QVERIFY(d->CarryMode(0)->isChecked());
        QCOMPARE(d->Rules()->Model()->DisplayText(1, CarryRuleGrid::OperatorColumn).trimmed(),
                 QStringLiteral("×"));
        QCOMPARE(d->Rules()->Model()->DisplayText(1, CarryRuleGrid::ValueColumn), QStringLiteral("0"));
        Close(d);
    }
};

QTEST_MAIN(OptionsDialogTest)
#include "OptionsDialogTest.moc"
