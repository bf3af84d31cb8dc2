/*
 * Each binding method registers a show function, which Show runs in order to copy a row field into
 * its control, and a signal handler, which writes the user's edit into the current row and calls
 * Edited. Show sets filling_ for its whole run, so handlers fired by the program's own setText or
 * setEditText neither write back nor announce. Handlers do nothing until Show has given a row.
 */
#pragma once
// Template definitions of FormBinding (included by FormBinding.h).
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <limits>

#include "base/LenientNumber.h"
#include "base/NumberMask.h"
#include "ui/grid/NumericBox.h"

namespace dorvo::ui {

template <class Row>
void FormBinding<Row>::Show(Row& row) {
    row_ = &row;
    filling_ = true;
    for (auto& show : shows_)
        show(row);
    filling_ = false;
}

template <class Row>
void FormBinding<Row>::Text(QLineEdit* box, std::string Row::*field) {
    shows_.push_back([box, field](Row& r) { box->setText(QString::fromStdString(r.*field)); });
    QObject::connect(box, &QLineEdit::textEdited, context_, [this, box, field](const QString& text) {
        if (!row_ || filling_)
            return;
        row_->*field = text.toStdString();
        Edited();
    });
}

template <class Row>
template <class Int>
void FormBinding<Row>::Number(NumericBox* box, Int Row::*field) {
    shows_.push_back([box, field](Row& r) { box->SetNumber(static_cast<double>(r.*field)); });
    // The clamp keeps the double inside the range of Int before the cast, since converting an
    // out-of-range double to an integer type is undefined; with a 16-bit Int, 40000 becomes 32767.
    QObject::connect(box, &NumericBox::NumberEdited, context_, [this, field](double value) {
        if (!row_ || filling_)
            return;
        // The box's limit keeps the value within the field.
        row_->*field = static_cast<Int>(
            std::clamp<double>(value, std::numeric_limits<Int>::lowest(), std::numeric_limits<Int>::max()));
        Edited();
    });
}

template <class Row>
void FormBinding<Row>::NumberText(CountBox* box, std::string Row::*field) {
    shows_.push_back([box, field](Row& r) { box->Box()->SetNumberText(QString::fromStdString(r.*field)); });
    QObject::connect(box, &CountBox::NumberEdited, context_, [this, box, field](double value) {
        if (!row_ || filling_)
            return;
        // An emptied box stores an empty string, not "0"; any other value is stored ungrouped
        // through the "#0" mask.
        row_->*field = box->Box()->text().isEmpty() ? std::string() : FormatMask(value, "#0");
        Edited();
    });
}

template <class Row>
void FormBinding<Row>::NumberValue(CountBox* box, double Row::*field) {
    shows_.push_back([box, field](Row& r) { box->Box()->SetNumber(r.*field); });
    QObject::connect(box, &CountBox::NumberEdited, context_, [this, field](double value) {
        if (!row_ || filling_)
            return;
        row_->*field = value;
        Edited();
    });
}

template <class Row>
template <class Int>
void FormBinding<Row>::ListNumber(QComboBox* box, Int Row::*field) {
    shows_.push_back(
        [box, field](Row& r) { SelectText(box, r.*field == 0 ? QString() : QString::number(r.*field)); });
    QObject::connect(box, &QComboBox::activated, context_, [this, box, field](int) {
        if (!row_ || filling_)
            return;
        // The blank entry reads back as 0 because toInt of an empty text is 0.
        row_->*field = static_cast<Int>(box->currentText().trimmed().toInt());
        Edited();
    });
}

template <class Row>
void FormBinding<Row>::ListText(QComboBox* box, std::string Row::*field) {
    shows_.push_back([box, field](Row& r) { SelectText(box, QString::fromStdString(r.*field)); });
    auto store = [this, box, field] {
        if (!row_ || filling_)
            return;
        const std::string text = box->currentText().trimmed().toStdString();
        // An unchanged text is not announced, such as when the shown entry is chosen again.
        if (text == row_->*field)
            return;
        row_->*field = text;
        Edited();
    };
    // An editable list reports every keystroke and every programmatic text change through
    // editTextChanged; a fixed list reports only the user's choice through activated.
    if (box->isEditable()) {
        QObject::connect(box, &QComboBox::editTextChanged, context_, store);
    } else {
        QObject::connect(box, &QComboBox::activated, context_, store);
    }
}

template <class Row>
template <class Int>
void FormBinding<Row>::Check(QCheckBox* box, Int Row::*field) {
    // Any nonzero field shows as checked, while a click stores only 1 or 0.
    shows_.push_back([box, field](Row& r) { box->setChecked(r.*field != 0); });
    QObject::connect(box, &QCheckBox::clicked, context_, [this, field](bool on) {
        if (!row_ || filling_)
            return;
        row_->*field = on ? 1 : 0;
        Edited();
    });
}

}  // namespace dorvo::ui
