#pragma once
// What a cell of a data-entry sheet is: its kind, its limits and its look. The sheets of the
// data-entry window are laid out from these specifications.
#include <QColor>
#include <QStringList>

#include <optional>

namespace dorvo::ui {

enum class CellKind { Text, Number, List };

struct SheetCell {
    CellKind kind = CellKind::Text;
    int decimals = 0;           // Number: decimals shown
    bool grouping = true;       // Number: digit grouping
    std::optional<double> min;  // Number: inclusive limits
    std::optional<double> max;
    QStringList items;          // List: the choices
    bool locked = false;
    std::optional<QColor> back;
    std::optional<QColor> fore;
    Qt::Alignment alignment = Qt::AlignVCenter | Qt::AlignLeft;
};

}  // namespace dorvo::ui
