// dorvo: the desktop program.
#include <QApplication>

#include "app/MainWindow.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dorvo"));
    QApplication::setOrganizationName(QStringLiteral("Dorvo"));
    dorvo::app::MainWindow window;
    window.show();
    return QApplication::exec();
}
