/*
 * Provides the program's file chooser, backed by a QFileDialog, and the folder the dialogs start
 * in. The returned function runs a modal dialog for each question and returns the first chosen
 * path, or an empty path when the user cancels.
 */
#include "app/frame/FileChooser.h"

#include <QDir>
#include <QFileDialog>
#include <QSplitter>
#include <QStandardPaths>

namespace dorvo::app {

FileChooser DialogFileChooser(QWidget* parent) {
    return [parent](const FileQuestion& q) -> std::filesystem::path {
        QFileDialog dialog(parent, q.title, QString::fromStdString(q.start.string()), q.filters);
        // Save mode accepts a name that does not exist yet; open mode accepts only existing files.
        dialog.setAcceptMode(q.save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dialog.setFileMode(q.save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        // Room for the Japanese captions of the places and of the file list's columns.
        dialog.resize(900, 560);
        // The splitter is found only in Qt's own dialog widget. With a native dialog the lookup
        // finds nothing and the widths are left alone.
        if (auto* places = dialog.findChild<QSplitter*>(QStringLiteral("splitter")))
            places->setSizes({180, 720});
        // A cancel or an empty selection gives the empty path that FileChooser callers read as no
        // choice.
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
            return {};
        return dialog.selectedFiles().front().toStdString();
    };
}

std::filesystem::path DocumentsFolder() {
    const QString docs = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // An empty location or one that does not exist on disk falls back to the home folder.
    if (!docs.isEmpty() && QDir(docs).exists())
        return docs.toStdString();
    return QDir::homePath().toStdString();
}

}  // namespace dorvo::app
