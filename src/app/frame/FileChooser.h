#pragma once
// How the file commands ask for a path: a file dialog in the program, a fixed answer in tests.
#include <QString>
#include <filesystem>
#include <functional>

class QWidget;

namespace dorvo::app {

struct FileQuestion {
    QString title;
    QString filters;  // Qt's form: "text (*.qzd);;text (*.mdb)"
    std::filesystem::path start;  // folder or proposed file
    bool save = false;            // a file to write (it may not exist yet)
};

// The chosen path, or an empty path when the user cancels.
using FileChooser = std::function<std::filesystem::path(const FileQuestion&)>;

// The file dialogs of the desktop, over `parent`.
FileChooser DialogFileChooser(QWidget* parent);

// Where the file dialogs start: the user's documents folder, else the home folder.
std::filesystem::path DocumentsFolder();

}  // namespace dorvo::app
