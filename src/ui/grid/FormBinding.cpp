/*
 * Helpers for the form bindings. They build number lists, select a combo box entry by its shown
 * text, and flag empty text boxes and lists through a dynamic "empty" property that style rules
 * can match.
 */
#include "ui/grid/FormBinding.h"

#include <QStyle>

namespace dorvo::ui {

QStringList NumberItems(int first, int last) {
    // The leading blank entry stands for no value; with first above last the list holds only it.
    QStringList items{QString()};
    for (int i = first; i <= last; ++i)
        items << QStringLiteral("%1").arg(i, 3);
    return items;
}

void SelectText(QComboBox* box, const QString& text) {
    const QString wanted = text.trimmed();
    for (int i = 0; i < box->count(); ++i) {
        if (box->itemText(i).trimmed() == wanted) {
            box->setCurrentIndex(i);
            if (box->isEditable())
                box->setEditText(text);
            return;
        }
    }
    if (box->isEditable()) {
        box->setCurrentIndex(-1);
        box->setEditText(text);
        return;
    }
    // Only a non-editable box grows; the added entry is found on the next call, so the same text
    // is not added twice.
    box->addItem(text);
    box->setCurrentIndex(box->count() - 1);
}

void MarkEmptyFields(const std::vector<QWidget*>& widgets) {
    for (QWidget* w : widgets) {
        bool empty = false;
        if (auto* line = qobject_cast<QLineEdit*>(w))
            empty = line->text().trimmed().isEmpty();
        if (auto* box = qobject_cast<QComboBox*>(w))
            empty = box->currentText().trimmed().isEmpty();
        if (w->property("empty").toBool() == empty)
            continue;
        // Unpolish and polish make the style re-read the changed property, and they are skipped
        // when the flag already matches.
        w->setProperty("empty", empty);
        w->style()->unpolish(w);
        w->style()->polish(w);
    }
}

}  // namespace dorvo::ui
