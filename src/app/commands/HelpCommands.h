#pragma once
// The Help menu's own windows: the operating guide and the reference material (PDF files of the
// program's Doc folder, shown by the desktop's PDF viewer) and the version window.
#include <QString>

#include "base/Prompter.h"

class QWidget;

namespace dorvo::app {

// Opens 取り説.pdf (the guide) or 関連資料.pdf (the references); returns what the status line
// says about it. A missing file or viewer is reported through the prompter.
QString OpenHelpDocument(bool references, Prompter& prompter);

// The version window, with its button that starts the desktop's system-information tool.
void ShowVersionWindow(QWidget* parent, Prompter& prompter);

}  // namespace dorvo::app
