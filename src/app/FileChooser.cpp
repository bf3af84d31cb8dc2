#include "app/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QStandardPaths>

namespace dorvo::app {

FileChooser DialogFileChooser(QWidget* parent) {
    return [parent](const FileQuestion& q) -> std::filesystem::path {
        const QString start = QString::fromStdString(q.start.string());
        const QString chosen = q.save ? QFileDialog::getSaveFileName(parent, q.title, start, q.filters)
                                      : QFileDialog::getOpenFileName(parent, q.title, start, q.filters);
        return chosen.isEmpty() ? std::filesystem::path() : std::filesystem::path(chosen.toStdString());
    };
}

std::filesystem::path DocumentsFolder() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!docs.isEmpty() && QDir(docs).exists())
        return docs.toStdString();
    return QDir::homePath().toStdString();
}

}  // namespace dorvo::app
