// dorvo: the desktop program.
#include <QApplication>
#include <QDate>
#include <QFont>

#include "app/frame/Desktop.h"
#include "app/frame/MessageBoxPrompter.h"
#include "app/frame/SplashWindow.h"
#include "app/frame/StartServices.h"
#include "app/frame/Translations.h"
#include "dataset/Home.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvo"));
    QApplication::setOrganizationName(QStringLiteral("Dorvo"));
    QApplication::setFont(QFont(QStringLiteral("IPAPGothic"), 10));
    // The result is ignored: without the translations the program still starts, with English
    // standard dialogs.
    dorvo::app::InstallJapaneseTranslations(app);

    dorvo::app::MessageBoxPrompter prompter;
    dorvo::app::SplashWindow splash;
    splash.show();
    // Lets the splash paint before the start-up work begins.
    QApplication::processEvents();

    dorvo::app::Desktop desktop(dorvo::HomeFolder(), prompter, dorvo::app::AskWithMessageBox);
    // Today's date as zero-padded yyyy/MM/dd text, the form Start is given.
    const std::string today = QDate::currentDate().toString(QStringLiteral("yyyy/MM/dd")).toStdString();
    // Start returns a notice only when start-up must stop; until then the lambda passes each
    // progress percentage to the splash. On a stop the splash closes, the notice is shown and the
    // program exits with 1 without showing the frame.
    if (const auto stop = desktop.Start(today, [&splash](int percent) { splash.SetProgress(percent); })) {
        splash.close();
        prompter.Show(*stop);
        return 1;
    }
    desktop.Frame().show();
    splash.close();
    return QApplication::exec();
}
