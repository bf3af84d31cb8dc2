#pragma once
// Ties the controls of a form tab (企業情報, 社会性) to fields of a record row: showing the row
// fills every control without announcing anything; what the user changes goes into the row at
// once and is announced. Empty text boxes and lists are coloured light cyan so that what is
// still missing stands out.
#include <QObject>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QWidget;

namespace dorvo::ui {

class CountBox;
class NumericBox;

// A list of numbers shown right-aligned in three characters, after an empty entry ("", "  1", …).
QStringList NumberItems(int first, int last);
// Selects the entry that shows `text` (compared without blanks around); a text that no entry
// shows is added, so that a stored value is never lost.
void SelectText(QComboBox* box, const QString& text);

template <class Row>
class FormBinding {
  public:
    explicit FormBinding(QObject* context, std::function<void()> edited)
        : context_(context), edited_(std::move(edited)) {}

    void Show(Row& row);
    bool Filling() const { return filling_; }
    Row* Current() const { return row_; }

    void Text(QLineEdit* box, std::string Row::*field);
    template <class Int>
    void Number(NumericBox* box, Int Row::*field);
    void NumberText(CountBox* box, std::string Row::*field);
    void NumberValue(CountBox* box, double Row::*field);
    template <class Int>
    void ListNumber(QComboBox* box, Int Row::*field);
    void ListText(QComboBox* box, std::string Row::*field);
    template <class Int>
    void Check(QCheckBox* box, Int Row::*field);
    // Anything else: how to show it; the control announces its edits through Edited().
    void Custom(std::function<void(Row&)> show) { shows_.push_back(std::move(show)); }
    void Edited() {
        if (!filling_)
            edited_();
    }

  private:
    QObject* context_;
    std::function<void()> edited_;
    std::vector<std::function<void(Row&)>> shows_;
    Row* row_ = nullptr;
    bool filling_ = false;
};

// Colours every empty text box and list among `widgets` light cyan, the others white.
void MarkEmptyFields(const std::vector<QWidget*>& widgets);

}  // namespace dorvo::ui

#include "ui/grid/FormBindingImpl.h"
