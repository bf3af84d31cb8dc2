#pragma once
// What a cell of a data-entry sheet is: its kind, its limits and its look. The sheets of the
// data-entry window are laid out from these cell descriptions.
#include <QColor>
#include <QFont>
#include <QStringList>

#include <optional>

namespace dorvo::ui {

// Caption: a heading cell (button face, never edited). Text: free text. Number: a number with a
// set count of decimals and limits. List: one of a few texts.
enum class CellKind { Caption, Text, Number, List };

// The sheet colours of the data-entry window.
inline const QColor kEditableBack{255, 255, 255};
inline const QColor kLockedBack{182, 227, 182};         // locked and computed cells
inline const QColor kHighlightBack{36, 255, 135};       // the selected work-type row
inline const QColor kRequiredEmptyBack{192, 255, 255};  // an empty field on 企業情報 and 社会性

struct SheetCell {
    CellKind kind = CellKind::Text;
    int decimals = 0;           // Number: decimals shown and kept
    bool grouping = true;       // Number: digit grouping
    std::optional<double> min;  // Number: inclusive limits
    std::optional<double> max;
    QStringList items;  // List: the choices
    // List: what a typed text that is none of the choices becomes; without it such a text is
    // refused.
    std::optional<QString> fallback;
    // List: a typed text that is none of the choices is kept as typed (a label the user names).
    bool anyText = false;
    bool locked = false;
    std::optional<QColor> back;  // otherwise white, light green when locked, button face for captions
    std::optional<QColor> fore;  // otherwise black, red for a negative number
    Qt::Alignment alignment = Qt::AlignVCenter | Qt::AlignLeft;
};

// Captions and labels are set a little smaller than the figures, so that two-line captions fit
// the designed column widths.
QFont CaptionFont();

// An amount in thousands of yen: whole numbers, grouped, up to 999,999,999.
SheetCell AmountCell(bool locked = false);
// An amount that is never below zero (completed works).
SheetCell UnsignedAmountCell();
// A count (staff) up to 9,999.
SheetCell CountCell(bool locked = false);
SheetCell CaptionCell(Qt::Alignment alignment = Qt::AlignCenter);
SheetCell LabelCell();
// A computed figure shown on a result page: read only, on white, with `decimals` shown.
SheetCell FigureCell(int decimals = 0);
// A figure shown as a text of its own (a percentage, "―"): read only, on white, right-aligned.
SheetCell FigureTextCell();
// A list cell; a typed text that is none of `items` becomes `fallback`, or is refused without one.
SheetCell ListCell(const QStringList& items, std::optional<QString> fallback = std::nullopt);
// A list cell that offers `items` and keeps any other text typed.
SheetCell OpenListCell(const QStringList& items);

// Why a number beyond a limit is refused: "999,999,999 以下の値を入力して下さい。",
// "0 以上の値を入力して下さい。".
QString TooLargeText(double limit);
QString TooSmallText(double limit);

}  // namespace dorvo::ui
