#include "ui/grid/NumberKeys.h"

#include <QKeyEvent>
#include <QWidget>

namespace dorvo::ui {

void NumberKeys::Install(QWidget* editor, bool allowComma, bool swallowEnter) {
    editor->setAttribute(Qt::WA_InputMethodEnabled, false);
    editor->setInputMethodHints(Qt::ImhFormattedNumbersOnly);
    editor->installEventFilter(new NumberKeys(editor, allowComma, swallowEnter));
}

bool NumberKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
        return swallowEnter_;
    const QString text = key->text();
    // Shortcuts (Ctrl+C, Ctrl+V, …) and keys without text (arrows, Delete, F-keys) pass.
    if (text.isEmpty() || (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
        return false;
    const QChar c = text.front();
    // Backspace, Tab, Escape and the other control keys keep their meaning.
    if (c.unicode() < 0x20 || c.unicode() == 0x7f)
        return false;
    const bool numberKey = (c >= u'0' && c <= u'9') || c == u'-' || c == u'.' || (allowComma_ && c == u',');
    if (numberKey && text.size() == 1)
        return false;
    return true;
}

}  // namespace dorvo::ui
