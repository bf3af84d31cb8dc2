/*
 * Opens the Help menu's PDF documents with the desktop's default handler and builds the modal
 * version window. Both report failures through the prompter, and OpenHelpDocument also returns a
 * status-line text for each of its three outcomes: shown, file missing, or no program to show it.
 */
#include "app/commands/HelpCommands.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <QVBoxLayout>

#include "app/frame/FrameTexts.h"
#include "dataset/Home.h"

namespace dorvo::app {

namespace {

QString DocFolder() {
    try {
        // The Doc folder sits beside the delivered reference database's folder.
        return QString::fromStdString((InstalledTemplatePath().parent_path().parent_path() / "Doc").string());
    } catch (const std::exception&) {
        // Any exception while locating the installed template gives an empty folder, so the path
        // becomes the file name under the root and is then handled like any other missing file.
        return {};
    }
}

}  // namespace

QString OpenHelpDocument(bool references, Prompter& prompter) {
    const QString file = references ? QStringLiteral("関連資料.pdf") : QStringLiteral("取り説.pdf");
    const std::string title = FailureTitle(references ? "参考資料の表示" : "操作ガイトの表示");
    const QString path = DocFolder() + QLatin1Char('/') + file;
    // The existence check comes first so that a missing file gets its own message, apart from a
    // missing viewer.
    if (!QFileInfo::exists(path)) {
        prompter.Show({"ﾌｧｲﾙがありません。", title, NoticeIcon::Exclamation});
        return QStringLiteral("%1がありません。").arg(file);
    }
    // openUrl returns false when no handler could be started for the local file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path))) {
        prompter.Show({"PDFを表示するプログラムがありません。", title, NoticeIcon::Exclamation});
        return QStringLiteral("%1を表示できませんでした。").arg(file);
    }
    return QStringLiteral("%1を表示しました。").arg(file);
}

void ShowVersionWindow(QWidget* parent, Prompter& prompter) {
    QDialog dialog(parent);
    dialog.setWindowTitle(QString::fromUtf8(kApplicationTitle) + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(
        QString::fromUtf8(kApplicationTitle) + QStringLiteral("  ﾊﾞｰｼﾞｮﾝ ") + QStringLiteral(DORVO_VERSION),
        &dialog));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    QPushButton* info = buttons->addButton(QStringLiteral("ｼｽﾃﾑ情報(&S)..."), QDialogButtonBox::ActionRole);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    // The tools are tried in order and the first one found and started ends the search; the notice
    // is shown only when none of them starts.
    QObject::connect(info, &QPushButton::clicked, &dialog, [&prompter] {
        for (const char* tool : {"hardinfo", "gnome-system-monitor", "plasma-systemmonitor"}) {
            const QString program = QStandardPaths::findExecutable(QString::fromLatin1(tool));
            if (!program.isEmpty() && QProcess::startDetached(program, {}))
                return;
        }
        prompter.Show({"現時点ではｼｽﾃﾑ情報を使用できません", "ｼｽﾃﾑ情報の収集", NoticeIcon::Exclamation});
    });
    layout->addWidget(buttons);
    // exec blocks until the dialog closes, so the prompter captured by reference and the
    // stack-held dialog with its child widgets stay alive for every click.
    dialog.exec();
}

}  // namespace dorvo::app
