/*
 * Round-trips settings through an ini file kept in a home folder, read back by a second
 * IniSettings instance. initTestCase points XDG_CONFIG_HOME at a temporary folder and clears
 * DORVO_HOME, so the default location resolves inside that folder. The slots then check writing
 * and reading through an explicit home, a home taken from DORVO_HOME, the default path, and
 * defaults for values that cannot be converted.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include "settings/IniSettings.h"
#include "base/AppSettings.h"
#include "base/PeriodMonths.h"

using dorvo::IniSettings;

namespace {

std::filesystem::path PathOf(const QString& folder) {
    return std::filesystem::path(folder.toStdString());
}

void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

}  // namespace

class IniSettingsTest : public QObject {
    Q_OBJECT
  private slots:
    // Runs once before the other slots; config_ lives as long as the test object, so the
    // redirected folder exists for every test.
    void initTestCase() {
        // The user's own configuration folder is never touched.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
        qunsetenv("DORVO_HOME");
    }

    void writesGoToTheHomeSettingsFileAndReadBackInAFreshInstance() {
        QTemporaryDir dir;
        // The folder does not exist yet; the file check after the block shows that writing creates
        // it.
        const QString home = dir.filePath(QStringLiteral("新しいホーム"));  // not there yet
        const dorvo::LastSelection selection{"松本建設, 本店", "/data/user Db", 0, 31, 1, 5};
        dorvo::TaxLinkage tax;
        tax.credit1Account = "未払法人税等";
        tax.credit1Share = 0.1;
        {
            IniSettings settings(PathOf(home));
            QCOMPARE(settings.FileName(), home + QStringLiteral("/settings.ini"));
            dorvo::WriteLastSelection(settings, selection);
            dorvo::WriteTaxLinkage(settings, tax);
            QVERIFY(!dorvo::WritePeriodMonths(settings, {12, 12, 7, 3, 1, 1}));
        }
        QVERIFY(QFile::exists(home + QStringLiteral("/settings.ini")));

        const IniSettings fresh(PathOf(home));
        QCOMPARE(dorvo::ReadLastSelection(fresh, "/elsewhere"), selection);
        QCOMPARE(dorvo::ReadTaxLinkage(fresh), tax);
        QCOMPARE(dorvo::ReadPeriodMonths(fresh), (dorvo::NewFilePeriodMonths{12, 12, 7, 3, 1, 1}));
        QCOMPARE(dorvo::ReadCarryForwardModes(fresh), dorvo::CarryForwardModes{});  // never written
    }

    void theHomeComesFromDorvoHomeWhenNotGiven() {
        QTemporaryDir home;
        qputenv("DORVO_HOME", home.path().toUtf8());
        {
            IniSettings settings;
            dorvo::WriteCopyFlag(settings, 1);
        }
        // Cleared again so the default-path test does not pick up this home.
        qunsetenv("DORVO_HOME");
        QCOMPARE(dorvo::ReadCopyFlag(IniSettings(PathOf(home.path()))), std::int16_t{1});
    }

    void withoutAHomeTheUsersConfigurationFolderHoldsTheSettings() {
        const IniSettings settings;
        QCOMPARE(settings.FileName(), config_.path() + QStringLiteral("/Dorvo/Dorvo.ini"));
    }

    // Each entry is malformed in one way: a word where a number belongs, a comma inside a number,
    // an empty value, a quoted number with spaces, and an unquoted comma list. The expectations
    // show that 3540 is used for the unreadable width, the 19200 passed in for the empty one, that
    // " 300 " is read as 300, and that the unquoted debit list falls back while the quoted credit
    // text is kept whole.
    void anUnconvertibleValueInTheFileReadsAsTheDefault() {
        QTemporaryDir home;
        WriteFile(home.filePath(QStringLiteral("settings.ini")),
                  "[Kishin]\nKanAvrg=zwei\njikoshn=1\nshokuin=70000\n"
                  "[ZenMainPic]\nWidth=1,2\n"
                  "[ZenMain]\nFormWidth=\nFormTop=\" 300 \"\n"
                  "[税務計算連動]\n借方科目=租税, 公課\n貸方1科目=\"未払金, 未払費用\"\n");
        const IniSettings settings(PathOf(home.path()));
        QCOMPARE(dorvo::ReadReviewOptions(settings), (dorvo::ReviewOptions{0, 1, 0}));
        const auto placement = dorvo::ReadMainFramePlacement(settings, 19200, 14400);
        QCOMPARE(placement.explorerWidth, std::int16_t{3540});
        QCOMPARE(placement.width, 19200.0f);
        QCOMPARE(placement.top, std::int16_t{300});
        const auto tax = dorvo::ReadTaxLinkage(settings);
        QCOMPARE(tax.debitAccount, std::string("法人税､住民税及び事業税"));
        QCOMPARE(tax.credit1Account, std::string("未払金, 未払費用"));
    }

  private:
    QTemporaryDir config_;
};

QTEST_GUILESS_MAIN(IniSettingsTest)
#include "IniSettingsTest.moc"
